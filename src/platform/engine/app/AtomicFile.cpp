#include "platform/engine/app/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Describe(int code) {
  return std::system_category().message(code);
}

// A leftover temporary goes; a folder or a link standing under its name stays.
void RemoveTemporary(const fs::path& temporary) {
  std::error_code error;
  if (fs::is_regular_file(fs::symlink_status(temporary, error))) fs::remove(temporary, error);
}

// Writes all of `bytes` to the open file and flushes them to the disk; 0 or the errno.
int WriteAndSync(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return ::fsync(file) == 0 ? 0 : errno;
}

// Makes the temporary file holding `bytes`; 0 or the errno of the step that failed.
int WriteTemporary(const fs::path& temporary, std::string_view bytes) {
  const int file =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (file < 0) return errno;
  const int writeError = WriteAndSync(file, bytes);
  // A close can report a write the kernel deferred.
  const int closeError = ::close(file) == 0 ? 0 : errno;
  return writeError != 0 ? writeError : closeError;
}

}  // namespace

fs::path AtomicWriteTemporary(const fs::path& target) {
  return fs::path(target).concat(".tmp");
}

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, AtomicWriteError& error) {
  const fs::path temporary = AtomicWriteTemporary(target);
  if (const int code = WriteTemporary(temporary, bytes); code != 0) {
    RemoveTemporary(temporary);
    error = {AtomicWriteError::Step::WriteTemporary, temporary, Describe(code)};
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    const int code = errno;
    RemoveTemporary(temporary);
    error = {AtomicWriteError::Step::Replace, temporary, Describe(code)};
    return false;
  }
  return true;
}

}  // namespace engine
