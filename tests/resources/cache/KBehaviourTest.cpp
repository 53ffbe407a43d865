/*
 * Checks how a KBehaviour is destroyed, how it deletes itself or its object, and what the quit
 * notice does to it. The tests build real scene objects under the player fixture and move time
 * with Step and StepFrames, because Destroy and Delete take effect as frames run while
 * DestroyImmediate acts within the call. The shared destroy event and the quit callback are
 * static, so the fixture resets them before and after each test to keep one test's handlers out of
 * the next.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KBehaviour.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using orvessa::KBehaviour;
using orvessa::KBehaviourEvent;

// A derived component as the framework's own are: it reacts to its destruction through the
// base's destroy step and reports what it saw.
class Tower : public KBehaviour {
  ENGINE_COMPONENT(Tower)

 public:
  bool SawDestroyed() const { return IsDestroyed; }
};

// The local static is built on the first call and keeps one address from then on. It links Tower
// to KBehaviour's type, and the lambda is the factory for new instances.
const engine::TypeInfo& Tower::StaticType() {
  static const engine::TypeInfo type("Tower", &KBehaviour::StaticType(),
                                     [] { return std::make_unique<Tower>(); });
  return type;
}

class KBehaviourTest : public testing_support::PlayerFixture {
 protected:
  KBehaviourTest() {
    orvessa::RegisterResourcesSubsystem();
    KBehaviour::ResetStatics();
  }
  ~KBehaviourTest() override { KBehaviour::ResetStatics(); }

  static KBehaviour* NewBehaviour(const std::string& name) {
    return SceneObject::Create(name)->AddComponent<KBehaviour>();
  }
};

TEST_F(KBehaviourTest, DestroyRaisesTheOwnEventThenTheSharedOneWithTheComponent) {
  KBehaviour* behaviour = NewBehaviour("Keep");
  std::vector<std::string> calls;
  // The handlers are named because Remove needs the handler that was added; the second Remove of
  // the same one finds nothing and returns false.
  const KBehaviourEvent::Handler own(
      [&](KBehaviour* b) { calls.push_back("own:" + b->GetName()); });
  const KBehaviourEvent::Handler shared(
      [&](KBehaviour* b) { calls.push_back("shared:" + b->GetName()); });
  const KBehaviourEvent::Handler removed([&](KBehaviour*) { calls.push_back("removed"); });
  behaviour->DestroyEvent->Add(own);
  behaviour->DestroyEvent->Add(removed);
  EXPECT_TRUE(behaviour->DestroyEvent->Remove(removed));
  EXPECT_FALSE(behaviour->DestroyEvent->Remove(removed));
  KBehaviour::StaticDestroyEvent->Add(shared);

  engine::Destroy(behaviour->GetSceneObject());
  EXPECT_TRUE(calls.empty());  // a deferred destroy lands at the end of the frame
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"own:Keep", "shared:Keep"}));
  // The event is static and this handler captures the local vector by reference, so it is taken
  // off before the vector goes.
  KBehaviour::StaticDestroyEvent->Remove(shared);
}

TEST_F(KBehaviourTest, CachesItsObjectAndTransformAndMarksItselfDestroyed) {
  SceneObject* object = SceneObject::Create("Tower");
  Tower* tower = object->AddComponent<Tower>();
  EXPECT_EQ(tower->CachedSceneObject(), object);
  EXPECT_EQ(tower->CachedTransform(), object->GetTransform());
  EXPECT_FLOAT_EQ(tower->TimeScale(), 1.0f);
  bool sawDestroyed = false;
  tower->DestroyEvent->Add(KBehaviourEvent::Handler(
      [&](KBehaviour* b) { sawDestroyed = static_cast<Tower*>(b)->SawDestroyed(); }));
  // The handler runs inside this call, so the result can be read without a Step. It sees the
  // destroyed flag already set, and the owning object survives.
  engine::DestroyImmediate(tower);
  EXPECT_TRUE(sawDestroyed);
  EXPECT_TRUE(object->IsAlive());
}

TEST_F(KBehaviourTest, DeleteDestroysTheObjectAfterItsDelayAndDeleteSelfOnlyTheComponent) {
  const Ref<SceneObject> delayed(NewBehaviour("Delayed")->GetSceneObject());
  delayed->GetComponent<KBehaviour>()->Delete(2.0f);
  const Ref<SceneObject> now(NewBehaviour("Now")->GetSceneObject());
  now->GetComponent<KBehaviour>()->Delete();
  SceneObject* stays = SceneObject::Create("Stays");
  const Ref<KBehaviour> self(stays->AddComponent<KBehaviour>());
  self->DeleteSelfComponent();

  Step();
  EXPECT_FALSE(now);
  EXPECT_FALSE(self);
  EXPECT_TRUE(stays->IsAlive());
  StepFrames(90);  // 1.82 s in all
  EXPECT_TRUE(delayed);
  // At 0.02 s a frame, the first 91 frames stop short of the 2 s delay; ten more make 2.02 s.
  StepFrames(10);
  EXPECT_FALSE(delayed);
}

TEST_F(KBehaviourTest, TheQuitNoticeIsAnnouncedOnceAndCallsTheQuitCallbackPerComponent) {
  KBehaviour* first = NewBehaviour("First");
  NewBehaviour("Second");
  int quitCalls = 0;
  KBehaviour::ApplicationQuitEvent = [&quitCalls] { ++quitCalls; };
  EXPECT_FALSE(KBehaviour::IsApplicationQuited());

  Player().NotifyQuit();
  EXPECT_TRUE(KBehaviour::IsApplicationQuited());
  EXPECT_EQ(quitCalls, 2);
  EXPECT_EQ(log_.CountContaining("the application is quitting"), 1);

  // While quitting, Delete leaves the object alone.
  const Ref<SceneObject> object(first->GetSceneObject());
  first->Delete(2.0f);
  first->Delete();
  // 150 frames are 3 s, well past the 2 s delay, so a Delete that was merely postponed would show
  // here.
  StepFrames(150);
  EXPECT_TRUE(object);
}

}  // namespace
