#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What stopped WriteFileAtomically.
struct AtomicWriteError {
  enum class Step {
    // The temporary file could not be made, written, flushed to the disk or closed.
    WriteTemporary,
    // The finished temporary file could not be renamed over the target.
    Replace,
  };
  Step step = Step::WriteTemporary;
  std::filesystem::path temporary;
  // The system's description of the failure.
  std::string reason;
};

// The temporary file WriteFileAtomically writes first: the target's name followed by ".tmp",
// in the target's folder, so the rename never crosses file systems.
std::filesystem::path AtomicWriteTemporary(const std::filesystem::path& target);

// Replaces the target's content with `bytes` so that a crash or a failure never leaves it
// half-written: the bytes go to AtomicWriteTemporary(target), are flushed to the disk, and
// that file is renamed over the target. Every writer of settings, versions and records goes
// through here. The target's folder must exist.
//
// On failure returns false and fills `error`; the target then holds what it held before and
// the temporary is gone. Only a regular file is ever removed under the temporary's name, and a
// symbolic link there is not followed, so nothing that this write did not make is touched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         AtomicWriteError& error);

}  // namespace engine
