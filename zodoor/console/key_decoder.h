// Keys from the caller's bytes: Enter and Backspace in their terminal forms, escape sequences
// consumed whole. ReadKey (console.h) reads through it.
#pragma once

#include <cstdint>

namespace door {

// Forgets a byte read ahead and a pending CR.
void resetKeyDecoder();

// The port's clock in milliseconds; 0 without one.
int64_t clockMs();

}  // namespace door
