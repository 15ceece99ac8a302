#pragma once
// The colours of the landscape: warm, readable, a little desaturated so items and enemies pop.
#include "engine/math/Mathf.h"

namespace content::terrain_palette {

using engine::Color;

constexpr Color kMeadow = Color::Hex(0x86b854);
constexpr Color kGrass = Color::Hex(0x66a043);
constexpr Color kDeepGrass = Color::Hex(0x4a8338);
constexpr Color kForestRock = Color::Hex(0x8d8878);
constexpr Color kHighRock = Color::Hex(0xa39d8c);

constexpr Color kSand = Color::Hex(0xeac27c);
constexpr Color kDuneCrest = Color::Hex(0xf4d59c);
constexpr Color kSandstone = Color::Hex(0xd18f52);
constexpr Color kRedRock = Color::Hex(0xb2643c);

constexpr Color kSeabed = Color::Hex(0xb9b07e);
constexpr Color kBeach = Color::Hex(0xeedba4);
constexpr Color kCliff = Color::Hex(0x8e8478);
constexpr Color kCliffDark = Color::Hex(0x6f675e);
constexpr Color kCliffTop = Color::Hex(0x77a24e);

constexpr Color kWaterDeep = Color::Hex(0x1f7fa6, 0.86f);
constexpr Color kWaterCrest = Color::Hex(0x6cc6de, 0.86f);

constexpr Color kConifer = Color::Hex(0x2f6e3d);
constexpr Color kConiferLight = Color::Hex(0x3f8746);
constexpr Color kBroadleaf = Color::Hex(0x5f9d3a);
constexpr Color kAutumn = Color::Hex(0xd98c35);
constexpr Color kTrunk = Color::Hex(0x6e4a2e);
constexpr Color kCactus = Color::Hex(0x5b8f45);
constexpr Color kShrub = Color::Hex(0xa58d5c);
constexpr Color kPalmLeaf = Color::Hex(0x4f9a3c);
constexpr Color kPalmTrunk = Color::Hex(0x9b7a52);
constexpr Color kPlank = Color::Hex(0x8a6240);
constexpr Color kWhitePaint = Color::Hex(0xf2efe6);
constexpr Color kRedPaint = Color::Hex(0xc8453a);
constexpr Color kLamp = Color::Hex(0xffe08a);

inline Color Mix(const Color& a, const Color& b, float t) {
    t = engine::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace content::terrain_palette
