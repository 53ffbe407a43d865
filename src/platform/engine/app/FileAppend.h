#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What AppendToFile achieved: how many of the bytes reached the file, and when not all did,
// the system's description of what stopped the rest.
struct AppendResult {
  std::size_t written = 0;
  std::string error;

  bool Complete(std::size_t total) const { return written == total && error.empty(); }
};

// Appends `bytes` at the end of the file at `path`, making the file when it does not exist
// (its folder must). The bytes go out in as many writes as the system needs; when one fails
// (a full disk, a size limit), the result tells how many went out before it, so the caller can
// keep exactly the rest. Allocates nothing while the writes succeed. Callable from any thread.
AppendResult AppendToFile(const std::string& path, std::string_view bytes);

}  // namespace engine
