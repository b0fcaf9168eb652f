// The questionnaire's screens: the flow, the entry screens and the correction screen.
#pragma once
#include <string>

#include "hxnetapp/application.h"

namespace hx {

// The whole program: pictures, summary, policy, entry, correction, letter. Returns the exit code.
int runApplication();

void showSystemSummary();
void showIntroduction();
// Ends the program with kExitDeclined unless the sysop answers Y.
void askPolicy();
void showClosing(const std::string& fileName);

// The four entry screens, in the order they are shown.
void enterGeneralInformation(NodeApplication& application);
void chooseModem(NodeApplication& application);
void enterSystemInformation(NodeApplication& application);
void chooseMailer(NodeApplication& application);

// The lettered summary; reads correctionKey and ends the program on "Z".
void showCorrectionScreen(NodeApplication& application);
// Asks again for the line named by correctionKey, then validates and shows the summary.
void correctField(NodeApplication& application);

}  // namespace hx
