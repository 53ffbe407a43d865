/*
 * Appends through raw descriptor calls: one open, writes until the buffer is used up or a call
 * fails, then one close, with failures turned into text.
 */
#include "platform/engine/app/FileAppend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::string AppendErrorText(int code) {
  return std::system_category().message(code);
}

}  // namespace

AppendResult AppendToFile(const std::string& path, std::string_view bytes) {
  AppendResult result;
  const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) {
    result.error = AppendErrorText(errno);
    return result;
  }
  while (result.written < bytes.size()) {
    const ssize_t count =
        ::write(file, bytes.data() + result.written, bytes.size() - result.written);
    if (count < 0) {
      if (errno == EINTR) continue;
      result.error = AppendErrorText(errno);
      break;
    }
    // Zero is not an error and sets no errno, so without this exit the loop could spin forever.
    if (count == 0) {
      result.error = "the file took no more bytes";
      break;
    }
    result.written += static_cast<std::size_t>(count);
  }
  // A close failure is recorded only when no earlier write error would be overwritten by it.
  if (::close(file) != 0 && result.error.empty()) result.error = AppendErrorText(errno);
  return result;
}

}  // namespace engine
