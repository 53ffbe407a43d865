#pragma once

// The objects a march manager finds in its scene, laid out as the march scene has them.
// Header-only.

#include "platform/engine/core/SceneObject.h"

namespace march_scene_test {

// "Marches" (the manager's object) with the zero point "Zero" and the unit root "UnitRoot",
// which holds the unit template "unitObj" and the march root template "TroopsObj".
struct MarchSceneLayout {
  engine::SceneObject* root = nullptr;
  engine::SceneObject* unitRoot = nullptr;
  engine::SceneObject* unitTemplate = nullptr;
  engine::SceneObject* rootTemplate = nullptr;
};

inline MarchSceneLayout MakeMarchSceneLayout() {
  const auto make = [](const char* name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  };
  MarchSceneLayout layout;
  layout.root = make("Marches", nullptr);
  make("Zero", layout.root);
  layout.unitRoot = make("UnitRoot", layout.root);
  layout.unitTemplate = make("unitObj", layout.unitRoot);
  layout.rootTemplate = make("TroopsObj", layout.unitRoot);
  return layout;
}

}  // namespace march_scene_test
