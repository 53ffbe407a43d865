#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace orvessa_testing {

// A player with the subsystems registered and window templates loaded from JSON as the asset
// loader does, copied into the scene as windows are.
class LayerTemplateFixture : public testing_support::PlayerFixture {
 protected:
  LayerTemplateFixture() { orvessa::app::RegisterSubsystems(); }
  ~LayerTemplateFixture() override {
    for (const engine::Ref<engine::SceneObject>& object : made_) {
      if (object) engine::DestroyImmediate(object.Get());
    }
  }

  // A copy in the scene of the template whose root object is `root`; nullptr after a failure.
  engine::SceneObject* Open(const std::string& root) {
    engine::SceneObject* original = engine::TemplateAsset::Load(
        "Window", "template 'Window'", R"({"format": 1, "root": )" + root + "}",
        engine::AssetResolver{});
    EXPECT_NE(original, nullptr) << "the template does not load";
    if (!original) return nullptr;
    made_.push_back(original);
    return Copy(original);
  }
  // Another copy of a window, as the window manager clones one.
  engine::SceneObject* Copy(engine::SceneObject* original) {
    engine::SceneObject* copy = engine::Instantiate(original);
    made_.push_back(copy);
    return copy;
  }

  static engine::SceneObject* Child(engine::SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    engine::Transform* found = root.GetTransform()->Find(path);
    return found ? found->GetSceneObject() : nullptr;
  }

  static int LayerOf(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* object = Child(root, path);
    EXPECT_NE(object, nullptr) << "no object at '" << path << "'";
    return object ? object->GetLayer() : -1;
  }

 private:
  std::vector<engine::Ref<engine::SceneObject>> made_;
};

}  // namespace orvessa_testing
