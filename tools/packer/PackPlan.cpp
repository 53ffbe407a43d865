/*
 * Turns the bundle list in pack.json into a checked plan of which source files go into which
 * bundle. MakePlan reads the document, lists the source folder once, then parses each pattern and
 * tests it against that list, recording names and claimed files in maps that expose clashes
 * between bundles. Dependencies are resolved after that pass, when all final names are known, and
 * a depth-first search over the resulting graph rejects cycles. The first problem found stops the
 * work with a message, and the caller's plan is assigned only on full success.
 */
#include "PackPlan.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa::pack {

namespace fs = std::filesystem;
using nlohmann::json;
namespace asset_paths = engine::asset_paths;

namespace {

// At most one of exact and recursive is set. With exact, suffix holds the whole file name instead
// of an ending: "ui/logo.png" gives folder "ui/" and suffix "logo.png".
struct Pattern {
  std::string folder;  // "" for the source folder itself, else ends with '/'
  bool exact = false;
  bool recursive = false;
  std::string suffix;  // what the file name must end with ("" matches every file)
};

// Splits the text at its last '/' and picks the form from the two halves. The message is set up
// front so that every early return carries it, and is cleared on success; out is written only
// then.
bool ParsePattern(const std::string& text, Pattern& out, std::string& error) {
  error = "the pattern '" + text + "' is not a supported form (exact path, dir/*.ext, " +
          "dir/**, dir/**/*.ext)";
  if (!asset_paths::IsCanonicalRelativePath(text)) return false;
  const size_t slash = text.rfind('/');
  std::string folder = slash == std::string::npos ? "" : text.substr(0, slash + 1);
  const std::string last = slash == std::string::npos ? text : text.substr(slash + 1);
  Pattern pattern;
  if (last == "**") {
    pattern.recursive = true;
  } else if (folder == "**/" || folder.ends_with("/**/")) {
    pattern.recursive = true;
    folder.resize(folder.size() - 3);
    if (!last.starts_with('*')) return false;
    pattern.suffix = last.substr(1);
  } else if (last.starts_with('*')) {
    pattern.suffix = last.substr(1);
  } else {
    pattern.exact = true;
    pattern.suffix = last;
  }
  if (folder.find('*') != std::string::npos || pattern.suffix.find('*') != std::string::npos) {
    return false;
  }
  pattern.folder = folder;
  out = pattern;
  error.clear();
  return true;
}

bool Matches(const Pattern& pattern, const std::string& file) {
  if (!file.starts_with(pattern.folder)) return false;
  const std::string rest = file.substr(pattern.folder.size());
  if (pattern.exact) return rest == pattern.suffix;
  if (!pattern.recursive && rest.find('/') != std::string::npos) return false;
  const size_t slash = rest.rfind('/');
  const std::string name = slash == std::string::npos ? rest : rest.substr(slash + 1);
  return name.ends_with(pattern.suffix);
}

// Every file below the source folder as a '/'-separated relative path, sorted. Dot-files and
// dot-folders are left out, and so is pack.json itself.
std::vector<std::string> ListSourceFiles(const fs::path& source) {
  std::vector<std::string> files;
  std::error_code error;
  fs::recursive_directory_iterator it(source, error);
  for (fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().starts_with('.')) {
      // Skipping a folder's own entry does not keep the iterator from entering it, so the descent
      // is cancelled too.
      if (it->is_directory(error)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(error)) continue;
    const std::string relative = fs::relative(it->path(), source, error).generic_string();
    // Only the top-level pack.json is left out; one in a subfolder has a longer relative path and
    // stays an ordinary file.
    if (relative != "pack.json") files.push_back(relative);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A missing key gives an empty list, which makes "dependencies" optional, while MakePlan refuses
// an empty "files". A value that is not a list of texts throws json::exception, so calls belong
// inside MakePlan's try block.
std::vector<std::string> ReadTexts(const json& bundle, const char* key) {
  std::vector<std::string> texts;
  auto found = bundle.find(key);
  if (found == bundle.end()) return texts;
  for (const json& item : found->get<std::vector<json>>()) texts.push_back(item.get<std::string>());
  return texts;
}

// Depth-first search for a dependency cycle; fills `cycle` with "a -> b -> a" when found.
bool FindCycle(const std::map<std::string, std::vector<std::string>>& graph,
               const std::string& node, std::vector<std::string>& path, std::set<std::string>& done,
               std::string& cycle) {
  // A finished node is known to lead to no cycle, so a bundle that many others need is walked
  // once.
  if (done.count(node)) return false;
  // Meeting a node that is still on the path closes a loop. The text starts at that node, not at
  // the start of the path: a -> b -> c -> b is reported as "b -> c -> b".
  if (auto open = std::find(path.begin(), path.end(), node); open != path.end()) {
    for (auto it = open; it != path.end(); ++it) cycle += *it + " -> ";
    cycle += node;
    return true;
  }
  path.push_back(node);
  // at() throws for an unknown node, so each dependency must itself be a key of the graph.
  // MakePlan ensures this by resolving names through finalNames.
  for (const std::string& next : graph.at(node)) {
    if (FindCycle(graph, next, path, done, cycle)) return true;
  }
  path.pop_back();
  done.insert(node);
  return false;
}

bool ReadPackFile(const fs::path& file, json& out, std::string& error) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    error = "no pack.json in the source folder (" + file.string() + ")";
    return false;
  }
  // With exceptions off, malformed text becomes a discarded value and is reported by the same
  // check as a wrong shape.
  out = json::parse(stream, nullptr, false);
  if (out.is_discarded() || !out.is_object() || !out.contains("bundles") ||
      !out["bundles"].is_array()) {
    error = file.string() + " is not a JSON object with a \"bundles\" list";
    return false;
  }
  return true;
}

}  // namespace

bool MatchesPattern(const std::string& pattern, const std::string& file, bool& matches,
                    std::string& error) {
  Pattern parsed;
  if (!ParsePattern(pattern, parsed, error)) return false;
  matches = Matches(parsed, file);
  return true;
}

bool MakePlan(const PackOptions& options, std::vector<PlannedBundle>& plan, std::string& error) {
  json document;
  if (!ReadPackFile(options.source / "pack.json", document, error)) return false;
  const std::vector<std::string> files = ListSourceFiles(options.source);
  const std::string manifestName = engine::ascii::ToLower(options.platform);

  std::vector<PlannedBundle> bundles;
  std::map<std::string, std::string> finalNames;  // name as in pack.json (lower) -> final name
  std::map<std::string, std::string> owners;      // file -> bundle that holds it
  std::map<std::string, std::string> lowerPaths;  // lower-case path -> file
  std::vector<std::vector<std::string>> dependencyNames;
  try {
    for (const json& entry : document["bundles"]) {
      const std::string name = engine::ascii::ToLower(entry.at("name").get<std::string>());
      PlannedBundle bundle;
      bundle.name = name + engine::ascii::ToLower(options.extension);
      bundle.scenes = entry.value("scenes", false);
      if (!asset_paths::IsCanonicalRelativePath(name)) {
        error = "the bundle name '" + name + "' is not a relative path of plain names";
        return false;
      }
      // Compared with the extension on: for the platform "Windows", a bundle "windows" clashes
      // when the extension is empty but passes as "windows.bytes".
      if (bundle.name == manifestName) {
        error = "the bundle '" + bundle.name + "' takes the name of the manifest bundle";
        return false;
      }
      if (!finalNames.emplace(name, bundle.name).second) {
        error = "two bundles are named '" + name + "'";
        return false;
      }
      // A set, so a file hit by several patterns of this bundle counts once and the final list
      // comes out sorted.
      std::set<std::string> matched;
      const std::vector<std::string> patterns = ReadTexts(entry, "files");
      if (patterns.empty()) {
        error = "bundle '" + name + "' lists no files";
        return false;
      }
      for (const std::string& text : patterns) {
        Pattern pattern;
        if (!ParsePattern(text, pattern, error)) {
          error = "bundle '" + name + "': " + error;
          return false;
        }
        bool any = false;
        for (const std::string& file : files) {
          if (Matches(pattern, file)) {
            matched.insert(file);
            any = true;
          }
        }
        if (!any) {
          error = "bundle '" + name + "': the pattern '" + text + "' matches no file";
          return false;
        }
      }
      for (const std::string& file : matched) {
        if (auto [it, added] = owners.emplace(file, name); !added) {
          error = "the file '" + file + "' is claimed by the bundles '" + it->second + "' and '" +
                  name + "'";
          return false;
        }
        // Spans all bundles, so "UI/a.png" in one and "ui/a.png" in another clash as well. Files
        // that no bundle claims are not compared.
        if (auto [it, added] = lowerPaths.emplace(engine::ascii::ToLower(file), file); !added) {
          error = "the files '" + it->second + "' and '" + file + "' differ only in case";
          return false;
        }
      }
      bundle.files.assign(matched.begin(), matched.end());
      bundles.push_back(std::move(bundle));
      // Kept at the same index as its bundle and resolved later, so a bundle may depend on one
      // further down the list.
      dependencyNames.push_back(ReadTexts(entry, "dependencies"));
    }
  } catch (const json::exception& failure) {
    error =
        "pack.json: a bundle needs a \"name\" text, a \"files\" list of texts and may have "
        "a \"dependencies\" list of texts and \"scenes\" true or false (" +
        std::string(failure.what()) + ")";
    return false;
  }

  std::map<std::string, std::vector<std::string>> graph;
  for (size_t i = 0; i < bundles.size(); ++i) {
    std::vector<std::string>& dependencies = bundles[i].dependencies;
    for (const std::string& written : dependencyNames[i]) {
      // Dependencies are written without the extension: with ".bytes", "Shared" is looked up as
      // "shared" and stored as "shared.bytes".
      auto found = finalNames.find(engine::ascii::ToLower(written));
      if (found == finalNames.end()) {
        error =
            "bundle '" + bundles[i].name + "' depends on '" + written + "', which names no bundle";
        return false;
      }
      if (std::find(dependencies.begin(), dependencies.end(), found->second) ==
          dependencies.end()) {
        dependencies.push_back(found->second);
      }
    }
    graph[bundles[i].name] = dependencies;
  }
  // Shared by all the searches, while the path starts empty for each. Every bundle serves as a
  // start because some may be needed by no other; one that names itself is reported as "a -> a".
  std::set<std::string> done;
  for (const PlannedBundle& bundle : bundles) {
    std::vector<std::string> path;
    std::string cycle;
    if (FindCycle(graph, bundle.name, path, done, cycle)) {
      error = "dependency cycle: " + cycle;
      return false;
    }
  }
  plan = std::move(bundles);
  return true;
}

}  // namespace orvessa::pack
