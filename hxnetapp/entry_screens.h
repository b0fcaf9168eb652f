// The four entry screens, and the questions that the correction screen asks again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hxnetapp/application.h"

namespace hx {

// The four entry screens, in the order they are shown.
void enterGeneralInformation(NodeApplication& application);
void chooseModem(NodeApplication& application);
void enterSystemInformation(NodeApplication& application);
void chooseMailer(NodeApplication& application);

// Questions of the entry screens that the correction screen asks again.
void showPhoneGuide();
// A prompt and its answer, cut to the field's length.
std::string ask(int promptColour, std::string_view prompt, int answerColour, std::size_t length);
void askCrashMail(NodeApplication& application);
void askListedOnly(NodeApplication& application);
void askTosser(NodeApplication& application);
void askDrives(NodeApplication& application);
// BBS or mail only; with alsoSoftware the answer also decides the BBS software text.
void askBbsOrMail(NodeApplication& application, bool alsoSoftware);
void askBbsSoftware(NodeApplication& application);

}  // namespace hx
