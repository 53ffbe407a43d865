/*
 * Writes a body to a uniquely named temporary file and renames it onto the target at the end. The
 * order is Open, any number of Write calls, then Commit or Discard; the destructor discards
 * whatever was not committed. Failures are reported as false, with the reason left in error_.
 */
#include "platform/http/FileSink.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace engine::http {

namespace fs = std::filesystem;

namespace {

// Distinct temporary names for downloads of the same target, in this process and beside
// another process's.
std::string TemporaryNameFor(const std::string& target) {
  // For target "a.zip" in process 41 the names run "a.zip.41-1.part", "a.zip.41-2.part": the
  // counter separates sinks, the process id separates processes.
  static std::atomic<uint64_t> counter{0};
  return target + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".part";
}

}  // namespace

FileSink::FileSink(std::string target)
    : target_(std::move(target)), temporary_(TemporaryNameFor(target_)) {}

FileSink::~FileSink() {
  Discard();
}

bool FileSink::Open() {
  std::error_code failure;
  const fs::path folder = fs::path(target_).parent_path();
  // A bare file name has an empty parent path, so there is no folder to make.
  if (!folder.empty() && !fs::is_directory(folder, failure)) {
    fs::create_directories(folder, failure);
    if (failure) {
      error_ = "cannot create the folder " + folder.string() + ": " + failure.message();
      return false;
    }
  }
  file_ = std::fopen(temporary_.c_str(), "wb");
  if (!file_) {
    error_ = "cannot create " + temporary_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool FileSink::Write(const char* data, size_t length) {
  if (!file_) return false;
  if (length > 0 && std::fwrite(data, 1, length, file_) != length) {
    error_ = "cannot write " + temporary_ + ": " + std::strerror(errno);
    return false;
  }
  written_ += static_cast<int64_t>(length);
  return true;
}

bool FileSink::Close() {
  // With nothing open this succeeds, so Commit and Discard can both call it.
  if (!file_) return true;
  // fclose flushes buffered bytes, so a full disk may show only here. The pointer is invalid
  // afterwards even on failure, hence the reset.
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!closed && error_.empty())
    error_ = "cannot write " + temporary_ + ": " + std::strerror(errno);
  return closed;
}

bool FileSink::Commit() {
  if (committed_) return true;
  // Everything must be flushed before the rename, or the target could receive an incomplete file.
  if (!Close()) {
    Discard();
    return false;
  }
  std::error_code failure;
  fs::rename(temporary_, target_, failure);
  if (failure) {
    error_ = "cannot move the download onto " + target_ + ": " + failure.message();
    Discard();
    return false;
  }
  committed_ = true;
  return true;
}

void FileSink::Discard() {
  if (committed_) return;
  Close();
  // The file may never have been created, so a failed removal is ignored.
  std::error_code ignored;
  fs::remove(temporary_, ignored);
}

}  // namespace engine::http
