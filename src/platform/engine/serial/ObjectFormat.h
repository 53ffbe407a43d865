#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/serial/SerializationContext.h"

namespace engine {

class SceneObject;
class Transform;

// One object of a template or scene and everything below it:
//   {"name": "Panel", "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"position": [x, y, z], "rotation": [x, y, z, w] | {"euler": [x, y, z]},
//                  "scale": [x, y, z]},
//    "components": [{"type": "Mover", "enabled": true, "fields": {"speed": 2.5}}],
//    "children": [<object>, ...]}
// Every member is optional (name "New Object", active, "Untagged", layer 0, identity
// placement); unknown members are errors, so a misspelt one is not silently dropped.
namespace object_format {

// Builds the object and its subtree detached (no callbacks), under `parent` when given, and
// registers each object in the context. `parentPath` is the parent's path, or nullptr for a
// template's root, whose path is "". Field references stay pending until the context
// resolves them. Returns what was built even when errors were recorded, so the caller can
// destroy it; nullptr when nothing was made.
SceneObject* Read(const nlohmann::json& value, Transform* parent, const std::string* parentPath,
                  SerializationContext& context);

// Registers `object` and its subtree in the context under paths starting at `path`, so
// references between them can be written. Must run before Write.
void NoteTree(const SceneObject& object, const std::string& path, SerializationContext& context);
nlohmann::json Write(const SceneObject& object, SerializationContext& context);

}  // namespace object_format

}  // namespace engine
