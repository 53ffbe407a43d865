#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonMgr.h"
#include "camera/CameraMoveXY.h"
#include "camera/DispatcherScene.h"
#include "camera/SceneManager.h"
#include "core/settings/AppDefine.h"
#include "marches/TroopsMgr.h"
#include "overlays/FogInfoType.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/time/Time.h"
#include "support/ScopedSettings.h"
#include "world/ElementTag.h"

namespace {

using engine::Vector3;

class SceneTaps : public dispatcher_test::DispatcherFixture {
 protected:
  ~SceneTaps() override {
    orvessa::DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = false;
    orvessa::FogMgr::ResetStatics();
  }

  // The scene with its script and one registered handler "h".
  void Make(const std::string& sceneFields = R"("noTapAfterSwipe": false)") {
    MakeScene(sceneFields);
    BindSceneScript();
    handler_ = MakeHandler("h");
    dispatcher_->AddUserHandler(handler_);
    Step();
  }
  void TapAt(const Vector3& world) {
    Play({{0, "touch-began 0 " + At(world)}, {1, "touch-ended 0 " + At(world)}});
  }
  // A fog manager switched on, over a map whose cells are all fogged: its start applies the
  // default kind (every cell open), so a cell-list load of kind Unlocked with no cell fogs all.
  void FogOver() {
    engine::SceneObject* fog = engine::SceneObject::Create("Fog");
    fog->AddComponent<orvessa::FogMgr>();
    orvessa::FogMgr::EnableFog(true);
    Step();
    orvessa::FogMgr::FogFromServer(static_cast<int32_t>(orvessa::FogInfoType::Unlocked),
                                   lua::LuaTable());
  }

  dispatcher_test::RecordingHandler* handler_ = nullptr;
};

// What a tap reaches, by where it lands and what stands there.
TEST_F(SceneTaps, ATapGoesToTheFogTheMapColliderOrTheScriptAndThenToEveryHandler) {
  struct Case {
    const char* name;
    Vector3 where;
    bool fogged;
    int fogLock;
    const char* script;
    const char* handlers;
  };
  const std::vector<Case> cases = {
      {"an object", {0, 2, 20}, false, 0, "OnTap:Castle", "h.OnTap(Castle)"},
      // The map collider: the grid root's frame for the tap action, world point for the script.
      {"the map", {4, 0, 6}, false, 0, "OnTapMapCollider:4,6", "h.OnTap(none)"},
      {"fog", {4, 0, 6}, true, 0, "", "h.OnTap(Fog)"},
      {"fog under a pop-up's lock", {4, 0, 6}, true, 2, "OnTapMapCollider:4,6", "h.OnTap(none)"},
  };
  for (const Case& c : cases) {
    Make();
    std::vector<Vector3> userTaps;
    dispatcher_->RegisterOnUserTap([&userTaps](const Vector3& p) { userTaps.push_back(p); });
    if (c.fogged) FogOver();
    dispatcher_->SetFogLock(c.fogLock, true);
    TapAt(c.where);
    EXPECT_EQ(SceneCalls(), c.script) << c.name;
    EXPECT_EQ(HandlerCalls(), c.handlers) << c.name;
    if (std::string(c.script).rfind("OnTapMapCollider", 0) == 0) {
      ASSERT_EQ(userTaps.size(), 1U) << c.name;
      EXPECT_NEAR(userTaps[0].x, c.where.x - 10, 0.05) << c.name;
      EXPECT_NEAR(userTaps[0].z, c.where.z - 10, 0.05) << c.name;
    } else {
      EXPECT_TRUE(userTaps.empty()) << c.name;
    }
    engine::DestroyImmediate(host_);
    if (auto* fog = engine::SceneObject::Find("Fog")) engine::DestroyImmediate(fog);
    orvessa::FogMgr::ResetStatics();
    engine::DestroyImmediate(handler_->GetSceneObject());
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(SceneTaps, WithoutAScriptATapIsLoggedAndStillReachesTheHandlers) {
  MakeScene();
  handler_ = MakeHandler("h");
  dispatcher_->AddUserHandler(handler_);
  Step();
  TapAt({0, 2, 20});
  EXPECT_TRUE(log_.Contains("OnTap Undefine:SceneManager\\Castle"));
  EXPECT_EQ(HandlerCalls(), "h.OnTap(Castle)");
}

// The guide flag and the delayed-tap filter drop a tap before it reaches anyone.
TEST_F(SceneTaps, TheGuideFlagAndTheDelayedTapFilterDropTaps) {
  Make();
  orvessa::DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = true;
  TapAt({0, 2, 20});
  EXPECT_EQ(SceneCalls(), "");
  EXPECT_EQ(HandlerCalls(), "");
  orvessa::DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = false;

  // The tap completes in a frame of 0.1 s: dropped 3 frames after its start, kept after 5.
  const float normal = engine::Time::FixedFrameDelta();
  for (const int frames : {3, 5}) {
    log_.Clear();
    Play({{0, "touch-began 0 " + At({0, 2, 20})}});
    StepFrames(frames - 2);  // Play stepped two frames past the touch
    const int landing = engine::Time::FrameCount();
    const std::string path = (Folder() / ("lift" + std::to_string(frames) + ".txt")).string();
    std::ofstream(path) << landing << " touch-ended 0 " << At({0, 2, 20}) << "\n";
    ASSERT_TRUE(Player().Inputs().LoadScript(path));
    engine::Time::SetFixedFrameDelta(0.1f);
    Step();
    engine::Time::SetFixedFrameDelta(normal);
    StepFrames(2);
    if (frames == 3) {
      EXPECT_TRUE(log_.Contains("-- igore\n"));
      EXPECT_EQ(HandlerCalls(), "");
    } else {
      EXPECT_FALSE(log_.Contains("-- igore\n"));
      EXPECT_EQ(HandlerCalls(), "h.OnTap(Castle)");
    }
  }
}

// A handler whose object is destroyed during a dispatch is not called; a failing scene script is
// reported and the handlers are still called.
TEST_F(SceneTaps, DeadHandlersAreSkippedAndScriptErrorsDoNotStopTheDispatch) {
  MakeScene();
  BindSceneScript("function M.OnTap(self, obj) error('scene script broke') end");
  dispatcher_test::RecordingHandler* first = MakeHandler("a");
  dispatcher_test::RecordingHandler* second = MakeHandler("b");
  dispatcher_test::RecordingHandler* third = MakeHandler("c");
  first->onTap = [second] { engine::DestroyImmediate(second->GetSceneObject()); };
  // One a frame: requests of one frame are applied last first.
  for (auto* h : {first, second, third}) {
    dispatcher_->AddUserHandler(h);
    Step();
  }
  TapAt({0, 2, 20});
  EXPECT_EQ(HandlerCalls(), "a.OnTap(Castle) c.OnTap(Castle)");
  ASSERT_EQ(reports_.size(), 1U);
  EXPECT_NE(reports_[0].message.find("scene script broke"), std::string::npos);
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 2);
}

// Finger downs stop the slide and reach the script only through the finger-action subscribers.
TEST_F(SceneTaps, FingerEventsReachTheScriptOnlyWithASubscriber) {
  Make();
  orvessa::CameraMoveXY* mover =
      host_->GetTransform()->Find("Main")->GetSceneObject()->GetComponent<orvessa::CameraMoveXY>();
  dispatcher_->SetMutilCast(1, true);
  mover->UpdateSlide({200, 0, 0});
  ASSERT_FALSE(mover->IsSliding());
  Play({{0, "touch-began 0 " + At({0, 2, 20})}});
  EXPECT_TRUE(mover->IsSliding());  // stopped
  EXPECT_EQ(SceneCalls(), "");
  Play({{0, "touch-ended 0 " + At({0, 2, 20})}});
  SceneCalls();
  HandlerCalls();

  // With a subscriber: a finger down on a map element's collider names the element, then the
  // finger down that found nothing of its own follows; the finger up comes after.
  engine::SceneObject* element = host_->GetTransform()->Find("Castle/Collider")->GetSceneObject();
  element->GetComponent<orvessa::ElementTag>()->SetID(9007199254740993);
  engine::SceneObject::Create("Marches")->AddComponent<orvessa::TroopsMgr>();
  Step();
  Lua(R"(
    ACTIONS = {}
    SceneManager.Instance.fingerActionEvent.Add(function(down, up)
      ACTIONS[#ACTIONS + 1] = down and ("down" .. down.Finger) or ("up" .. up.Finger)
    end))");
  Play({{0, "touch-began 0 " + At({20, 2, 20})}});
  EXPECT_EQ(SceneCalls(), "OnFingerDown:9007199254740993:3 OnFingerDownNothing");
  Play({{0, "touch-ended 0 " + At({20, 2, 20})}});
  EXPECT_NE(SceneCalls().find("OnFingerUp"), std::string::npos);
  EXPECT_EQ(Lua("return table.concat(ACTIONS, ' ')").AsString(), "down0 up0");
  // Anything else is a finger down that found nothing.
  Play({{0, "touch-began 0 " + At({4, 0, 6})}});
  EXPECT_EQ(SceneCalls(), "OnFingerDownNothing");
  Lua("ACTIONS = nil");
}

// fingerActionEvent reads as a value with Add and Remove, not as methods: subscribers hear each
// finger down and up in the order they were added until removed, a nil one is not added, and
// once the dispatcher is destroyed the event read before adds nothing and removes nothing.
TEST_F(SceneTaps, TheFingerActionEventIsAValueWithAddAndRemove) {
  Make();
  EXPECT_EQ(Lua(R"(
    ACTIONS = {}
    local event = SceneManager.Instance.fingerActionEvent
    local function Note(name)
      return function(down, up) ACTIONS[#ACTIONS + 1] = name .. (down and '-down' or '-up') end
    end
    KEPT = event.Add(Note('kept'))
    GONE = event.Add(Note('gone'))
    return type(event) .. ' ' .. tostring(KEPT > 0 and GONE > KEPT) .. ' ' .. event.Add(nil) ..
           ' ' .. tostring(SceneManager.Instance.AddFingerActionEvent) ..
           ' ' .. tostring(SceneManager.Instance.RemoveFingerActionEvent))")
                .AsString(),
            "table true 0 nil nil");
  TapAt({0, 2, 20});
  EXPECT_EQ(Lua("return table.concat(ACTIONS, ' ')").AsString(),
            "kept-down gone-down kept-up gone-up");

  Lua("ACTIONS = {} SceneManager.Instance.fingerActionEvent.Remove(GONE)");
  TapAt({0, 2, 20});
  EXPECT_EQ(Lua("return table.concat(ACTIONS, ' ')").AsString(), "kept-down kept-up");

  Lua("EVENT = SceneManager.Instance.fingerActionEvent");
  engine::DestroyImmediate(host_);
  EXPECT_EQ(Lua("EVENT.Remove(KEPT) return EVENT.Add(function() end)").AsNumber(), 0.0);
  Lua("ACTIONS, EVENT, KEPT, GONE = nil, nil, nil, nil");
}

// A subscriber that destroys the dispatcher ends the dispatcher's handling of that finger down:
// the subscribers the firing began with are still called, nothing touches the destroyed
// dispatcher, and the scene script hears nothing more from it.
TEST_F(SceneTaps, ASubscriberThatDestroysTheDispatcherEndsItsFingerHandling) {
  Make();
  Lua(R"(
    ACTIONS = {}
    local event = SceneManager.Instance.fingerActionEvent
    event.Add(function(down)
      ACTIONS[#ACTIONS + 1] = 'destroyer'
      Object.DestroyImmediate(SceneManager.Instance)
    end)
    event.Add(function(down) ACTIONS[#ACTIONS + 1] = 'later' end))");
  Play({{0, "touch-began 0 " + At({0, 2, 20})}});
  EXPECT_EQ(host_->GetComponent<orvessa::SceneManager>(), nullptr);
  EXPECT_EQ(Lua("return table.concat(ACTIONS, ' ')").AsString(), "destroyer later");
  EXPECT_EQ(SceneCalls(), "");
  Lua("ACTIONS = nil");
}

TEST_F(SceneTaps, TheScriptHearsTheLevelAndViewRelays) {
  Make();
  dispatcher_->OnLodChanged(1, 3);
  dispatcher_->OnViewPointChanged(12, -4, 2);
  dispatcher_->OnViewPointChangedC();
  EXPECT_EQ(SceneCalls(), "OnLodChanged:1>3 OnViewChange:12,-4,2 OnViewChangeL3");
  // A script without the relays is skipped silently.
  dispatcher_->SetLuaBehaviour(nullptr);
  dispatcher_->OnViewPointChanged(1, 1, 1);
  EXPECT_EQ(SceneCalls(), "");
  EXPECT_TRUE(reports_.empty());
}

TEST_F(SceneTaps, TheDiagnosticOfATapGoesToTheChatEventWhenTheInterfaceLogIsUp) {
  testing_support::ScopedValue<int32_t> uiLog(orvessa::AppDefine::UILog, 2);
  Make();
  Lua(R"(CHAT = {} Events = {Emit = function(self, name, text) CHAT[#CHAT + 1] = name .. "|" .. text end})");
  TapAt({0, 2, 20});
  const std::string chat = Lua("return CHAT[1] or ''").AsString();
  EXPECT_EQ(chat.rfind("EVT.Test.ChatMsg| start:", 0), 0U) << chat;
  EXPECT_NE(chat.find(" taps:1 max:25,cur:0"), std::string::npos) << chat;
  EXPECT_TRUE(log_.Contains("-- " + chat.substr(std::string("EVT.Test.ChatMsg|").size())));
  Lua("CHAT = nil Events = nil");
}

TEST_F(SceneTaps, MouseStatesNameTheHeldAndReleasedButtonsAndTheTouchCount) {
  Player().Inputs().SetTouchSupported(false);
  MakeScene();
  Play({{0, "mouse-down left"}});
  EXPECT_EQ(Lua("return SceneManager.Instance:GetMouseStates()").AsString(),
            "TrueFalseFalse FalseFalseFalse tcn=0");
}

}  // namespace

namespace {

// An environment reset drops the scene script and binds it again from its remembered path; the
// relays follow the new table.
TEST_F(SceneTaps, TheSceneScriptIsDroppedAndReloadedFromItsPath) {
  Make();
  dispatcher_->ClearLuaBehaviour();
  EXPECT_EQ(dispatcher_->luaBehaviour(), nullptr);
  dispatcher_->OnViewPointChangedC();
  EXPECT_EQ(SceneCalls(), "");
  dispatcher_->ReloadLuaBehaviour();
  ASSERT_NE(dispatcher_->luaBehaviour(), nullptr);
  EXPECT_EQ(dispatcher_->luaBehaviour()->LuaPath, "Behaviour/SceneLuaMgr");
  dispatcher_->OnViewPointChangedC();
  dispatcher_->OnLodChanged(0, 1);
  EXPECT_EQ(SceneCalls(), "OnViewChangeL3 OnLodChanged:0>1");

  // The map collider's height is the interaction height.
  Lua("SceneManager.Instance.RayInteractHeight = 3.5");
  EXPECT_FLOAT_EQ(dispatcher_->RayInteractHeight(), 3.5f);
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
