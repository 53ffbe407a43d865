#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's quality presets: a named list and the one in use. The headless client draws
// nothing, so a preset is only a name and an index. Main thread.
class QualitySettings {
 public:
  QualitySettings() = delete;

  // The list a game that names none gets, best last.
  static std::vector<std::string> DefaultNames();

  // Replaces the list; an empty list stands for the default one. The last preset becomes the
  // current one.
  static void Configure(const std::vector<std::string>& names);
  // The default list, its last preset current.
  static void Reset();

  static const std::vector<std::string>& Names();
  static int Count();
  static int CurrentIndex();
  // The current preset's name.
  static const std::string& CurrentName();
  // An index outside the list is logged and changes nothing.
  static void SetCurrentIndex(int index);
};

}  // namespace engine
