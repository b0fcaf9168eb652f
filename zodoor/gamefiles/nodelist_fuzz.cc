// Fuzz target: a node list of any contents through the record walk and the number scan.
#include <cmath>
#include <string>

#include "tools/fuzz_input.h"
#include "zodoor/base/text.h"
#include "zodoor/gamefiles/nodelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const double asked = in.f64();
  const uint8_t stopAfter = in.byte();
  std::string_view text = in.rest();
  // The door reads no node list past its limit, so none reaches the readers.
  if (text.size() > nodelist::kMaxFileBytes) return 0;

  int records = 0;
  nodelist::forEachNode(text, [&](std::string_view number, std::string_view name) {
    fuzz::require(text.find(number) != std::string_view::npos && text.find(name) != std::string_view::npos,
                  "record lines come from the file");
    nodelist::nodeNumber(number);
    return ++records != stopAfter;
  });
  nodelist::NodeNames names = nodelist::loadNodeNames(text);
  for (const std::string& name : names) fuzz::require(name == text::trim(name), "names are trimmed");
  for (double number : {asked, 0.0, -1.0, 1.0, static_cast<double>(names.size()),
                        static_cast<double>(names.size()) + 1, std::nan("")}) {
    std::string_view name = nodelist::nodeName(names, number);
    if (number >= 1 && number <= static_cast<double>(names.size()) && number == std::floor(number))
      fuzz::require(name == names[static_cast<size_t>(number) - 1], "nodeName of a named node");
  }
  return 0;
}
