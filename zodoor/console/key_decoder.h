// Keys from the caller's bytes: Enter and Backspace in their terminal forms, escape sequences
// consumed whole. ReadKey (console.h) reads through it.
#pragma once

namespace door {

// Forgets a byte read ahead and a pending CR.
void resetKeyDecoder();

}  // namespace door
