// The correction screen: the lettered summary and the line asked again.
#pragma once

#include "hxnetapp/application.h"

namespace hx {

// The lettered summary; reads correctionKey and ends the program on "Z".
void showCorrectionScreen(NodeApplication& application);
// Asks again for the line named by correctionKey, then validates and shows the summary.
void correctField(NodeApplication& application);

}  // namespace hx
