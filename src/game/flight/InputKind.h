#pragma once
// What the player holds, so tutorials name the right keys, sticks or fingers: a game controller
// when one is connected, else the touch screen where the device has one, else the keyboard.
namespace game {

enum class InputKind { Touch, Keyboard, Controller };

InputKind CurrentInputKind();

} // namespace game
