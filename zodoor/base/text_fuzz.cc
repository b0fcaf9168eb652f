// Fuzz target: the shared text rules and number texts on any bytes and any double.
#include <cmath>
#include <string>

#include "tools/fuzz_input.h"
#include "zodoor/base/config.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const int width = in.byte() % 90;
  const int mode = in.byte() % 4;
  const double number = in.f64();
  std::string_view s = in.rest();

  std::string trimmed = text::trim(s);
  fuzz::require(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '), "trim");
  fuzz::require(s.find(trimmed) != std::string_view::npos, "trim keeps the middle");
  std::string upper = text::upper(s);
  fuzz::require(upper.size() == s.size() && text::lower(upper) == text::lower(s), "upper");

  std::string field(s);
  std::string fitted = text::PadField(field, ' ', width, mode);
  if (mode == 1 || mode == 2) fuzz::require(fitted.size() == static_cast<size_t>(width), "PadField width");

  for (double value : {text::numericPrefix(s), text::numericPrefixIgnoringBlanks(s),
                       static_cast<double>(config::unitValue(std::string(s))), number}) {
    if (auto whole = text::roundToInt32(value))
      fuzz::require(std::fabs(*whole - value) <= 0.5, "roundToInt32 is the nearest");
    if (!std::isfinite(value)) continue;
    std::string textForm = text::numberText(value);
    fuzz::require(!textForm.empty() && (textForm[0] == ' ' || textForm[0] == '-'), "numberText sign");
    text::numberText(static_cast<float>(value));
    if (auto currency = text::toCurrency(value)) {
      std::string money = text::numberText(*currency);
      fuzz::require(money[0] == ' ' || money[0] == '-', "currency sign");
      text::multiply(*currency, *currency);
    }
  }
  size_t bytes = 0;
  for (const std::string& line : dos::splitLines(s)) bytes += line.size();
  fuzz::require(bytes <= s.size(), "splitLines adds nothing");
  return 0;
}
