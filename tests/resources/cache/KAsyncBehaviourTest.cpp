#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/entry/AppEngine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KAsyncBehaviour.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using orvessa::KAsyncBehaviour;

constexpr const char* kNotReadyError = "[KAsyncBehaviour]超过10秒，组件还是不能CanAsyncCall!";

class KAsyncBehaviourTest : public testing_support::PlayerFixture {
 protected:
  KAsyncBehaviourTest() {
    orvessa::RegisterResourcesSubsystem();
    orvessa::AppEngine::New(SceneObject::Create("Host"), {});
  }

  // The readiness check runs in debug builds only.
  void UseDebugBuild(bool debug) {
    engine::ApplicationSettings settings;
    settings.dataPath = (Folder() / "data").string();
    settings.persistentDataPath = (Folder() / "persistent").string();
    settings.isDebugBuild = debug;
    engine::Application::Configure(settings);
  }

  static KAsyncBehaviour* NewAsync(const std::string& name) {
    return SceneObject::Create(name)->AddComponent<KAsyncBehaviour>();
  }
};

TEST_F(KAsyncBehaviourTest, CallsWaitUntilReadyAndRunInOrderThenRunAtOnce) {
  KAsyncBehaviour* behaviour = NewAsync("Window");
  std::vector<int> calls;
  for (int i = 1; i <= 3; ++i) behaviour->AsyncCall([&calls, i] { calls.push_back(i); });
  behaviour->AsyncCall(nullptr);
  behaviour->SetCanAsyncCall(false);
  EXPECT_TRUE(calls.empty());
  // A waiting call that queues another while the waiting ones run: it runs at once.
  behaviour->AsyncCall([&] { behaviour->AsyncCall([&calls] { calls.push_back(5); }); });
  behaviour->SetCanAsyncCall(true);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 5}));
  behaviour->AsyncCall([&calls] { calls.push_back(4); });
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 5, 4}));
  behaviour->SetCanAsyncCall(true);  // nothing waits: nothing runs again
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(KAsyncBehaviourTest, ADebugBuildReportsAComponentStillNotReadyTenSecondsOn) {
  struct Case {
    const char* name;
    bool debugBuild;
    int readyAfterFrames;  // -1: never
    bool reported;
  };
  const Case cases[] = {
      {"ready after 3 s", true, 150, false},
      {"never ready", true, -1, true},
      {"never ready, release build", false, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseDebugBuild(c.debugBuild);
    log_.Clear();
    KAsyncBehaviour* behaviour = NewAsync("Panel");
    behaviour->SetCanAsyncCall(false);
    for (int frame = 1; frame <= 550; ++frame) {
      Step();
      if (frame == c.readyAfterFrames) behaviour->SetCanAsyncCall(true);
    }
    const std::vector<std::string> errors = log_.Errors();
    if (c.reported) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(kNotReadyError), std::string::npos);
      EXPECT_NE(errors[0].find(" Panel"), std::string::npos);
    } else {
      EXPECT_TRUE(errors.empty());
    }
    engine::DestroyImmediate(behaviour->GetSceneObject());
  }
}

TEST_F(KAsyncBehaviourTest, GroupCallsWaitForEveryLiveComponentToBeReady) {
  KAsyncBehaviour* ready = NewAsync("Ready");
  ready->SetCanAsyncCall(true);
  KAsyncBehaviour* gone = NewAsync("Gone");
  const Ref<KAsyncBehaviour> goneRef(gone);
  engine::DestroyImmediate(gone->GetSceneObject());
  int called = 0;
  KAsyncBehaviour::AsyncCalls({goneRef, Ref<KAsyncBehaviour>(ready)}, [&called] { ++called; });
  EXPECT_EQ(called, 1);  // nothing to wait for: the first step calls back

  KAsyncBehaviour* late = NewAsync("Late");
  KAsyncBehaviour::AsyncCalls({Ref<KAsyncBehaviour>(ready), Ref<KAsyncBehaviour>(late)},
                              [&called] { ++called; });
  StepFrames(5);
  EXPECT_EQ(called, 1);
  late->SetCanAsyncCall(true);
  StepFrames(3);
  EXPECT_EQ(called, 2);
}

}  // namespace
