// The sysop's status line of a local visit, on rows 24 and 25 below the caller's 23 rows.
#pragma once

#include <cstdint>
#include <string>

#include "zodoor/console/door_state.h"
#include "zodoor/console/port.h"

namespace door::status {

// The bytes that draw rows 24 and 25 (title; caller, node and time left) and put the cursor
// and colours back; the bottom-right cell is never written.
std::string draw(const State& state, int64_t nowMs);

// Keeps the status line on a local visit's port: rows 1..23 become the scrolling region, and
// the line is drawn again after every clear screen and whenever the minutes left change.
void install(Port& port);
// Takes the status line and the scrolling region away again (before the program ends).
void remove();

}  // namespace door::status
