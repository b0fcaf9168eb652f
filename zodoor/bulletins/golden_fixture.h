// Test support for the generators: a league copied into a scratch directory, the console
// recorded as a transcript, and output files compared byte for byte with golden files.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <utility>
#include <vector>

#include "zodoor/bulletins/progress.h"
#include "tests/support/test_support.h"

namespace goldens {

namespace fs = std::filesystem;

// tests/fixtures/TOPIC/NAME of the source tree.
inline fs::path fixture(const std::string& topic, const std::string& name) {
  return testsupport::sourceDir() / "tests" / "fixtures" / topic / name;
}

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh directory holding a copy of the fixture's input/ (if any), made the current directory
// for the life of the object.
class ScratchLeague {
 public:
  explicit ScratchLeague(const fs::path& fixtureDir = {}) {
    dir_ = testsupport::makeScratchDir("zodoor_golden");
    if (!fixtureDir.empty() && fs::exists(fixtureDir / "input"))
      fs::copy(fixtureDir / "input", dir_, fs::copy_options::recursive);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~ScratchLeague() {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_, old_;
};

// Each file of golden/ compared with the file of the same name in dir. With UPDATE_GOLDENS set
// in the environment the goldens are written instead (check them by hand before committing).
inline void expectGoldens(const fs::path& goldenDir, const fs::path& dir) {
  if (std::getenv("UPDATE_GOLDENS")) return;
  ASSERT_TRUE(fs::exists(goldenDir)) << goldenDir;
  for (const fs::directory_entry& golden : fs::directory_iterator(goldenDir)) {
    const std::string name = golden.path().filename().string();
    if (name == "console.txt") continue;
    ASSERT_TRUE(fs::exists(dir / name)) << name << " was not written";
    EXPECT_TRUE(readBytes(dir / name) == readBytes(golden.path()))
        << name << " differs from " << golden.path();
  }
}

// Writes the named files of dir into goldenDir when UPDATE_GOLDENS is set.
inline void updateGoldens(const fs::path& goldenDir, const fs::path& dir,
                          std::initializer_list<std::string> names) {
  if (!std::getenv("UPDATE_GOLDENS")) return;
  for (const std::string& name : names)
    if (fs::exists(dir / name)) writeBytes(goldenDir / name, readBytes(dir / name));
}

// Compares (or updates) a recorded console transcript with golden/console.txt.
inline void expectConsole(const fs::path& goldenDir, const std::string& transcript) {
  fs::path golden = goldenDir / "console.txt";
  if (std::getenv("UPDATE_GOLDENS")) {
    writeBytes(golden, transcript);
    return;
  }
  EXPECT_EQ(transcript, readBytes(golden));
}

// A console that writes what it is asked to do into a transcript: "{clear}", "{color N}",
// "{at R,C}", the text, and a line end for each printed line. It also keeps each printed line
// with the row it was printed on.
struct RecordingConsole {
  std::string transcript;
  int row = 1;
  std::string pending;
  std::vector<std::pair<int, std::string>> lines;
  bulletins::Progress console() {
    bulletins::Progress c;
    c.clear = [this] {
      transcript += "{clear}";
      row = 1;
    };
    c.color = [this](int f) { transcript += "{color " + std::to_string(f) + "}"; };
    c.moveTo = [this](int r, int col) {
      transcript += "{at " + std::to_string(r) + "," + std::to_string(col) + "}";
      row = r;
    };
    c.print = [this](std::string_view t) {
      transcript += t;
      pending += t;
    };
    c.printLine = [this](std::string_view t) {
      transcript += t;
      transcript += "\n";
      lines.emplace_back(row, pending + std::string(t));
      pending.clear();
      ++row;
    };
    c.printColouredLine = [c](std::initializer_list<localcon::ColouredText> pieces) {
      for (const localcon::ColouredText& piece : pieces) {
        c.color(piece.foreground);
        c.print(piece.text);
      }
      c.printLine("");
    };
    c.starting = [this](std::string_view t) { transcript += "{starting}" + std::string(t) + "\n"; };
    c.updating = [this](std::string_view t) { transcript += "{updating}" + std::string(t) + "\n"; };
    return c;
  }
};

}  // namespace goldens
