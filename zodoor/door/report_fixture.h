// What the report files' tests share: a scratch door directory, the golden blocks, and the
// check that blocks appended at the same time stand whole.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_test.h"
#include "tests/support/test_support.h"
#include "zodoor/console/door_state.h"
#include "zodoor/door/report_files.h"

namespace reportfixture {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void spit(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string golden(const char* name) {
  fs::path dir = testsupport::sourceDir() / "tests" / "fixtures" / "reports";
  std::string bytes = slurp(dir / name);
  EXPECT_FALSE(bytes.empty()) << "missing golden " << name;
  return bytes;
}

// Each test runs in a fresh directory of its own, as the door runs in its door directory.
class ReportFiles : public testsupport::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    enter();
    console::state().node = 0;
  }
  void TearDown() override {
    ScratchDirTest::TearDown();
    console::state().node = 0;
  }
};

// A planet's figures, as the planet screen lists them.
inline const std::vector<std::string> kAlpha{"1234", "98765", "4321", "1234.5", "77", "12"};

// writers appended blocks planet blocks each, named WRITER0, WRITER1, ...: every block must
// stand whole in PLANREP.ANS, its name line followed by the rest of its own block.
inline void expectWholeBlocks(int writers, int blocks) {
  std::string all = slurp("PLANREP.ANS");
  std::string one = golden("planet_block.golden");
  size_t at = 0;
  int found = 0;
  while (at < all.size()) {
    size_t nameAt = all.find("WRITER", at);
    ASSERT_NE(nameAt, std::string::npos);
    std::string name = all.substr(nameAt, 7);
    std::string expected = one;
    expected.replace(expected.find("ALPHA CENTAURI"), 14, name);
    ASSERT_EQ(all.compare(at, expected.size(), expected), 0) << "block " << found;
    at += expected.size();
    ++found;
  }
  EXPECT_EQ(found, writers * blocks);
}

}  // namespace reportfixture
