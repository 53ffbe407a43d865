#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/Internal.h"
#include "resources/codecs/KZipTool.h"

struct zip_file;

namespace orvessa {

// Reads a zip archive on disk entry by entry, in the order the entries are stored, and the
// current entry's uncompressed bytes piece by piece. Main thread only.
class ORVESSA_INTERNAL ZipReadStream {
 public:
  struct Entry {
    // The name as stored (UTF-8, or guessed from the archive's legacy encoding).
    std::string name;
    // The uncompressed size the archive states.
    uint64_t size = 0;
    // The archive marks the entry as a symbolic link (Unix file type in its attributes).
    bool isSymbolicLink = false;
    // Why the entry's header cannot be read; empty when it can.
    std::string problem;
  };

  ~ZipReadStream();
  ZipReadStream(const ZipReadStream&) = delete;
  ZipReadStream& operator=(const ZipReadStream&) = delete;

  // The stream over the archive at `path`, or null with `error` set. An empty password reads
  // unencrypted entries only.
  static std::unique_ptr<ZipReadStream> Open(const std::string& path, const std::string& password,
                                             std::string& error);

  // Moves to the next entry (closing the current one); none after the last.
  std::optional<Entry> NextEntry();
  // Opens the current entry's data for Read; false with `error` set.
  bool OpenData(std::string& error);
  // Fills `buffer` from the current entry's data: the count of bytes, 0 at its end (libzip has
  // then checked the entry's checksum), -1 on damaged data with `error` set.
  int64_t Read(std::span<uint8_t> buffer, std::string& error);

 private:
  explicit ZipReadStream(KZipTool::Archive archive);
  void CloseData();

  KZipTool::Archive archive_;
  uint64_t count_ = 0;
  uint64_t next_ = 0;
  uint64_t current_ = 0;
  zip_file* data_ = nullptr;
};

}  // namespace orvessa
