#pragma once
// Key codes: one byte per key. Ordinary keys give their character code
// (code page 437); extended keys give 128 + the PC scan code.
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string_view>

using KeyCode = std::uint8_t;

namespace Key {
constexpr KeyCode None = 0;
constexpr KeyCode Backspace = 8;
constexpr KeyCode Tab = 9;
constexpr KeyCode Return = 13;
constexpr KeyCode Escape = 27;
constexpr KeyCode Space = 32;
constexpr KeyCode ShiftTab = 143;
constexpr KeyCode AltX = 173;
constexpr KeyCode F1 = 187;
constexpr KeyCode F2 = 188;
constexpr KeyCode F3 = 189;
constexpr KeyCode F4 = 190;
constexpr KeyCode F5 = 191;
constexpr KeyCode F6 = 192;
constexpr KeyCode F7 = 193;
constexpr KeyCode F8 = 194;
constexpr KeyCode F9 = 195;
constexpr KeyCode F10 = 196;
constexpr KeyCode Home = 199;
constexpr KeyCode Up = 200;
constexpr KeyCode PgUp = 201;
constexpr KeyCode Left = 203;
constexpr KeyCode Right = 205;
constexpr KeyCode End = 207;
constexpr KeyCode Down = 208;
constexpr KeyCode PgDn = 209;
constexpr KeyCode Insert = 210;
constexpr KeyCode Delete = 211;
constexpr KeyCode CtrlLeft = 243;
constexpr KeyCode CtrlRight = 244;
}  // namespace Key

// A set of accepted keys. The set holding only code 0 means "any key".
using KeySet = std::bitset<256>;

KeySet AnyKeySet();
KeySet KeysOf(std::initializer_list<KeyCode> keys);
KeySet KeysOf(std::string_view characters);
bool IsAnyKeySet(const KeySet& keys);
