#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/KAsyncBehaviour.h"
#include "resources/cache/KAsyncManager.h"
#include "resources/cache/KBehaviour.h"

namespace orvessa_testing {
namespace {

using orvessa::KAsyncBehaviour;
using orvessa::KBehaviour;

// The framework's base components as the scripts use them, through the real bindings.
class BaseComponentsScriptTest : public ScriptFixture {
 protected:
  BaseComponentsScriptTest() { KBehaviour::ResetStatics(); }
  void TearDown() override {
    KBehaviour::ResetStatics();  // drops a script quit callback before the leak check
    ScriptFixture::TearDown();
  }
};

TEST_F(BaseComponentsScriptTest, ScriptsQueueCallsAndHearDestroyEvents) {
  auto* panel = engine::SceneObject::Create("Panel")->AddComponent<KAsyncBehaviour>();
  state_.SetGlobal("panel", lua::Value(static_cast<engine::Object*>(panel)));
  const auto results = Run(R"(
    local order = {}
    panel:AsyncCall(function() order[#order + 1] = 'a' end)
    panel:AsyncCall(function() order[#order + 1] = 'b' end)
    local before = #order
    panel.CanAsyncCall = true
    panel:AsyncCall(function() order[#order + 1] = 'c' end)
    panel.DestroyEvent:Add(function(b) destroyed = tostring(b) end)
    local function never() destroyed = 'removed handler' end
    KBehaviour.StaticDestroyEvent:Add(never)
    local removed = KBehaviour.StaticDestroyEvent:Remove(never)
    panel.TimeScale = 0.5
    return before, table.concat(order), panel.TimeScale, panel.CanAsyncCall, removed,
           panel.CachedSceneObject ~= nil, KBehaviour.IsApplicationQuited
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[0].AsInteger(), 0);
  EXPECT_EQ(results[1].AsString(), "abc");
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 0.5);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_FALSE(results[6].AsBool());

  engine::DestroyImmediate(panel->GetSceneObject());
  EXPECT_EQ(Global("destroyed").AsString(), "KAsyncBehaviour: Panel");
}

TEST_F(BaseComponentsScriptTest, ScriptsSetTheQuitCallbackAndPostMainThreadCalls) {
  engine::SceneObject::Create("A")->AddComponent<KBehaviour>();
  auto* doomed = engine::SceneObject::Create("B")->AddComponent<KBehaviour>();
  state_.SetGlobal("doomed", lua::Value(static_cast<engine::Object*>(doomed)));
  const auto results = Run(R"(
    quitCalls = 0
    local function onQuit() quitCalls = quitCalls + 1 end
    KBehaviour.ApplicationQuitEvent = onQuit
    local manager = KAsyncManager.Instance
    manager:AddMainThreadCallback(function() posted = true end)
    doomed:DeleteSelf()
    return KBehaviour.ApplicationQuitEvent == onQuit, posted == nil
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  Step();
  EXPECT_TRUE(Global("posted").AsBool());

  Player().NotifyQuit();
  // Two components remain: "A" and the manager ("B" deleted itself).
  EXPECT_EQ(Global("quitCalls").AsInteger(), 2);
  EXPECT_TRUE(Run("return KAsyncManager.Instance == nil")[0].AsBool());
}

}  // namespace
}  // namespace orvessa_testing
