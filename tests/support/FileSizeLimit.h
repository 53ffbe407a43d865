#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

// Lowers the process's file-size limit for its lifetime, with the limit's signal ignored, so a
// write past the limit stops part-way and then fails instead of ending the process: a real
// file system refusing bytes. The limit counts for every file the process writes meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    applied_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Applied() const { return applied_; }

 private:
  rlimit saved_{};
  void (*savedHandler_)(int) = nullptr;
  bool applied_ = false;
};

}  // namespace testing_support
