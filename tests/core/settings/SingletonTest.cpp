/*
 * Checks when three singleton bases create or adopt their instance and how long it lasts. The
 * component form never creates one: the first component to wake becomes the instance, and after
 * its destruction the place stays open until another one wakes. The two plain forms build their
 * object on the first call of Instance and return the same one afterwards. Construction counters
 * make an unwanted extra object visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "core/settings/Singleton.h"
#include "core/settings/UtilsSingleton.h"
#include "platform/engine/core/SceneObject.h"
#include "support/PlayerFixture.h"

namespace {

// A manager with a wake step of its own, which runs after the base step.
class TestManager : public orvessa::ComponentSingleton<TestManager> {
  ENGINE_COMPONENT(TestManager)

 public:
  // The count runs on across the tests of this process, so compare differences, not absolute
  // numbers.
  static int& Created() {
    static int count = 0;
    return count;
  }
  TestManager() { ++Created(); }
  bool wasInstanceAtWake = false;

 protected:
  void OnWake() override {
    // The base step claims the instance and has to run first. With the two lines swapped, even the
    // first manager would record false.
    ComponentSingleton<TestManager>::OnWake();
    wasInstanceAtWake = Instance() == this;
  }
};

const engine::TypeInfo& TestManager::StaticType() {
  static const engine::TypeInfo type("SingletonTestManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TestManager>(); });
  return type;
}

class SingletonComponent : public testing_support::PlayerFixture {
 protected:
  TestManager* AddManager(const std::string& name, bool active = true) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    // The state must be set before the component is added, because a component added to an active
    // object wakes at once.
    object->SetActive(active);
    return object->AddComponent<TestManager>();
  }
};

TEST_F(SingletonComponent, NoneBeforeAnyWakeAndNothingCreated) {
  const int created = TestManager::Created();
  EXPECT_EQ(TestManager::Instance(), nullptr);
  EXPECT_EQ(TestManager::Created(), created);
  // Waking waits for the object to become active.
  TestManager* manager = AddManager("sleeping", false);
  EXPECT_EQ(TestManager::Instance(), nullptr);
  manager->GetSceneObject()->SetActive(true);
  EXPECT_EQ(TestManager::Instance(), manager);
  EXPECT_TRUE(manager->wasInstanceAtWake);
}

TEST_F(SingletonComponent, FirstToWakeStaysAndTheSecondIsIgnored) {
  TestManager* first = AddManager("first");
  TestManager* second = AddManager("second");
  EXPECT_EQ(TestManager::Instance(), first);
  EXPECT_FALSE(second->wasInstanceAtWake);
  // Destruction is deferred to the end of a frame, so one has to pass before the second manager's
  // survival means anything.
  StepFrames(1);
  const engine::Ref<TestManager> secondRef(second);
  EXPECT_TRUE(secondRef);  // not destroyed by the base
  EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonComponent, DestroyedInstanceReadsNoneUntilTheNextWake) {
  TestManager* first = AddManager("first");
  TestManager* idle = AddManager("idle");
  Player().Objects().Destroy(first->GetSceneObject());
  EXPECT_EQ(TestManager::Instance(), first);  // deferred: usable until the destroy phase
  StepFrames(1);
  EXPECT_EQ(TestManager::Instance(), nullptr);
  // A copy that woke earlier does not take over; the next one to wake does.
  EXPECT_FALSE(idle->wasInstanceAtWake);
  // Waking is the only moment to claim the free place. The idle manager woke while first held it,
  // so it stays passed over.
  TestManager* next = AddManager("next");
  EXPECT_EQ(TestManager::Instance(), next);
  EXPECT_TRUE(next->wasInstanceAtWake);
}

struct Counted : orvessa::Singleton<Counted> {
  static int& Constructions() {
    static int count = 0;
    return count;
  }
  Counted() { ++Constructions(); }
  int value = 0;
};

TEST(SingletonPlain, CreatedOnceOnFirstAccess) {
  // Zero holds because nothing else here touches Counted before this test.
  EXPECT_EQ(Counted::Constructions(), 0);
  Counted* first = Counted::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Counted::Constructions(), 1);
  first->value = 42;
  EXPECT_EQ(Counted::Instance(), first);
  EXPECT_EQ(Counted::Instance()->value, 42);
  EXPECT_EQ(Counted::Constructions(), 1);
}

// Same counter on the other Singleton template, which has to keep the same promise of one lazy
// construction.
struct FrameworkCounted : Corvane::Utils::Singleton<FrameworkCounted> {
  static int& Constructions() {
    static int count = 0;
    return count;
  }
  FrameworkCounted() { ++Constructions(); }
};

TEST(SingletonFramework, CreatedOnceOnFirstAccess) {
  EXPECT_EQ(FrameworkCounted::Constructions(), 0);
  FrameworkCounted* first = FrameworkCounted::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FrameworkCounted::Instance(), first);
  EXPECT_EQ(FrameworkCounted::Constructions(), 1);
}

}  // namespace
