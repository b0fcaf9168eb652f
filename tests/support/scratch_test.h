// A GoogleTest fixture for tests that work in a scratch folder of their own.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/test_support.h"

namespace testsupport {

// dir_ is a new folder for each test, removed afterwards; enter() makes it the current
// directory until the test ends.
class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = makeScratchDir("zodoor_test"); }
  void TearDown() override {
    if (!old_.empty()) std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  void enter() {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  std::string dir_;
  std::filesystem::path old_;
};

}  // namespace testsupport
