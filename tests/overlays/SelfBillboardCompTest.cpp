#include "overlays/SelfBillboardComp.h"

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using orvessa::SelfBillboardComp;

// A head-up label under a model that turns, seen by a tilted main camera; the scripts reset the
// label the way a reused model does.
class SelfBillboardCompTest : public orvessa_testing::ScriptFixture {
 protected:
  SelfBillboardCompTest() {
    engine::SceneObject* camera = Make("MainCamera");
    camera->SetTag(engine::Camera::MainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera_ = camera->GetTransform();
    camera_->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    model_ = Make("Model");
    label_ = Make("Label", model_);
    label_->AddComponent<SelfBillboardComp>();
  }

  // The angle in degrees between the label's world rotation and the camera's.
  float OffCamera() const {
    return Quaternion::Angle(label_->GetTransform()->Rotation(), camera_->Rotation());
  }

  engine::Transform* camera_ = nullptr;
  engine::SceneObject* model_ = nullptr;
  engine::SceneObject* label_ = nullptr;
};

TEST_F(SelfBillboardCompTest, TheLabelFacesTheCameraWhateverItsParentAndTheCameraDo) {
  Step();
  EXPECT_NEAR(OffCamera(), 0.0f, 0.01f);

  model_->GetTransform()->SetEulerAngles(Vector3(0.0f, 185.0f, 0.0f));
  Step();
  EXPECT_NEAR(OffCamera(), 0.0f, 0.01f) << "the parent turned";

  camera_->SetEulerAngles(Vector3(40.0f, -20.0f, 0.0f));
  Step();
  EXPECT_NEAR(OffCamera(), 0.0f, 0.01f) << "the camera turned";
}

// Reset re-reads the parent and forgets the remembered facing: a label moved to another model,
// or turned by a reuse while neither camera nor parent moved, faces the camera again only after
// it.
TEST_F(SelfBillboardCompTest, ResetReadsTheParentAgainAndForgetsTheRememberedRotation) {
  Step();
  label_->GetTransform()->SetLocalRotation(Quaternion::Identity());
  Step();
  EXPECT_GT(OffCamera(), 10.0f) << "nothing changed that it watches, so it did not face again";
  Run("Label:GetComponent('SelfBillboardComp'):Reset()");
  Step();
  EXPECT_NEAR(OffCamera(), 0.0f, 0.01f);

  engine::SceneObject* other = Make("OtherModel");
  label_->GetTransform()->SetParent(other->GetTransform(), true);
  other->GetTransform()->SetEulerAngles(Vector3(0.0f, 145.0f, 0.0f));
  Step();
  EXPECT_GT(OffCamera(), 10.0f) << "it still watches the parent it read first";
  Run("Label:GetComponent('SelfBillboardComp'):Reset()");
  Step();
  EXPECT_NEAR(OffCamera(), 0.0f, 0.01f);
  other->GetTransform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
  Step();
  EXPECT_NEAR(OffCamera(), 0.0f, 0.01f) << "now it follows the new parent's turns";
}

// Without a main camera there is nothing to face: the label keeps the rotation it has.
TEST_F(SelfBillboardCompTest, WithoutAMainCameraTheLabelKeepsItsRotation) {
  camera_->GetSceneObject()->SetTag("Untagged");
  label_->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 10.0f, 0.0f));
  Step();
  EXPECT_NEAR(label_->GetTransform()->EulerAngles().y, 10.0f, 0.01f);
}

}  // namespace
