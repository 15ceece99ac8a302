#pragma once
// The UI font: glyph metrics for layout (enough for headless runs) and a signed-distance glyph
// atlas baked with stb_truetype for drawing, so one atlas serves every text size. Glyphs the
// start-up set lacks are baked into the atlas the first time they are drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    bool present = false; // the font has it
    float advance = 0;    // at the base size, pixels
    // Atlas cell in base-size pixels relative to the pen (y up), and its texture coordinates.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool baked = false;
};

class Font {
  public:
    static constexpr float kBaseSize = 40; // pixel height the atlas is baked at
    static constexpr int kSdfPadding = 5;  // pixels of distance field around each glyph
    static constexpr int kSdfOnEdge = 180; // atlas value on the outline
    static constexpr int kAtlasSize = 1024;

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The bundled font, loaded on first use through the asset files. When the file is missing
    // the font still lays text out with estimated metrics, and says so once.
    static Font& Default();

    bool Load(const std::string& path);
    bool Loaded() const { return !fileData.empty(); }

    // Metrics at a font size in UI units (size = ascent - descent).
    float Advance(uint32_t codepoint, float size);
    float Ascent(float size) const { return ascent * size / kBaseSize; }
    float Descent(float size) const { return descent * size / kBaseSize; }
    bool HasGlyph(uint32_t codepoint);
    const Glyph& GetGlyph(uint32_t codepoint);

    // Atlas: single-channel distance values, kAtlasSize square. Glyphs are baked when first
    // drawn; the common set (Latin, Turkish, the icon symbols) is also baked a few at a time in
    // spare frames, so start-up does not wait for it and later screens rarely do.
    void BakeStartupGlyphs();        // all of the common set now
    bool BakePending(int maxGlyphs); // a few more of it; true once all are done
    bool EnsureBaked(uint32_t codepoint);
    const std::vector<uint8_t>& AtlasPixels() const { return atlas; }
    uint32_t AtlasVersion() const { return atlasVersion; }
    // Rows of the atlas changed since the last call (none: false), so only they are uploaded.
    bool TakeDirtyRows(int& firstRow, int& rowCount);
    int BakedGlyphCount() const { return bakedCount; }

  private:
    Glyph& Lookup(uint32_t codepoint);
    void Measure(uint32_t codepoint, Glyph& glyph);

    struct FontInfo;
    std::unique_ptr<FontInfo> info;
    std::vector<unsigned char> fileData;
    float scale = 0;
    float ascent = kBaseSize * 0.76f, descent = -kBaseSize * 0.24f;
    std::vector<Glyph> low; // code points below kLowCount
    std::unordered_map<uint32_t, Glyph> high;
    std::vector<uint8_t> atlas;
    int penX = 1, penY = 1, rowHeight = 0;
    size_t pendingIndex = 0;
    int dirtyMin = kAtlasSize, dirtyMax = -1;
    int bakedCount = 0;
    uint32_t atlasVersion = 0;
    bool atlasFull = false;
};

} // namespace engine
