// The questionnaire from start to end: pictures, summary, policy, entry, correction, letter.
#pragma once

#include <string>

namespace hx {

// The whole program: pictures, summary, policy, entry, correction, letter. Returns the exit code.
int runApplication();

void showSystemSummary();
void showIntroduction();
// Ends the program with kExitDeclined unless the sysop answers Y.
void askPolicy();
void showClosing(const std::string& fileName);

}  // namespace hx
