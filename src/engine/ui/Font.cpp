/*
 * Measures glyphs for layout and packs their signed-distance images into one atlas, both read from
 * a single TrueType file. Glyph queries pass through Lookup, which measures a code point once and
 * keeps the entry; EnsureBaked later adds its atlas cell and texture coordinates to that same
 * entry. Cells are placed in rows from a pen position that Load resets, and each one placed widens
 * the dirty row range that TakeDirtyRows hands out and empties. Until a Load succeeds, metrics are
 * estimates and nothing is baked.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/AssetFiles.h"

// Private copy of the rasteriser: static, so nothing clashes with another user of stb.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
constexpr uint32_t kLowCount = 0x250; // Latin, Latin-1 and Latin Extended-A/B sit in a flat table
const char* kFontFile = "fonts/DejaVuSans.ttf";

// Symbols the screens use as icons, besides the letters of English and Turkish.
constexpr uint32_t kSymbols[] = {
    0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x20BA, 0x2190, 0x2191, 0x2192,
    0x2193, 0x2605, 0x2606, 0x2665, 0x266A, 0x2713, 0x2714, 0x2716, 0x25B2, 0x25BC, 0x25C0, 0x25B6, 0x25CF,
    0x2699, 0x26A1, 0x2764, 0x221E, 0x00D7, 0x2212, 0x2261, 0x25A0, 0x2630, 0x23F8, 0x2039, 0x203A};

} // namespace

// Defined here so that stb types stay out of the header.
struct Font::FontInfo {
    stbtt_fontinfo font;
};

Font::Font() : low(kLowCount) {}
// Must stay in this file: destroying the unique_ptr needs the complete FontInfo.
Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a missing or damaged file is tried and reported once, not on
        // every call.
        tried = true;
        const std::string path = AssetFiles::Locate(kFontFile);
        if (path.empty())
            Log::Warning("the UI font " + AssetFiles::Describe(kFontFile) +
                         " was not found; text is laid out with estimated widths and not drawn");
        else
            font.Load(path);
    }
    return font;
}

bool Font::Load(const std::string& path) {
    std::string bytes;
    if (!AssetFiles::ReadFile(path, bytes)) {
        Log::Warning("the font file " + path + " could not be opened; text is laid out with estimated widths");
        return false;
    }
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    auto fi = std::make_unique<FontInfo>();
    if (data.empty() ||
        !stbtt_InitFont(&fi->font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Log::Warning("the font file " + path + " could not be read");
        return false;
    }
    // Members change only from here on, so a failed Load leaves an earlier font working.
    fileData = std::move(data);
    fi->font.data = fileData.data(); // the info points into the buffer it was made from
    info = std::move(fi);
    scale = stbtt_ScaleForPixelHeight(&info->font, kBaseSize);
    int a = 0, d = 0, gap = 0;
    stbtt_GetFontVMetrics(&info->font, &a, &d, &gap);
    ascent = a * scale;
    descent = d * scale;
    // Entries measured so far, estimates included, belong to the previous state and must be
    // measured again.
    for (auto& g : low)
        g = Glyph{};
    high.clear();
    atlas.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    penX = penY = 1;
    rowHeight = 0;
    bakedCount = 0;
    pendingIndex = 0;
    atlasFull = false;
    ++atlasVersion;
    // Marks every row dirty, so the next upload also wipes the old glyphs.
    dirtyMin = 0, dirtyMax = kAtlasSize - 1;
    return true;
}

bool Font::TakeDirtyRows(int& firstRow, int& rowCount) {
    if (dirtyMax < dirtyMin) return false;
    firstRow = dirtyMin;
    rowCount = dirtyMax - dirtyMin + 1;
    // An empty range is stored as a minimum above the maximum, which lets the min and max in
    // EnsureBaked start cleanly.
    dirtyMin = kAtlasSize, dirtyMax = -1;
    return true;
}

// The returned reference outlives later lookups, since the flat table keeps its size and
// unordered_map does not move its elements; Load ends that for the map's entries.
Glyph& Font::Lookup(uint32_t cp) {
    Glyph* g;
    if (cp < kLowCount) {
        g = &low[cp];
    } else {
        auto it = high.find(cp);
        if (it == high.end()) {
            Glyph fresh;
            Measure(cp, fresh);
            it = high.emplace(cp, fresh).first;
            return it->second;
        }
        return it->second;
    }
    // Zero advance on an absent glyph means not measured yet; Measure leaves a non-zero advance
    // even for missing or zero-width characters.
    if (g->advance == 0 && !g->present) Measure(cp, *g);
    return *g;
}

void Font::Measure(uint32_t cp, Glyph& g) {
    if (!info) {
        // Estimated metrics: enough for layout and hit-testing without the file.
        g.present = cp >= 32;
        g.advance = cp == ' ' ? kBaseSize * 0.32f : kBaseSize * 0.55f;
        return;
    }
    int index = stbtt_FindGlyphIndex(&info->font, static_cast<int>(cp));
    g.present = index != 0 || cp == 0;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info->font, index, &adv, &lsb);
    g.advance = adv * scale;
    if (g.advance == 0) g.advance = 0.0001f; // marks the entry as measured
}

bool Font::HasGlyph(uint32_t cp) {
    return Lookup(cp).present;
}

const Glyph& Font::GetGlyph(uint32_t cp) {
    return Lookup(cp);
}

float Font::Advance(uint32_t cp, float size) {
    const Glyph& g = Lookup(cp);
    // A character the font lacks takes the width of a question mark.
    if (!g.present) return Lookup('?').advance * size / kBaseSize;
    return g.advance * size / kBaseSize;
}

bool Font::EnsureBaked(uint32_t cp) {
    Glyph& g = Lookup(cp);
    if (g.baked) return true;
    if (!info || !g.present || atlasFull) return false;
    int index = stbtt_FindGlyphIndex(&info->font, static_cast<int>(cp));
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The field falls by 180 / 5 = 36 levels per pixel, so it reaches 0 just at the padding's
    // outer edge.
    unsigned char* sdf =
        stbtt_GetGlyphSDF(&info->font, scale, index, kSdfPadding, kSdfOnEdge,
                          static_cast<float>(kSdfOnEdge) / kSdfPadding, &w, &h, &xoff, &yoff);
    if (!sdf) { // a blank glyph such as the space: nothing to draw, but it is done
        g.baked = true;
        g.x0 = g.x1 = g.y0 = g.y1 = 0;
        return true;
    }
    // Starts a new row when the cell and its one-pixel gap do not fit: a pen at 1000 with a width
    // of 30 would end at 1031, past 1024.
    if (penX + w + 1 > kAtlasSize) {
        penX = 1;
        penY += rowHeight + 1;
        rowHeight = 0;
    }
    if (penY + h + 1 > kAtlasSize) {
        stbtt_FreeSDF(sdf, nullptr);
        // Stays set until the next Load, so even a smaller glyph that might fit is refused
        // afterwards.
        atlasFull = true;
        Log::Warning("the glyph atlas is full; further new characters are not drawn");
        return false;
    }
    for (int row = 0; row < h; ++row)
        std::copy(sdf + row * w, sdf + row * w + w, atlas.begin() + (penY + row) * kAtlasSize + penX);
    stbtt_FreeSDF(sdf, nullptr);
    g.x0 = static_cast<float>(xoff);
    g.x1 = static_cast<float>(xoff + w);
    // stb measures downward from the baseline while cells are y up: yoff -30 with height 40 gives
    // y1 = 30 and y0 = -10.
    g.y1 = static_cast<float>(-yoff);
    g.y0 = static_cast<float>(-(yoff + h));
    g.u0 = static_cast<float>(penX) / kAtlasSize;
    g.u1 = static_cast<float>(penX + w) / kAtlasSize;
    g.v0 = static_cast<float>(penY) / kAtlasSize;
    g.v1 = static_cast<float>(penY + h) / kAtlasSize;
    g.baked = true;
    dirtyMin = std::min(dirtyMin, penY);
    dirtyMax = std::max(dirtyMax, penY + h - 1);
    penX += w + 1;
    rowHeight = std::max(rowHeight, h);
    ++bakedCount;
    ++atlasVersion;
    return true;
}

namespace {
// The common set, most used first.
uint32_t CommonGlyph(size_t i) {
    // 95 ASCII characters come first, then 224 Latin ones, so index 95 is 0xA0 and the symbols
    // begin at index 319. A result of 0 marks the end of the set.
    constexpr size_t kAscii = 127 - 32, kLatin = 0x180 - 0xA0;
    if (i < kAscii) return static_cast<uint32_t>(32 + i);
    i -= kAscii;
    if (i < kLatin) return static_cast<uint32_t>(0xA0 + i);
    i -= kLatin;
    if (i < std::size(kSymbols)) return kSymbols[i];
    return 0;
}
} // namespace

void Font::BakeStartupGlyphs() {
    while (!BakePending(64)) {
    }
}

bool Font::BakePending(int maxGlyphs) {
    // Without a font, or with a full atlas, nothing more can be baked; answering true also ends
    // the loop in BakeStartupGlyphs.
    if (!info || atlasFull) return true;
    for (int baked = 0; baked < maxGlyphs;) {
        uint32_t cp = CommonGlyph(pendingIndex);
        if (cp == 0) return true;
        ++pendingIndex;
        Glyph& g = Lookup(cp);
        // Skipped glyphs do not use up the allowance. The multiplication sign, 0x00D7, is in both
        // the Latin range and the symbols, so its second turn ends here.
        if (g.baked || !g.present) continue;
        EnsureBaked(cp);
        ++baked;
    }
    return CommonGlyph(pendingIndex) == 0;
}

} // namespace engine
