#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIPopupLayout.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::UIFollowObject;

class UIFollowObjectTest : public testing_support::PlayerFixture {
 protected:
  UIFollowObjectTest() {
    orvessa::app::RegisterSubsystems();
    element_ = SceneObject::Create("Hud");
    follower_ = element_->AddComponent<UIFollowObject>();
    world_ = SceneObject::Create("Tower");
    world_->GetTransform()->SetPosition(Vector3(10, 0, 5));
  }

  SceneObject* element_ = nullptr;
  UIFollowObject* follower_ = nullptr;
  SceneObject* world_ = nullptr;
};

TEST_F(UIFollowObjectTest, StandsAtTheFollowedPlacePlusTheOffset) {
  follower_->PulseUpdate();
  EXPECT_FALSE(follower_->IsVisibled());  // nothing to follow
  EXPECT_EQ(element_->GetTransform()->Position(), Vector3());

  follower_->targetPoint = Vector3(1, 2, 3);
  follower_->SetOffset(Vector3(0, 1, 0));
  follower_->PulseUpdate();
  EXPECT_TRUE(follower_->IsVisibled());
  EXPECT_EQ(element_->GetTransform()->Position(), Vector3(1, 3, 3));

  // A transform wins over the point, and is followed as it moves.
  follower_->target = world_->GetTransform();
  Step();
  EXPECT_EQ(element_->GetTransform()->Position(), Vector3(10, 1, 5));
  world_->GetTransform()->SetPosition(Vector3(-4, 0, 0));
  Step();
  EXPECT_EQ(element_->GetTransform()->Position(), Vector3(-4, 1, 0));

  // A destroyed target reads as none: the point again.
  engine::DestroyImmediate(world_);
  Step();
  EXPECT_EQ(element_->GetTransform()->Position(), Vector3(1, 3, 3));
}

TEST_F(UIFollowObjectTest, PopupStandsBesideItsFollowedElement) {
  SceneObject* popup = SceneObject::Create("Pop");
  auto* layout = popup->AddComponent<orvessa::UIPopupLayout>();
  layout->Refresh();  // no element: nothing
  EXPECT_EQ(popup->GetTransform()->Position(), Vector3());
  element_->GetTransform()->SetPosition(Vector3(100, 50, 2));
  layout->_followNode = follower_;
  layout->_offsetX = -20;
  layout->_offsetY = 7;
  layout->Refresh();
  EXPECT_EQ(popup->GetTransform()->Position(), Vector3(80, 57, 2));
}

}  // namespace
