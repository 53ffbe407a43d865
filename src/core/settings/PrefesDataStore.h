#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvessa {

// One list of names kept in the stored preferences under the key "key", joined by "#" in the
// order they were added (names must not contain "#"; a name may appear twice). The scripts
// use it to remember names between runs. Nothing here asks the engine to write its
// preferences to disk. Main thread only.
class PrefesDataStore {
 public:
  PrefesDataStore() = delete;

  static constexpr const char* PrefsKey = "key";
  static constexpr const char* Separator = "#";

  // Appends the name and returns the whole stored text.
  static std::string Save(const std::string& name);
  // The stored text, or none when no list is stored.
  static std::optional<std::string> Get();
  // Removes the first name equal to `name` (exact comparison), stores the rest and returns
  // them in order; none when no list is stored.
  static std::optional<std::vector<std::string>> DeleteKey(const std::string& name);
  // Removes the stored list.
  static void Clear();
};

}  // namespace orvessa
