// The questionnaire from start to end: pictures, summary, policy, entry, correction, letter.
#pragma once

namespace hx {

// The whole program: pictures, summary, policy, entry, correction, letter. Returns the exit code.
int runApplication();

}  // namespace hx
