// Screen files: cursor-moving screens sent whole, plain files paged, then the Enter pause.
#pragma once

#include <string_view>

namespace console {

// ShowFile: the screen file on a cleared screen, then the Enter pause; "File not found!" and a
// short wait when there is none, or when the file there is no regular file or too large, which
// the sysop is told on standard error with the file's path.
void ShowFile(std::string_view fileName);

// "File not found!" centred on the row (0: the cursor's) in light red with the bell, then the
// short wait; the screen that asked for the file goes on after it.
void FileNotFound(int row = 0);

}  // namespace console
