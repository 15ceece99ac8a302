/*
 * Holds the compile-time colours that the combat meshes, particle bursts, trails and material
 * tints draw on. They are used in two ways: mesh builders put them into the geometry through
 * SetColor, and the templates pass them as tints or as particle and trail colours, often through
 * WithAlpha so that an effect fades out. Several constants serve more objects than their name
 * mentions, so a change to one can recolour something else.
 */
#pragma once
// The colours of collectibles and hazards: warm, saturated pick-ups that read against forest,
// desert and water, and muted, heavy hazards with a warning accent.
#include "engine/math/Mathf.h"

namespace content::palette {

constexpr engine::Color kCoinGold = engine::Color::Hex(0xf6c431);
constexpr engine::Color kCoinRim = engine::Color::Hex(0xd99a16);
constexpr engine::Color kCoinFace = engine::Color::Hex(0xffe27a);
constexpr engine::Color kGemGreen = engine::Color::Hex(0x2fe08a);
constexpr engine::Color kGemDeep = engine::Color::Hex(0x149a5c);
constexpr engine::Color kFuelRed = engine::Color::Hex(0xd93a2b);
constexpr engine::Color kFuelDark = engine::Color::Hex(0x8e2118);
constexpr engine::Color kFuelBand = engine::Color::Hex(0xffd23f);
constexpr engine::Color kMetal = engine::Color::Hex(0xb8c0c8);
// The three back tints pass 0.55 as a second argument, so they stay partly see-through;
// RegisterItems gives them to unlit materials.
constexpr engine::Color kBackYellow = engine::Color::Hex(0xffd84a, 0.55f);
constexpr engine::Color kBackRed = engine::Color::Hex(0xff4a3d, 0.55f);
constexpr engine::Color kBackGreen = engine::Color::Hex(0x4cff9a, 0.55f);
constexpr engine::Color kWhite = engine::Color::Hex(0xf4f6fa);
constexpr engine::Color kBlack = engine::Color::Hex(0x1a1c22);
constexpr engine::Color kAutoPilotGreen = engine::Color::Hex(0x3ee04a);
constexpr engine::Color kMagnetCyan = engine::Color::Hex(0x2fd6e8);
constexpr engine::Color kMagnetTip = engine::Color::Hex(0xf0f0f0);
constexpr engine::Color kScoreGold = engine::Color::Hex(0xffea0a);
// Tints the halos of the half-score and skull items, and also colours the flag on the yacht's
// mast.
constexpr engine::Color kPowerDownRed = engine::Color::Hex(0xe0302a);
constexpr engine::Color kDrunkPurple = engine::Color::Hex(0xa54ad8);
constexpr engine::Color kBottleGlass = engine::Color::Hex(0x3c9a4a);
// Has the same value as kFireOrange, but this one tints the repel halo and the other colours
// blasts and trails, so either can change alone.
constexpr engine::Color kRepelOrange = engine::Color::Hex(0xff7a1a);

constexpr engine::Color kRockGrey = engine::Color::Hex(0x7d7a74);
// Also colours the bridge deck and the last stage of the explosion's smoke.
constexpr engine::Color kRockDark = engine::Color::Hex(0x5b5853);
constexpr engine::Color kRockMoss = engine::Color::Hex(0x6e8048);
constexpr engine::Color kBrick = engine::Color::Hex(0xa8563a);
constexpr engine::Color kBrickDark = engine::Color::Hex(0x7d3b27);
constexpr engine::Color kStone = engine::Color::Hex(0xb3a58c);
constexpr engine::Color kBridgeSteel = engine::Color::Hex(0xb0452f);
constexpr engine::Color kHazardYellow = engine::Color::Hex(0xf2c12e);
constexpr engine::Color kArmyGreen = engine::Color::Hex(0x55613a);
constexpr engine::Color kArmyDark = engine::Color::Hex(0x3a4228);
constexpr engine::Color kGunMetal = engine::Color::Hex(0x3b3f46);
constexpr engine::Color kShellGlow = engine::Color::Hex(0xffa628);
constexpr engine::Color kMissileWhite = engine::Color::Hex(0xe8e8e4);
constexpr engine::Color kMissileRed = engine::Color::Hex(0xc8281e);
constexpr engine::Color kKamikazeRed = engine::Color::Hex(0x9c1f1a);
constexpr engine::Color kKamikazeCream = engine::Color::Hex(0xe9dcb8);
constexpr engine::Color kWarning = engine::Color::Hex(0xffd000);
constexpr engine::Color kHeliOlive = engine::Color::Hex(0x4f5b34);
// Also used for the kamikaze's canopy and the yacht's window band.
constexpr engine::Color kHeliGlass = engine::Color::Hex(0x7fc4e6);
constexpr engine::Color kYachtWhite = engine::Color::Hex(0xf2f2ee);
constexpr engine::Color kYachtHull = engine::Color::Hex(0x23364f);
// Also colours the footing of the ground turret.
constexpr engine::Color kYachtDeck = engine::Color::Hex(0xb98a55);
constexpr engine::Color kFlashYellow = engine::Color::Hex(0xfff3a0);
constexpr engine::Color kFireOrange = engine::Color::Hex(0xff7a1a);
constexpr engine::Color kSmokeGrey = engine::Color::Hex(0x8a8a8a);

} // namespace content::palette
