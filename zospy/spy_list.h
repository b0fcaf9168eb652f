// The spy reports of one or more SPYDATA.DAT files, held as their records' bytes, and the
// checks that tell a spy database from other files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zodoor/bulletins/spy_database.h"

namespace zospy {

// The first record of a file that no spy generator writes, and why.
struct Implausible {
  size_t record = 0;  // counted from 1
  std::string why;
};

// What a file's bytes turned out to be.
struct Contents {
  size_t records = 0;   // whole records
  size_t leftOver = 0;  // bytes after the last whole record
  std::optional<Implausible> implausible;
};

// Why a record cannot be one that the generator wrote, or nullopt when it can: the doubles it
// works out from the counts (strengths, commanders and carriers) must be those the counts give,
// and an actual net worth of 0 or less gives a diff of 9999.
std::optional<std::string> implausibility(std::string_view record);

// What bytes hold, every whole record checked.
Contents contentsOf(std::string_view bytes);
// Adds the next piece of a file to what the pieces before it held: whole records, and only in
// the file's last piece a part of one.
void addPiece(Contents& contents, std::string_view piece);

// The size of the pieces a file is read in when it need not be held whole: whole records.
inline constexpr size_t kPieceSize = 1700 * bulletins::kSpyRecordSize;
// What the file at path holds, read a piece at a time; nullopt when it cannot be read (errno
// tells why).
std::optional<Contents> checkFile(const std::string& path);

// The records of every file given, one list in the order of the files.
struct SpyList {
  std::string bytes;               // the whole records of every file, one after another
  std::vector<std::string> files;  // the paths as given
  std::vector<size_t> fileStarts;  // the index of each file's first record
  size_t count() const { return bytes.size() / bulletins::kSpyRecordSize; }
  std::string_view record(size_t i) const {
    return std::string_view(bytes).substr(i * bulletins::kSpyRecordSize, bulletins::kSpyRecordSize);
  }
};

// The index in list.files of the file that record i came from.
size_t fileOf(const SpyList& list, size_t i);

// Reads the file at path onto the end of list and returns what it holds; nullopt when it cannot
// be read (errno tells why). Only a file's whole records stay in the list, and none of a file
// that is implausible.
std::optional<Contents> appendFile(SpyList& list, const std::string& path);

// For each record, whether its BBS name (without the blank fill) stands in records of another
// file as well: there the BBS column names the file too.
std::vector<bool> bbsNamesInSeveralFiles(const SpyList& list);

// The BBS column of record i, as the list and the page show it (CP437): the name, and where
// several files hold it, fileTag's text after it.
std::string bbsColumnText(const SpyList& list, const std::vector<bool>& several, size_t i);
// Where several files hold record i's BBS name, its file's name in brackets after a blank, as
// the system gave the path (its bytes, NUL as "?"); "" otherwise.
std::string fileTag(const SpyList& list, const std::vector<bool>& several, size_t i);

}  // namespace zospy
