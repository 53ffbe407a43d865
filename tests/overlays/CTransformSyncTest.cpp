#include "overlays/CTransformSync.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/HelperTemplate.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace {

using engine::Vector3;
using orvessa::CTransformSync;

class CTransformSyncTest : public orvessa_testing::ScriptFixture {};

// A copy of a target that moves, turns and grows: in scale-only mode (the default) only the
// scale follows; in full mode all three follow on the next frame. While the target keeps still
// nothing is written, so the copy's own moves stay in both modes.
TEST_F(CTransformSyncTest, CopiesWhatItsModeSaysOnlyWhenTheTargetChanged) {
  for (const bool scaleOnly : {true, false}) {
    SCOPED_TRACE(scaleOnly ? "scale only" : "full");
    engine::SceneObject* root = overlays_test::InstantiateRoot(
        std::string(R"({"name": "Pair", "children": [{"name": "Target"}, {"name": "Copy",
          "components": [{"type": "CTransformSync", "fields": {"_target": {"ref": "Target"},
          "_syncScale": )") +
        (scaleOnly ? "true" : "false") + "}}]}]}");
    ASSERT_NE(root, nullptr);
    engine::Transform* target = root->GetTransform()->Find("Target");
    engine::Transform* copy = root->GetTransform()->Find("Copy");
    Step();
    target->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    target->SetLocalEulerAngles(Vector3(0.0f, 45.0f, 0.0f));
    target->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    Step();
    EXPECT_TRUE(copy->LocalScale() == target->LocalScale());
    EXPECT_EQ(copy->LocalPosition() == target->LocalPosition(), !scaleOnly);
    EXPECT_EQ(copy->LocalRotation() == target->LocalRotation(), !scaleOnly);

    copy->SetLocalPosition(Vector3(-5.0f, 0.0f, 0.0f));
    copy->SetLocalScale(Vector3(3.0f, 3.0f, 3.0f));
    Step();
    EXPECT_TRUE(copy->LocalPosition() == Vector3(-5.0f, 0.0f, 0.0f)) << "rewritten while still";
    EXPECT_TRUE(copy->LocalScale() == Vector3(3.0f, 3.0f, 3.0f)) << "rewritten while still";
    target->SetLocalPosition(Vector3(7.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(copy->LocalPosition() == Vector3(7.0f, 0.0f, 0.0f), !scaleOnly);
    engine::DestroyImmediate(root);
    Step();
  }
}

// The target and mode set from the scripts; a target that is gone makes the step do nothing.
TEST_F(CTransformSyncTest, TargetFromTheScriptsAndAGoneTargetChangesNothing) {
  engine::SceneObject* target = Make("Target");
  engine::SceneObject* copy = Make("Copy");
  copy->AddComponent<CTransformSync>();
  Run("local sync = Copy:GetComponent('CTransformSync')\n"
      "sync._target = Target.Transform\n"
      "sync._syncScale = false");
  target->GetTransform()->SetLocalPosition(Vector3(0.0f, 4.0f, 0.0f));
  Step();
  EXPECT_NEAR(copy->GetTransform()->LocalPosition().y, 4.0f, 1e-5f);
  engine::DestroyImmediate(target);
  copy->GetTransform()->SetLocalPosition(Vector3::Zero());
  Step();
  EXPECT_TRUE(copy->GetTransform()->LocalPosition().Equals(Vector3::Zero()));
}

}  // namespace
