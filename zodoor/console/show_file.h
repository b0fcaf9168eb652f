// Screen files: cursor-moving screens sent whole, plain files paged, then the Enter pause.
#pragma once

#include <string_view>

namespace door {

void ShowFile(std::string_view fileName, int pause, int mode);

}  // namespace door
