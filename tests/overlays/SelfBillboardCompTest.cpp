#include "overlays/SelfBillboardComp.h"

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace {

using engine::Vector3;
using orvessa::SelfBillboardComp;

// A head-up label under a model that turns; the label keeps one fixed facing.
class SelfBillboardCompTest : public orvessa_testing::ScriptFixture {
 protected:
  SelfBillboardCompTest() {
    model_ = Make("Model");
    label_ = Make("Label", model_);
    billboard_ = label_->AddComponent<SelfBillboardComp>();
  }

  engine::Transform& Label() { return *label_->GetTransform(); }

  engine::SceneObject* model_ = nullptr;
  engine::SceneObject* label_ = nullptr;
  SelfBillboardComp* billboard_ = nullptr;
};

// Under a parent of yaw 90 the label's local yaw becomes 270 plus its own turn, once: a turn
// written by someone else afterwards stays while the parent keeps its yaw.
TEST_F(SelfBillboardCompTest, CounterTurnsTheParentsYawOnceUntilTheYawChanges) {
  billboard_->selfRot = Vector3(0.0f, 10.0f, 0.0f);
  model_->GetTransform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
  Step();
  EXPECT_NEAR(Label().LocalEulerAngles().y, 280.0f, 0.01f);
  Label().SetLocalEulerAngles(Vector3(0.0f, 5.0f, 0.0f));
  Step();
  EXPECT_NEAR(Label().LocalEulerAngles().y, 5.0f, 0.01f) << "rewritten though the yaw held";
  model_->GetTransform()->SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
  Step();
  EXPECT_NEAR(Label().LocalEulerAngles().y, 190.0f, 0.01f);
}

// Under a parent of yaw 0 from the start the remembered turn (0) already matches: the label's
// own turn is left alone.
TEST_F(SelfBillboardCompTest, UnderAnUnturnedParentItsOwnTurnIsLeftAlone) {
  Label().SetLocalEulerAngles(Vector3(0.0f, 33.0f, 0.0f));
  Step();
  EXPECT_NEAR(Label().LocalEulerAngles().y, 33.0f, 0.01f);
}

// A new offset from the scripts moves the label on the next frame though the yaw held.
TEST_F(SelfBillboardCompTest, SetPosMovesTheLabelOnTheNextFrame) {
  Step();
  Run("Label:GetComponent('SelfBillboardComp'):SetPos(Vector3.New(0, 2, 1))");
  EXPECT_TRUE(Label().LocalPosition().Equals(Vector3::Zero())) << "moved before the frame";
  Step();
  EXPECT_NEAR(Label().LocalPosition().y, 2.0f, 0.001f);
  EXPECT_NEAR(Label().LocalPosition().z, 1.0f, 0.001f);
}

// The label stays at its offset in the world whatever way the model faces, also when the
// model turns after the offset was placed.
TEST_F(SelfBillboardCompTest, TheWorldOffsetFromTheParentStaysTheOffsetWhateverItsYaw) {
  model_->GetTransform()->SetPosition(Vector3(5.0f, 0.0f, -3.0f));
  billboard_->SetPos(Vector3(0.0f, 0.0f, 1.0f));
  for (const float yaw : {90.0f, 30.0f, 200.0f}) {
    SCOPED_TRACE(yaw);
    model_->GetTransform()->SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
    Step();
    const Vector3 offset = Label().Position() - model_->GetTransform()->Position();
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
    EXPECT_NEAR(offset.z, 1.0f, 1e-4f);
  }
}

// Reset forgets the applied turn: the label is turned again under the same parent yaw.
TEST_F(SelfBillboardCompTest, ResetMakesTheSameYawApplyAgain) {
  model_->GetTransform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
  Step();
  Label().SetLocalEulerAngles(Vector3::Zero());
  Run("Label:GetComponent('SelfBillboardComp'):Reset()");
  Step();
  EXPECT_NEAR(Label().LocalEulerAngles().y, 270.0f, 0.01f);
}

TEST_F(SelfBillboardCompTest, NormalizeAngle360BringsAnglesIntoOneTurn) {
  const struct {
    float in;
    float out;
  } cases[] = {{-90.0f, 270.0f}, {450.0f, 90.0f}, {360.0f, 0.0f}, {-720.0f, 0.0f}, {45.5f, 45.5f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(SelfBillboardComp::NormalizeAngle360(c.in), c.out, 1e-4f) << c.in;
  }
  EXPECT_NEAR(Run("return SelfBillboardComp.NormalizeAngle360(-90)").at(0).AsNumber(), 270.0, 1e-4);
}

}  // namespace
