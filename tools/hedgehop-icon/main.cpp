// Draws the game's icon, a small plane over hills against a sky, into a square PNG. The build
// runs it, so the installed icon is made from code like the rest of the game's art.
// Usage: hedgehop-icon SIZE OUT.png
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/render/PngWriter.h"

namespace {

struct Colour {
    float r, g, b;
};

Colour Mix(Colour a, Colour b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Signed distances in icon units (the icon spans 0..1, y down); negative inside.
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// A convex polygon given clockwise or not: the largest distance to its edge lines.
float Polygon(float x, float y, const float (*p)[2], int n) {
    float d = -1e9f;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        area += p[i][0] * p[j][1] - p[j][0] * p[i][1];
    }
    const float side = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float ex = p[j][0] - p[i][0], ey = p[j][1] - p[i][1];
        const float len = std::hypot(ex, ey);
        d = std::max(d, side * ((x - p[i][0]) * ey - (y - p[i][1]) * ex) / len);
    }
    return d;
}

// Icon units to the plane's own frame: centred on it, nose along +x, climbing a little.
void PlaneFrame(float x, float y, float& lx, float& ly) {
    const float a = 0.2f; // climb angle, radians
    const float cx = 0.50f, cy = 0.50f;
    lx = (x - cx) * std::cos(a) - (y - cy) * std::sin(a);
    ly = (x - cx) * std::sin(a) + (y - cy) * std::cos(a);
}

// The plane seen from the side, nose to the right.
float Plane(float lx, float ly) {
    float d = RoundBox(lx, ly, 0, 0, 0.27f, 0.055f, 0.05f);                   // fuselage
    d = std::min(d, RoundBox(lx, ly, 0.02f, 0.01f, 0.11f, 0.028f, 0.025f));   // wing root
    const float fin[][2] = {{-0.27f, -0.02f}, {-0.19f, -0.03f}, {-0.25f, -0.17f}, {-0.30f, -0.16f}};
    d = std::min(d, Polygon(lx, ly, fin, 4));                                 // tail fin
    d = std::min(d, RoundBox(lx, ly, 0.285f, 0, 0.012f, 0.11f, 0.01f));       // propeller
    return d;
}

float Coverage(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

std::string Draw(int size) {
    const float pixel = 1.0f / size;
    const Colour skyTop{0.12f, 0.36f, 0.78f}, skyLow{0.55f, 0.82f, 0.98f};
    const Colour sun{1.0f, 0.86f, 0.35f}, hillFar{0.33f, 0.62f, 0.30f}, hillNear{0.20f, 0.47f, 0.20f};
    const Colour body{0.90f, 0.28f, 0.16f}, window{0.95f, 0.95f, 0.90f};
    std::string rgba(static_cast<size_t>(size) * size * 4, '\0');
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = (px + 0.5f) * pixel, y = (py + 0.5f) * pixel;
            Colour c = Mix(skyTop, skyLow, y);
            c = Mix(c, sun, Coverage(Circle(x, y, 0.78f, 0.22f, 0.09f), pixel));
            c = Mix(c, hillFar, Coverage(Circle(x, y, 0.25f, 1.22f, 0.50f), pixel));
            c = Mix(c, hillNear, Coverage(Circle(x, y, 0.85f, 1.30f, 0.55f), pixel));
            float lx = 0, ly = 0;
            PlaneFrame(x, y, lx, ly);
            c = Mix(c, body, Coverage(Plane(lx, ly), pixel));
            c = Mix(c, window, Coverage(RoundBox(lx, ly, 0.12f, -0.03f, 0.05f, 0.02f, 0.02f), pixel));
            const float alpha = Coverage(RoundBox(x, y, 0.5f, 0.5f, 0.5f, 0.5f, 0.18f), pixel);
            unsigned char* out = reinterpret_cast<unsigned char*>(&rgba[(static_cast<size_t>(py) * size + px) * 4]);
            out[0] = static_cast<unsigned char>(std::lround(c.r * 255));
            out[1] = static_cast<unsigned char>(std::lround(c.g * 255));
            out[2] = static_cast<unsigned char>(std::lround(c.b * 255));
            out[3] = static_cast<unsigned char>(std::lround(alpha * 255));
        }
    }
    return rgba;
}

} // namespace

int main(int argc, char** argv) {
    int size = 0;
    const char* end = argc > 1 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (argc != 3 || std::from_chars(argv[1], end, size).ptr != end || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: hedgehop-icon SIZE OUT.png (SIZE 16 to 1024)\n");
        return 2;
    }
    return engine::PngWriter::Write(argv[2], size, size, Draw(size)) ? 0 : 1;
}
