#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/loaders/KResourceModule.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::KResourceModule;

// The module as the component on "_ResourceModule_" that clocks the collections.
class KResourceModuleComponent : public testing_support::PlayerFixture {
 protected:
  KResourceModuleComponent() { KResourceModule::ResetStatics(); }
  ~KResourceModuleComponent() override { KResourceModule::ResetStatics(); }
};

TEST_F(KResourceModuleComponent, InstanceIsMadeOnceOnItsOwnSceneObject) {
  KResourceModule* module = KResourceModule::Instance();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetSceneObject(), engine::SceneObject::Find("_ResourceModule_"));
  EXPECT_EQ(KResourceModule::Instance(), module);
  EXPECT_EQ(log_.CountContaining("** New KResourceModule"), 1);
  // The roots were computed on the way.
  EXPECT_FALSE(KResourceModule::ProductPathWithoutFileProtocol().empty());
  EXPECT_FALSE(KResourceModule::ApplicationIsQuitting);

  engine::DestroyImmediate(module->GetSceneObject());
  EXPECT_TRUE(KResourceModule::ApplicationIsQuitting);
}

TEST_F(KResourceModuleComponent, AnExistingModuleObjectIsTakenOver) {
  engine::SceneObject* object = engine::SceneObject::Create("_ResourceModule_");
  KResourceModule* module = KResourceModule::Instance();
  EXPECT_EQ(module->GetSceneObject(), object);
  EXPECT_EQ(log_.CountContaining("** New KResourceModule"), 0);
}

TEST_F(KResourceModuleComponent, UnloadingUnusedAssetsIsDoneOnlyOnceTheEngineReportsIt) {
  KResourceModule* module = KResourceModule::Instance();
  EXPECT_TRUE(module->IsUnloadUnusedDone());
  KResourceModule::MakeCollectDirty(true);
  EXPECT_FALSE(module->IsUnloadUnusedDone());  // the late tick has not started it yet
  int frames = 0;
  while (!module->IsUnloadUnusedDone() && frames < 10) {
    Step();
    ++frames;
  }
  EXPECT_GE(frames, 2);  // started in one frame's late tick, finished on a later frame
  EXPECT_LT(frames, 10);
  EXPECT_TRUE(module->IsUnloadUnusedDone());
  Step();
  EXPECT_TRUE(module->IsUnloadUnusedDone());

  // A collection without unloading awaits nothing.
  KResourceModule::MakeCollectDirty(false);
  EXPECT_TRUE(module->IsUnloadUnusedDone());
}

// A plain collection asked for in the same frame as an unload (a window destroyed while the
// loading screen waits) keeps the unload: the waiter is answered once the engine is done.
TEST_F(KResourceModuleComponent, AnUnloadRequestSurvivesAPlainCollectionInTheSameFrame) {
  const std::vector<std::vector<bool>> frames = {
      {true, false}, {false, true}, {true, false, false}, {true, true, false}};
  for (const std::vector<bool>& requests : frames) {
    SCOPED_TRACE(::testing::PrintToString(requests));
    KResourceModule* module = KResourceModule::Instance();
    for (const bool unloadUnused : requests) KResourceModule::MakeCollectDirty(unloadUnused);
    int steps = 0;
    while (!module->IsUnloadUnusedDone() && steps < 10) {
      Step();
      ++steps;
    }
    EXPECT_TRUE(module->IsUnloadUnusedDone()) << "the unload wait never ended";
    EXPECT_LT(steps, 10);
  }
}

TEST_F(KResourceModuleComponent, LoaderLogLinesFollowTheLogLevel) {
  struct Case {
    int32_t level;
    bool request;
    bool loadTime;
  } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    log_.Clear();
    KResourceModule::LogLevel = c.level;
    KResourceModule::LogRequest("Bundle", "ui/login.bytes");
    KResourceModule::LogLoadTime("Bundle", "ui/login.bytes", 0.0F);
    EXPECT_EQ(log_.Contains("[Request] Bundle, ui/login.bytes"), c.request);
    EXPECT_EQ(log_.Contains("[Load] Bundle, ui/login.bytes, "), c.loadTime);
  }
}

}  // namespace
