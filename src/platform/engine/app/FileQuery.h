#pragma once

#include <string>

namespace engine {

// Whether `path` names a regular file, symbolic links followed; false for a folder, a missing
// path, one the process may not look at, and a path with a NUL in it. Asked of the file system
// directly: the loaders ask it several times for every bundle they open, and going through
// std::filesystem::path, which splits the text into its parts first, costs as much again as
// the question itself.
bool IsRegularFile(const std::string& path);

}  // namespace engine
