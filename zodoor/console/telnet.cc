// Telnet command stripping and IAC doubling for the inherited-socket line.
#include "zodoor/console/telnet.h"

namespace console::telnet {

namespace {

constexpr unsigned char kIac = 255;
constexpr unsigned char kSb = 250;
constexpr unsigned char kSe = 240;
constexpr unsigned char kWill = 251;  // WILL, WONT, DO and DONT (251..254) carry an option byte

}  // namespace

void strip(Filter& filter, std::string_view in, std::string& out) {
  using Step = Filter::Step;
  for (char ch : in) {
    unsigned char b = static_cast<unsigned char>(ch);
    switch (filter.step) {
      case Step::Data:
        if (b == kIac) filter.step = Step::Command;
        else out += ch;
        break;
      case Step::Command:
        if (b == kIac) {
          out += ch;
          filter.step = Step::Data;
        } else if (b == kSb) {
          filter.step = Step::Sub;
        } else if (b >= kWill) {
          filter.step = Step::Option;
        } else {
          filter.step = Step::Data;
        }
        break;
      case Step::Option:
        filter.step = Step::Data;
        break;
      case Step::Sub:
        if (b == kIac) filter.step = Step::SubCommand;
        break;
      case Step::SubCommand:
        filter.step = b == kSe ? Step::Data : Step::Sub;
        break;
    }
  }
}

std::string escape(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    out += ch;
    if (static_cast<unsigned char>(ch) == kIac) out += ch;
  }
  return out;
}

}  // namespace console::telnet
