#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine::http {

// Where a download to a file writes its body: a temporary file beside the target ("<target>.
// <n>.part", its folder made when missing), moved onto the target only by Commit, so a
// transfer that breaks off never replaces what the target held and leaves no temporary file.
// Main thread only.
class FileSink {
 public:
  explicit FileSink(std::string target);
  ~FileSink();  // discards the temporary file unless committed
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Makes the target's folder and creates the temporary file; false with Error() set.
  bool Open();
  // Appends bytes; false (with Error() set) when they cannot be written.
  bool Write(const char* data, size_t length);
  // Closes the temporary file and moves it onto the target, replacing it; false with Error()
  // set, the temporary file removed, when that fails.
  bool Commit();
  // Closes and removes the temporary file. No effect once committed.
  void Discard();

  const std::string& Target() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }
  int64_t Written() const { return written_; }
  const std::string& Error() const { return error_; }

 private:
  bool Close();

  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  int64_t written_ = 0;
  bool committed_ = false;
  std::string error_;
};

}  // namespace engine::http
