/*
 * Colours as compile-time constants, each made from a 0xRRGGBB number, so screens share a tone by
 * name and a change here reaches them all.
 */
#pragma once
// The game's colours: a warm sky, sand and sunset accents, and dark ink for text on light cards.
#include "engine/math/Mathf.h"

namespace content::Palette {

constexpr engine::Color SkyTop = engine::Color::Hex(0x3d7fc4);
constexpr engine::Color SkyBottom = engine::Color::Hex(0xf6c88a);
constexpr engine::Color Dusk = engine::Color::Hex(0x26304a);
constexpr engine::Color Card = engine::Color::Hex(0xfff6e8);
constexpr engine::Color CardEdge = engine::Color::Hex(0xe0c9a6);
constexpr engine::Color Ink = engine::Color::Hex(0x2b2433);
constexpr engine::Color InkSoft = engine::Color::Hex(0x6b5f6f);
constexpr engine::Color Accent = engine::Color::Hex(0xf2813a);
constexpr engine::Color AccentDark = engine::Color::Hex(0xc85a1e);
constexpr engine::Color Green = engine::Color::Hex(0x5bbf5a);
// Dark enough for text on a light card, as the confirm sheet's price shows.
constexpr engine::Color GreenDark = engine::Color::Hex(0x3d8f3e);
constexpr engine::Color Gold = engine::Color::Hex(0xffd34d);
constexpr engine::Color Gem = engine::Color::Hex(0x4fd1e8);
constexpr engine::Color White = engine::Color::Hex(0xffffff);
// The second argument is the opacity. The message box's dimmer repeats this RGB value with opacity
// 0, so change both together.
constexpr engine::Color Shade = engine::Color::Hex(0x10131c, 0.55f);

} // namespace content::Palette
