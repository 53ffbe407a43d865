#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine::asset_lookup {

// A type test for typed loads; nullptr accepts any asset.
using Accepts = bool (*)(const Object*);

template <class T>
bool IsA(const Object* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}

// The one asset a name stands for, among the paths it matches (sorted). Untyped, the name
// must match one path. Typed, each candidate is loaded and only those of the wanted type
// count. A name that stands for several assets is refused with a log line (`what` gives the
// name and where it was looked up, called only for that line); one that matches nothing gives
// nullptr quietly.
Object* PickAsset(const std::vector<std::string>& candidates,
                  const std::function<Object*(const std::string& path)>& load, Accepts accepts,
                  const std::function<std::string()>& what);

}  // namespace engine::asset_lookup
