#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "core/helper/Md5Hex.h"

namespace orvessa {

// The MD5 of one file, read and fed one block at a time so that a caller can spread a large
// file over frames. One buffer of kBlockSize bytes and one open file per sum, the file read
// once. Main thread only.
class ORVESSA_INTERNAL FileMd5 {
 public:
  static constexpr size_t kBlockSize = kMd5BlockSize;

  FileMd5();
  ~FileMd5();
  FileMd5(const FileMd5&) = delete;
  FileMd5& operator=(const FileMd5&) = delete;

  // Opens a regular file and starts the sum; false, with Error() set, when it cannot be read.
  bool Open(const std::string& path);
  // Reads and feeds up to one block: the count read, 0 at the end of the file or on a read
  // error (Error() set then).
  size_t ReadBlock();
  // Closes the file and gives the sum as 32 lower-case hexadecimal digits.
  std::string Finish();

  int64_t Position() const { return position_; }
  int64_t Total() const { return total_; }
  const std::string& Error() const { return error_; }

 private:
  void Close();

  Md5Stream stream_;
  std::vector<uint8_t> buffer_;
  std::FILE* file_ = nullptr;
  int64_t position_ = 0;
  int64_t total_ = 0;
  std::string error_;
};

}  // namespace orvessa
