// Questions that the entry screens and the correction screen both ask.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "hxnetapp/application.h"

namespace hx {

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
