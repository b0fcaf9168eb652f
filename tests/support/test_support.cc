// Scratch folders for the unit tests, unique also among test programs that run at once, and the
// source tree.
#include "tests/support/test_support.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace testsupport {

// The build compiles the source tree's path in (ZODOOR_SOURCE_DIR in the top CMakeLists.txt).
std::filesystem::path sourceDir() { return ZODOOR_SOURCE_DIR; }

std::string makeScratchDir(const std::string& prefix) {
  namespace fs = std::filesystem;
  std::random_device seed;
  std::mt19937_64 random(seed());
  fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path dir = base / (prefix + "." + std::to_string(random() % 1000000000));
    // With forward slashes on Windows too, so tests build the same paths on either system.
    if (fs::create_directory(dir)) return dir.generic_string();
  }
  throw std::runtime_error("no scratch folder under " + base.string());
}

}  // namespace testsupport
