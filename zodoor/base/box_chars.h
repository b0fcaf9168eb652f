// Code page 437 line-drawing characters of boxes, lines and tables.
#pragma once

namespace boxchar {

// Lines.
constexpr unsigned char kLight = 0xB3;    // │
constexpr unsigned char kDoubleV = 0xBA;  // ║
constexpr unsigned char kLightH = 0xC4;   // ─
constexpr unsigned char kDoubleH = 0xCD;  // ═

// Crossings.
constexpr unsigned char kCross = 0xC5;         // ┼ single both ways
constexpr unsigned char kCrossDoubleH = 0xD8;  // ╪ single vertical, double horizontal
constexpr unsigned char kCrossDoubleV = 0xD7;  // ╫ double vertical, single horizontal
constexpr unsigned char kCrossDouble = 0xCE;   // ╬ double both ways

// Corners and joints of single lines: ┌ ┐ └ ┘, ├ ┤ where a line meets a side, ┬ ┴ at the top
// and the bottom.
constexpr unsigned char kLightTopLeft = 0xDA, kLightTopRight = 0xBF;
constexpr unsigned char kLightBottomLeft = 0xC0, kLightBottomRight = 0xD9;
constexpr unsigned char kLightLeftJoint = 0xC3, kLightRightJoint = 0xB4;
constexpr unsigned char kLightTopJoint = 0xC2, kLightBottomJoint = 0xC1;

// Double lines: ╔ ╗ ╚ ╝, ╠ ╣, ╦ ╩.
constexpr unsigned char kDoubleTopLeft = 0xC9, kDoubleTopRight = 0xBB;
constexpr unsigned char kDoubleBottomLeft = 0xC8, kDoubleBottomRight = 0xBC;
constexpr unsigned char kDoubleLeftJoint = 0xCC, kDoubleRightJoint = 0xB9;
constexpr unsigned char kDoubleTopJoint = 0xCB, kDoubleBottomJoint = 0xCA;

// Double across, single down (a box with double top and bottom): ╒ ╕ ╘ ╛, ╞ ╡, ╤ ╧.
constexpr unsigned char kDoubleHTopLeft = 0xD5, kDoubleHTopRight = 0xB8;
constexpr unsigned char kDoubleHBottomLeft = 0xD4, kDoubleHBottomRight = 0xBE;
constexpr unsigned char kDoubleHLeftJoint = 0xC6, kDoubleHRightJoint = 0xB5;
constexpr unsigned char kDoubleHTopJoint = 0xD1, kDoubleHBottomJoint = 0xCF;

// Double down, single across (a box with double sides): ╓ ╖ ╙ ╜, ╟ ╢, ╥ ╨.
constexpr unsigned char kDoubleVTopLeft = 0xD6, kDoubleVTopRight = 0xB7;
constexpr unsigned char kDoubleVBottomLeft = 0xD3, kDoubleVBottomRight = 0xBD;
constexpr unsigned char kDoubleVLeftJoint = 0xC7, kDoubleVRightJoint = 0xB6;
constexpr unsigned char kDoubleVTopJoint = 0xD2, kDoubleVBottomJoint = 0xD0;

}  // namespace boxchar
