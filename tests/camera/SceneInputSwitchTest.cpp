#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/DispatcherScene.h"
#include "camera/MultiControlSwitch.h"
#include "camera/SceneManager.h"
#include "platform/engine/core/ObjectStore.h"
#include "support/PlayerFixture.h"

namespace {

class SceneInputSwitches : public dispatcher_test::DispatcherFixture {};
using orvessa::MultiControlFlag;
using orvessa::MultiControlSwitch;
using orvessa::SceneManager;

class MultiControlSwitchTest : public testing_support::PlayerFixture {};

// The bits are not counted: the first switch-on of a flag clears it for every caller of that
// flag, and different flags block independently.
TEST_F(MultiControlSwitchTest, FlagsShareOneBitEachAndBlockIndependently) {
  struct Step {
    bool actived;
    MultiControlFlag flag;
    bool enabledAfter;
  };
  const std::vector<Step> steps = {
      {false, MultiControlFlag::All, false},    // the toolkit switches scene input off
      {false, MultiControlFlag::All, false},    // a pop-up does the same
      {true, MultiControlFlag::All, true},      // the pop-up's switch-on clears the one bit
      {false, MultiControlFlag::AllUI, false},  // a window lock
      {true, MultiControlFlag::All, false},     // All cannot lift AllUI
      {false, MultiControlFlag::Single, false},
      {true, MultiControlFlag::AllUI, false},  // Single still holds
      {true, MultiControlFlag::None, false},   // None changes nothing
      {true, MultiControlFlag::Single, true},
  };
  engine::SceneObject* object = engine::SceneObject::Create("Governed");
  auto* governed = object->AddComponent<engine::gestures::TapRecognizer>();
  MultiControlSwitch control(governed);
  int index = 0;
  for (const Step& step : steps) {
    control.SetEnabled(step.actived, step.flag);
    EXPECT_EQ(control.IsEnabled(), step.enabledAfter) << "step " << index;
    EXPECT_EQ(governed->IsEnabled(), step.enabledAfter) << "step " << index;
    ++index;
  }
  // A switch without a component keeps its bits all the same.
  MultiControlSwitch bare;
  bare.SetEnabled(false, MultiControlFlag::AllUI);
  EXPECT_FALSE(bare.IsEnabled());
  EXPECT_EQ(bare.Value(), 4);
  engine::DestroyImmediate(object);
}

// Scripts switch the dispatcher's input; EnableSceneInput(false) and a pop-up's All share one
// bit, while the window stack's AllUI holds input off whatever All does.
TEST_F(SceneInputSwitches, ScriptsSwitchTheRecognizersThroughTheSharedBits) {
  MakeDispatcher();
  Step();
  Lua(R"(
    local d = SceneManager.Instance
    d:EnableRecognizer(false, MultiControlFlag.All)   -- scene input off
    d:EnableRecognizer(false, MultiControlFlag.All)   -- a pop-up opens
    d:EnableRecognizer(true, MultiControlFlag.All)    -- the pop-up closes
  )");
  EXPECT_TRUE(tap_->IsEnabled());
  EXPECT_TRUE(drag_->IsEnabled());
  EXPECT_TRUE(raycaster_->IsEnabled());

  Lua("SceneManager.Instance:EnableRecognizer(false, MultiControlFlag.AllUI)");
  Lua("SceneManager.Instance:EnableRecognizer(true, MultiControlFlag.All)");
  for (engine::Behaviour* component :
       std::vector<engine::Behaviour*>{tap_, drag_, pinch_, swipe_, raycaster_}) {
    EXPECT_FALSE(component->IsEnabled()) << component->TypeName();
  }
  Lua("SceneManager.Instance:EnableRecognizer(true, MultiControlFlag.AllUI)");
  EXPECT_TRUE(pinch_->IsEnabled());

  // The single switches: EnableTap governs the ray caster and the taps, EnablePinch the pinches.
  Lua("SceneManager.Instance:EnableTap(false) SceneManager.Instance:EnablePinch(false)");
  EXPECT_FALSE(tap_->IsEnabled());
  EXPECT_FALSE(raycaster_->IsEnabled());
  EXPECT_FALSE(pinch_->IsEnabled());
  EXPECT_TRUE(drag_->IsEnabled());
  Lua("SceneManager.Instance:EnableTap(true) SceneManager.Instance:EnablePinch(true)");
  EXPECT_TRUE(tap_->IsEnabled());
  EXPECT_TRUE(pinch_->IsEnabled());

  EXPECT_EQ(Lua("return #SceneManager.AllInstance").AsInteger(), 1);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(SceneInputSwitches, WithoutTheGestureLibraryTheSwitchesChangeNothing) {
  MakeDispatcher(/*withLibrary=*/false);
  Step();
  dispatcher_->EnableRecognizer(false, MultiControlFlag::All);
  dispatcher_->EnableTap(false);
  dispatcher_->EnablePinch(false);
  EXPECT_TRUE(tap_->IsEnabled());
  EXPECT_TRUE(pinch_->IsEnabled());
}

TEST_F(SceneInputSwitches, TheFogLockSetsAndClearsItsBits) {
  MakeDispatcher();
  Lua(R"(
    local d = SceneManager.Instance
    d:SetFogLock(1, true) d:SetFogLock(4, true) d:SetFogLock(1, false)
  )");
  EXPECT_EQ(dispatcher_->LockTapFog(), 4);
  Lua("SceneManager.Instance:SetFogLock(4, false)");
  EXPECT_EQ(dispatcher_->LockTapFog(), 0);
}

// Registrations and removals wait for the next tick and are applied last request first.
TEST_F(SceneInputSwitches, HandlerRequestsApplyAtTheNextTickLastFirst) {
  MakeDispatcher();
  Step();
  dispatcher_test::RecordingHandler* a = MakeHandler("a");
  dispatcher_test::RecordingHandler* b = MakeHandler("b");

  // Enabled and disabled in one frame: the removal finds nothing, then the addition applies.
  dispatcher_->AddUserHandler(a);
  dispatcher_->RemoveUserHandler(a);
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 0);
  Step();
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 1);

  // Added twice it is there twice; one removal leaves one copy.
  dispatcher_->AddUserHandler(a);
  Step();
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 2);
  dispatcher_->RemoveUserHandler(a);
  Step();
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 1);

  // A handler whose object is destroyed leaves the list; a pending addition of it is dropped.
  dispatcher_->AddUserHandler(b);
  engine::DestroyImmediate(b->GetSceneObject());
  Step();
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 1);

  // Scripts pass the handler component; anything else is refused with a warning.
  Host().SetGloabl("A", lua::Value(static_cast<engine::Object*>(a)));
  Host().SetGloabl("T", lua::Value(static_cast<engine::Object*>(tap_)));
  Lua("SceneManager.Instance:RemoveUserHandler(A) SceneManager.Instance:AddUserHandler(T)");
  Step();
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 0);
  EXPECT_TRUE(log_.Contains("SceneManager.AddUserHandler: the object is no gesture handler"));
  Lua("A = nil T = nil");
}

}  // namespace
