/*
 * Checks that a marker's world rotation equals that of the camera it looks to. Each test builds a
 * unit from a JSON template, turns the unit, runs a frame with Step() and only then compares,
 * since the component does its work during the frame. Rotations are compared in world space, so
 * the parent's turn has to be cancelled out.
 */
#include "overlays/CBillboardRotation.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/HelperTemplate.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using orvessa::CBillboardRotation;

// A marker under a turned unit, facing the way a camera looks.
class CBillboardRotationTest : public orvessa_testing::ScriptFixture {
 protected:
  engine::Camera* MakeCamera(const std::string& name, const std::string& tag, Vector3 euler) {
    engine::SceneObject* object = Make(name);
    object->SetTag(tag);
    object->GetTransform()->SetEulerAngles(euler);
    return object->AddComponent<engine::Camera>();
  }
  // The unit is turned 120 degrees about y after it is built, so a marker that merely inherits its
  // parent's rotation cannot match a camera by accident. A failed build gives nullptr, which
  // callers must assert on before stepping.
  engine::Transform* MakeMarker(const std::string& root) {
    engine::SceneObject* unit = overlays_test::InstantiateRoot(root);
    if (!unit) return nullptr;
    unit->GetTransform()->SetEulerAngles(Vector3(0.0f, 120.0f, 0.0f));
    return unit->GetTransform()->Find("Marker");
  }
};

// Without a camera of its own the marker takes the main camera, and follows it as it turns;
// a camera set in the template wins over the main one.
TEST_F(CBillboardRotationTest, CopiesItsCameraOrElseTheMainCamera) {
  engine::Camera* main =
      MakeCamera("Main", engine::Camera::MainCameraTag, Vector3(50.0f, 0.0f, 0.0f));
  engine::Transform* marker = MakeMarker(R"({"name": "Unit", "children": [{"name": "Marker",
    "components": [{"type": "CBillboardRotation"}]}]})");
  ASSERT_NE(marker, nullptr);
  Step();
  EXPECT_TRUE(marker->Rotation() == main->GetTransform()->Rotation());
  // A second turn shows that the rotation is copied again on later frames, not just once.
  main->GetTransform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
  Step();
  EXPECT_TRUE(marker->Rotation() == main->GetTransform()->Rotation());
  // The camera found as a fallback is also stored in the field.
  EXPECT_EQ(marker->GetSceneObject()->GetComponent<CBillboardRotation>()->cameraLook.Get(), main);

  engine::Transform* own = MakeMarker(R"({"name": "Scout", "children": [
    {"name": "Eye", "transform": {"rotation": {"euler": [0, 270, 0]}},
     "components": [{"type": "Camera"}]},
    {"name": "Marker", "components": [{"type": "CBillboardRotation",
      "fields": {"cameraLook": {"ref": "Eye"}}}]}]})");
  ASSERT_NE(own, nullptr);
  Step();
  // Eye's 270 degrees add to the unit's 120, giving 390, a world yaw of 30.
  EXPECT_TRUE(own->Rotation() == own->GetParent()->Find("Eye")->Rotation());
  // The main camera also has yaw 30 by now, so only its pitch of 50 tells the two apart.
  EXPECT_FALSE(own->Rotation() == main->GetTransform()->Rotation());
}

// With no camera anywhere the marker keeps its turn.
TEST_F(CBillboardRotationTest, WithoutACameraTheMarkerKeepsItsTurn) {
  engine::Transform* marker = MakeMarker(R"({"name": "Unit", "children": [{"name": "Marker",
    "components": [{"type": "CBillboardRotation"}]}]})");
  ASSERT_NE(marker, nullptr);
  // This is the 120 degree turn inherited from the unit, so a reset to identity would fail too.
  const Quaternion before = marker->Rotation();
  Step();
  EXPECT_TRUE(marker->Rotation() == before);
}

}  // namespace
