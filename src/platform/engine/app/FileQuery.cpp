#include "platform/engine/app/FileQuery.h"

#include <sys/stat.h>

namespace engine {

bool IsRegularFile(const std::string& path) {
  // The system call would read only up to a NUL and so answer for another path.
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace engine
