#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orvessa::pack {

// One bundle to write: its final name (lower case, with the bundle extension), the bundles it
// needs (final names), and its source files relative to the source folder, sorted.
struct PlannedBundle {
  std::string name;
  std::vector<std::string> dependencies;
  bool scenes = false;
  std::vector<std::string> files;
  // Assets made by the packer itself: (asset path, content).
  std::vector<std::pair<std::string, std::string>> generated;
};

struct PackOptions {
  std::filesystem::path source;
  std::string platform = "Windows";
  std::string extension;
};

// Reads <source>/pack.json and matches its file patterns against the source folder. False
// with `error` naming the problem: no or malformed pack.json, a bad bundle name, a pattern
// that is not a supported form or matches nothing, a file claimed by two bundles, two files
// whose paths differ only in case, a dependency that names no bundle, a dependency cycle.
bool MakePlan(const PackOptions& options, std::vector<PlannedBundle>& plan, std::string& error);

// Whether a relative file path matches a pattern of pack.json; false with `error` for a
// pattern that is not one of the supported forms: "dir/file.ext" (exact), "dir/*.ext" and
// "*.ext" (files directly in a folder, ending with the text after '*'; "dir/*" for all),
// "dir/**" and "**" (every file below), "dir/**/*.ext" and "**/*.ext" (files below, ending so).
bool MatchesPattern(const std::string& pattern, const std::string& file, bool& matches,
                    std::string& error);

}  // namespace orvessa::pack
