#include "world/ColliderPlusTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/PlayerFixture.h"
#include "world/MapBuildingMover.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::ColliderPlusTest;

// A probe on a trigger sphere with a rigid body, as the tip circle's template carries it, and the
// answers it gives ("none" or the touching object's name).
class ColliderPlusTestTest : public testing_support::PlayerFixture {
 protected:
  ColliderPlusTest* MakeProbe(const Vector3& at) {
    SceneObject* object = SceneObject::Create("circle");
    object->GetTransform()->SetPosition(at);
    sphere_ = object->AddComponent<engine::SphereCollider>();
    sphere_->SetIsTrigger(true);
    body_ = object->AddComponent<engine::Rigidbody>();
    ColliderPlusTest* probe = object->AddComponent<ColliderPlusTest>();
    probe->_collider = engine::Ref<engine::Collider>(sphere_);
    return probe;
  }
  static SceneObject* MakeWall(const Vector3& at) {
    SceneObject* wall = SceneObject::Create("wall");
    wall->GetTransform()->SetPosition(at);
    wall->AddComponent<engine::BoxCollider>();
    return wall;
  }
  ColliderPlusTest::TestEndCall Recorder() {
    return [this](SceneObject* touched) {
      answers_.push_back(touched ? touched->GetName() : std::string("none"));
    };
  }

  engine::SphereCollider* sphere_ = nullptr;
  engine::Rigidbody* body_ = nullptr;
  std::vector<std::string> answers_;
};

using Answers = std::vector<std::string>;

// Touching nothing, the answer is none on the second fixed step; touching a collider, its
// object on the first. The collider is off before and after a test, the body at rest.
TEST_F(ColliderPlusTestTest, AnswersNoneAfterTwoStepsOrTheTouchingObject) {
  ColliderPlusTest* probe = MakeProbe({0, 0, 0});
  Step();
  EXPECT_FALSE(sphere_->IsEnabled());
  body_->SetVelocity({3, 0, 0});
  probe->StartTest(Recorder());
  EXPECT_TRUE(sphere_->IsEnabled());
  EXPECT_EQ(body_->Velocity(), Vector3());
  Step();
  EXPECT_TRUE(answers_.empty());
  Step();
  EXPECT_EQ(answers_, Answers{"none"});
  EXPECT_FALSE(sphere_->IsEnabled());
  Step();
  EXPECT_EQ(answers_.size(), 1u);

  MakeWall({0.8f, 0, 0});
  probe->StartTest(Recorder());
  Step();
  EXPECT_EQ(answers_, (Answers{"none", "wall"}));
  EXPECT_FALSE(sphere_->IsEnabled());
  StepFrames(3);
  EXPECT_EQ(answers_.size(), 2u);  // one answer per test
}

// A test started before the probe's first frame (its object has just loaded) keeps its collider
// on and still finds what it touches.
TEST_F(ColliderPlusTestTest, ATestStartedBeforeTheFirstFrameStillTouches) {
  ColliderPlusTest* probe = MakeProbe({0, 0, 0});
  probe->StartTest(Recorder());
  Step();  // its first frame: the counter starts with the next fixed step
  EXPECT_TRUE(sphere_->IsEnabled());
  MakeWall({0.8f, 0, 0});
  Step();
  EXPECT_EQ(answers_, Answers{"wall"});
}

// The answer may start the next test; ending without a test does nothing.
TEST_F(ColliderPlusTestTest, TheAnswerMayStartTheNextTest) {
  ColliderPlusTest* probe = MakeProbe({0, 0, 0});
  Step();
  probe->EndTest(nullptr);
  EXPECT_TRUE(answers_.empty());
  int restarts = 1;
  probe->StartTest([&, probe](SceneObject* touched) {
    answers_.push_back(touched ? touched->GetName() : "none");
    if (restarts-- > 0) probe->StartTest(Recorder());
  });
  StepFrames(2);
  EXPECT_EQ(answers_, Answers{"none"});
  EXPECT_TRUE(sphere_->IsEnabled());
  StepFrames(2);
  EXPECT_EQ(answers_, (Answers{"none", "none"}));
}

// DoColliderCheck finds the probe on the object or below it; without object or probe it answers
// none at once.
TEST_F(ColliderPlusTestTest, DoColliderCheckFindsTheProbeBelowTheObject) {
  SceneObject* holder = SceneObject::Create("holder");
  ColliderPlusTest* probe = MakeProbe({0, 0, 0});
  probe->GetTransform()->SetParent(holder->GetTransform());
  MakeWall({0.8f, 0, 0});
  Step();
  orvessa::MapBuildingMover::DoColliderCheck(nullptr, Recorder());
  orvessa::MapBuildingMover::DoColliderCheck(SceneObject::Create("bare"), Recorder());
  EXPECT_EQ(answers_, (Answers{"none", "none"}));
  orvessa::MapBuildingMover::DoColliderCheck(holder, Recorder());
  Step();
  EXPECT_EQ(answers_, (Answers{"none", "none", "wall"}));
}

}  // namespace
