#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/serial/SerializationContext.h"

namespace engine {

class Component;
class SceneObject;
class TypeInfo;

// A reference as written in a template, scene or copy:
//   null                                   none
//   {"ref": "A/B"}                         the object at that relative path
//   {"ref": "A/B", "component": "Type"}    its first component of that type ("index": n for
//                                          the n-th, counting from 0)
//   {"node": 5, ...}                       the object by pre-order index (root 0); written
//                                          instead of a path the object shares with an
//                                          earlier sibling, wins over "ref"
//   {"asset": "ui/icons/star.png"}         an asset, through the asset resolver
//   {"outside": 2}                         an object outside a copied tree (copies only)
struct ReferenceSpec {
  enum class Kind { None, Path, Node, Asset, Outside };
  Kind kind = Kind::None;
  std::string path;  // object path or asset path
  int node = -1;
  int outside = -1;
  const TypeInfo* component = nullptr;
  int componentIndex = 0;
};

namespace reference_format {

// False after recording what is wrong.
bool Parse(const nlohmann::json& value, ReferenceSpec& out, SerializationContext& context);

// The object the reference leads to (nullptr for none, or for an outside object that is
// gone). False after recording an error when it leads nowhere: no object at the path, no
// such component there, a missing asset or an unknown outside index.
bool Resolve(const ReferenceSpec& spec, SerializationContext& context, Object*& out);

// The reference to `object` from inside the tree being written.
nlohmann::json Write(const Object* object, SerializationContext& context);

// The `index`-th component of `object` that is a `type` (counting from 0), or nullptr.
Component* NthComponent(const SceneObject& object, const TypeInfo& type, int index);

}  // namespace reference_format

}  // namespace engine
