#pragma once

#include <string>

#include "core/Internal.h"

namespace orvessa {

// The toolbox's template paths: they look names up in the bundle index, so they live beside
// it. Scripts reach them on the Helper table.
class ORVESSA_SCRIPT_CLASS("Helper") HelperPrefabPaths {
 public:
  HelperPrefabPaths() = delete;

  // The bundle index's full path of a template's short name, else "Prefabs/<name>.prefab".
  static std::string GetFullPath(const std::string& shortName);
  // The same lookup, else "Prefabs/Effects/<name>.prefab".
  static std::string GetEffectPath(const std::string& shortName);
};

}  // namespace orvessa
