// The system's local year on POSIX.
#include "hxnetapp/today.h"

#include <ctime>

namespace hx {

int systemYear() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

}  // namespace hx
