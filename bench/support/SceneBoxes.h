#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/BoxCollider.h"

namespace bench_support {

// A new object of the name, under `parent` when one is given.
inline engine::SceneObject* NamedChild(const std::string& name, engine::SceneObject* parent) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
  return object;
}

// A named child at the world point with a box collider of the size: what the benches' rays hit.
inline engine::SceneObject* ColliderBox(const std::string& name, engine::SceneObject* parent,
                                        const engine::Vector3& at, const engine::Vector3& size) {
  engine::SceneObject* box = NamedChild(name, parent);
  box->GetTransform()->SetPosition(at);
  box->AddComponent<engine::BoxCollider>()->SetSize(size);
  return box;
}

}  // namespace bench_support
