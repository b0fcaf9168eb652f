// The letter's file on POSIX: finding the spelling a DOS-style directory already uses.
#include "hxnetapp/letter.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace hx {

std::string existingSpelling(const std::string& name) {
  struct stat exact {};
  if (stat(name.c_str(), &exact) == 0) return name;
  DIR* directory = opendir(".");
  if (directory == nullptr) return name;
  std::string found = name;
  while (dirent* entry = readdir(directory)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(directory);
  return found;
}

}  // namespace hx
