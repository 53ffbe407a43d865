#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"

namespace overlays_test {

// A live copy of the template `root` (the JSON of its root object), a root of the active scene:
// the helpers' template settings are read as a scene would read them.
inline engine::SceneObject* InstantiateRoot(const std::string& root) {
  engine::SceneObject* source = engine::TemplateAsset::Load(
      "HelperTemplate", "template 'HelperTemplate'", R"({"format": 1, "root": )" + root + "}", {});
  return source ? engine::Instantiate(source) : nullptr;
}

}  // namespace overlays_test
