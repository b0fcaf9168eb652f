// Code page 437 line-drawing characters of boxes and lines.
#pragma once

namespace console::boxchar {

constexpr unsigned char kLight = 0xB3;         // │
constexpr unsigned char kDoubleV = 0xBA;       // ║
constexpr unsigned char kLightH = 0xC4;        // ─
constexpr unsigned char kDoubleH = 0xCD;       // ═
constexpr unsigned char kCross = 0xC5;         // ┼ single both ways
constexpr unsigned char kCrossDoubleH = 0xD8;  // ╪ single vertical, double horizontal
constexpr unsigned char kCrossDoubleV = 0xD7;  // ╫ double vertical, single horizontal
constexpr unsigned char kCrossDouble = 0xCE;   // ╬ double both ways

}  // namespace console::boxchar
