// The sysop's status line of a local visit, on rows 24 and 25 below the caller's 23 rows.
#pragma once

#include <cstdint>
#include <string>

#include "zodoor/console/door_state.h"
#include "zodoor/console/port.h"

namespace console::status {

// The bytes that draw rows 24 and 25 (title; caller, node and time left) and put the cursor
// and colours back; the bottom-right cell is never written.
std::string draw(const State& state, int64_t nowMs);

// Keeps the status line on a local visit's port: rows 1..23 become the scrolling region, and
// the line is drawn again after every clear screen and whenever the minutes left change.
void install(Port& port);
// Takes the status line away (before the program ends): the bytes that give the whole screen
// back to scrolling and blank rows 24 and 25; empty when none is shown. The caller sends them,
// also when the visit ended by a signal and the line no longer takes the console's output.
std::string remove();

}  // namespace console::status
