// ZOSPY's entry point: the players' viewer of SPYDATA.DAT, as a list on the terminal or as CSV,
// JSON or a web page on standard output.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/local_console.h"
#include "zospy/exports.h"
#include "zospy/html_page.h"
#include "zospy/list_screen.h"
#include "zospy/spy_list.h"

namespace {

enum class Mode { kList, kCsv, kJson, kHtml, kHelp, kVersion };

struct Option {
  std::string_view word;
  Mode mode;
};
const Option kOptions[] = {
    {"--csv", Mode::kCsv},   {"--json", Mode::kJson}, {"--html", Mode::kHtml},
    {"--help", Mode::kHelp}, {"-h", Mode::kHelp},     {"--version", Mode::kVersion},
};

constexpr int kBadInput = 1;
constexpr int kUsage = 2;
// The list ended by Ctrl-C, a signal or the end of its input, as a shell counts SIGINT.
constexpr int kInterrupted = 130;

constexpr std::string_view kUsageText =
    "Usage: zospy FILE...          the spy reports as a list on the terminal\n"
    "       zospy --csv FILE...    as CSV on standard output\n"
    "       zospy --json FILE...   as JSON on standard output\n"
    "       zospy --html FILE...   as one web page on standard output\n"
    "FILE is a SPYDATA.DAT that a BBS of the league offers for download; several files open as\n"
    "one list. In the list: arrows, PgUp, PgDn, Home and End move, a column's letter sorts by\n"
    "it, / filters, Enter shows the report, ? the keys, Q quits.\n";

void say(const std::string& line) { std::fprintf(stderr, "zospy: %s\n", line.c_str()); }

std::string recordsText(size_t n) {
  return std::to_string(n) + (n == 1 ? " whole record" : " whole records");
}

// Reads every file into list, or only checks it when there is no list (the exports read the
// files again, a piece at a time), saying on standard error what is wrong with each; false when
// a file could not be read or is no spy database (then nothing is shown). A file cut short or
// without reports leaves its line in notes, for the end of a list that takes the screen
// meanwhile. records counts the reports of the files, and sizes holds each file's bytes.
bool readFiles(const std::vector<std::string>& paths, zospy::SpyList* list,
               std::vector<std::string>& notes, size_t& records, std::vector<size_t>& sizes) {
  bool usable = true;
  for (const std::string& path : paths) {
    const std::optional<zospy::Contents> c =
        list ? zospy::appendFile(*list, path) : zospy::checkFile(path);
    sizes.push_back(c ? c->records * bulletins::kSpyRecordSize + c->leftOver : 0);
    if (c && !c->implausible) records += c->records;
    if (!c) {
      say(path + ": " + dos::failureReason(errno));
      usable = false;
    } else if (c->implausible) {
      say(path + " is not a spy database: record " + std::to_string(c->implausible->record) +
          " (from byte " +
          std::to_string((c->implausible->record - 1) * bulletins::kSpyRecordSize) +
          ") cannot be a spy report, as " + c->implausible->why);
      usable = false;
    } else if (c->records == 0 && c->leftOver == 0) {
      notes.push_back("no spy reports in " + path);
    } else if (c->leftOver != 0) {
      notes.push_back(path + ": " + std::to_string(c->leftOver) +
                      (c->leftOver == 1 ? " byte" : " bytes") + " left over after " +
                      recordsText(c->records) + " (its size is not a multiple of " +
                      std::to_string(bulletins::kSpyRecordSize) + "): the file is cut short");
    }
  }
  return usable;
}

// The records of every file as CSV or JSON, the files read again a piece at a time; false when
// one can no longer be read, or has changed size or into something else since it was checked
// (sizes: the bytes each file held then), since the export would hold parts of two files.
bool exportFiles(const std::vector<std::string>& paths, const std::vector<size_t>& sizes,
                 zospy::ExportFormat format, zospy::Output& out) {
  zospy::Export e{.format = format};
  zospy::beginExport(e, out);
  for (size_t f = 0; f < paths.size(); ++f) {
    const std::string& path = paths[f];
    const zospy::FileExport done = zospy::exportFile(e, path, sizes[f], out);
    switch (done.end) {
      case zospy::FileExport::End::kDone:
        continue;
      case zospy::FileExport::End::kUnreadable:
        say(path + ": " + dos::failureReason(errno));
        break;
      case zospy::FileExport::End::kNotSpyData:
        say(path + " changed while it was read: record " + std::to_string(done.record) +
            " is no longer a spy report");
        break;
      case zospy::FileExport::End::kResized:
        say(path + " changed size while it was read (" + std::to_string(sizes[f]) +
            " bytes, then " + (done.bytes > sizes[f] ? "more" : std::to_string(done.bytes)) +
            "): export it again once it is written whole");
        break;
    }
    return false;
  }
  zospy::endExport(e, out);
  return true;
}

int run(int argc, char** argv) {
  Mode mode = Mode::kList;
  int modes = 0;
  std::vector<std::string> paths;
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnd && arg == "--") {
      optionsEnd = true;
      continue;
    }
    if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      const Option* found = nullptr;
      for (const Option& o : kOptions)
        if (o.word == arg) found = &o;
      if (!found) {
        say("unknown option " + std::string(arg));
        std::fputs(kUsageText.data(), stderr);
        return kUsage;
      }
      mode = found->mode;
      ++modes;
      continue;
    }
    paths.emplace_back(arg);
  }
  if (mode == Mode::kHelp) {
    std::fputs(kUsageText.data(), stdout);
    return 0;
  }
  if (mode == Mode::kVersion) {
    std::printf("zospy %s\n", ZODOOR_VERSION);
    return 0;
  }
  if (modes > 1 || paths.empty()) {
    say(modes > 1 ? "give one of --csv, --json and --html" : "no file given");
    std::fputs(kUsageText.data(), stderr);
    return kUsage;
  }
  const bool exported = mode == Mode::kCsv || mode == Mode::kJson;
  zospy::SpyList list;
  std::vector<std::string> notes;
  size_t records = 0;
  std::vector<size_t> sizes;
  const bool usable = readFiles(paths, exported ? nullptr : &list, notes, records, sizes);
  if (mode != Mode::kList || !usable || records == 0)
    for (const std::string& note : notes) say(note);
  if (!usable || records == 0) return kBadInput;
  // The exports' bytes are the same on every host (on Windows no LF becomes CR LF).
  const bool terminal = localcon::outputIsTerminal();
  if (mode == Mode::kList && !(terminal && zospy::inputIsTerminal())) {
    say("the list needs a terminal; --csv, --json or --html write the reports to standard "
        "output");
    return kUsage;
  }

  zospy::Output out;
  bool interrupted = false;
  switch (mode) {
    case Mode::kList:
      interrupted = !zospy::runList(list);
      break;
    case Mode::kCsv:
    case Mode::kJson:
      if (!exportFiles(paths, sizes,
                       mode == Mode::kCsv ? zospy::ExportFormat::kCsv : zospy::ExportFormat::kJson,
                       out))
        return kBadInput;
      break;
    case Mode::kHtml:
      zospy::writeHtmlPage(list, out);
      break;
    case Mode::kHelp:
    case Mode::kVersion:
      break;
  }
  if (!zospy::finish(out)) {
    say(std::string("cannot write the output: ") + std::strerror(out.error));
    return kBadInput;
  }
  if (mode == Mode::kList)
    for (const std::string& note : notes) say(note);
  if (interrupted) return kInterrupted;
  return notes.empty() ? 0 : kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    zospy::restoreTerminal();
    say("out of memory");
    return kBadInput;
  }
}
