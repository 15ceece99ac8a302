#pragma once
// The colours of the landscape: warm, readable, a little desaturated so items and enemies pop.
#include "engine/math/Mathf.h"

namespace content::terrain_palette {

using engine::Color;

// The colours below are as the eye should see them in full sun; the light adds about a third on
// top of a face's own colour, so each is authored that much darker.
constexpr float kSunLift = 0.76f;
constexpr Color Lit(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f * kSunLift, ((rgb >> 8) & 255) / 255.0f * kSunLift,
            (rgb & 255) / 255.0f * kSunLift, alpha};
}

constexpr Color kMeadow = Lit(0x86b854);
constexpr Color kGrass = Lit(0x66a043);
constexpr Color kDeepGrass = Lit(0x4a8338);
constexpr Color kForestRock = Lit(0x8d8878);
constexpr Color kHighRock = Lit(0xa39d8c);

constexpr Color kSand = Lit(0xeac27c);
constexpr Color kDuneCrest = Lit(0xf4d59c);
constexpr Color kSandstone = Lit(0xd18f52);
constexpr Color kRedRock = Lit(0xb2643c);

constexpr Color kSeabed = Lit(0xb9b07e);
constexpr Color kBeach = Lit(0xeedba4);
constexpr Color kCliff = Lit(0x8e8478);
constexpr Color kCliffDark = Lit(0x857c70);
constexpr Color kCliffTop = Lit(0x77a24e);

constexpr Color kWaterDeep = Lit(0x1f7fa6);
constexpr Color kWaterCrest = Lit(0x6cc6de);

constexpr Color kConifer = Lit(0x2f6e3d);
constexpr Color kConiferLight = Lit(0x3f8746);
constexpr Color kBroadleaf = Lit(0x5f9d3a);
constexpr Color kAutumn = Lit(0xd98c35);
constexpr Color kTrunk = Lit(0x6e4a2e);
constexpr Color kCactus = Lit(0x5b8f45);
constexpr Color kShrub = Lit(0xa58d5c);
constexpr Color kBush = Lit(0x4f8a3a);
constexpr Color kBoulder = Lit(0x9a958a);
constexpr Color kPalmLeaf = Lit(0x4f9a3c);
constexpr Color kPalmTrunk = Lit(0x9b7a52);
constexpr Color kPlank = Lit(0x8a6240);
constexpr Color kWhitePaint = Lit(0xf2efe6);
constexpr Color kRedPaint = Lit(0xc8453a);
constexpr Color kLamp = Lit(0xffe08a);

inline Color Mix(const Color& a, const Color& b, float t) {
    t = engine::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace content::terrain_palette
