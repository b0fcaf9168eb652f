// The host's part of the report files beneath report_files.cc, for it, its platform parts and
// their tests only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace report {

// The host's part (report_files-posix.cc, report_files-win32.cc): a report file open for one
// append, under the exclusive lock that every node's append takes. Each false leaves errno set.
namespace host {

struct OpenFile {
  std::intptr_t handle = -1;  // the host's descriptor or handle
};

// Opens the file for reading and writing, creating it when missing, and waits for its lock.
bool openLocked(const std::string& path, OpenFile& file);
bool fileSize(const OpenFile& file, int64_t& size);
// Up to count bytes from at into bytes.
bool readAt(const OpenFile& file, int64_t at, int64_t count, std::string& bytes);
bool writeAt(const OpenFile& file, int64_t at, std::string_view bytes);
bool truncateTo(const OpenFile& file, int64_t size);
// Closes the file, which releases the lock; errno stays as it was.
void closeFile(const OpenFile& file);

}  // namespace host

}  // namespace report
