#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/KEGUIToolsCamera.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "ui/components/UIMTSButton.h"
#include "ui/components/UIMTSScroll.h"
#include "world/ProceduralMgr.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;

// A 1280 x 720 overlay canvas with a 200 x 100 button "Btn" in the middle and a zone "ZoneA"
// to its right; the button's script functions write into the list `heard`, and its click
// event adds "onClick".
class UIMTSButtonTest : public ScriptFixture {
 protected:
  UIMTSButtonTest() {
    engine::Screen::Configure({});
    engine::ui::RegisterUiTypes();
    root_ = SceneObject::Create("UIRoot");
    root_->AddComponent<engine::ui::Canvas>()->UpdateLayout();
    system_ = SceneObject::Create("EventSystem");
    system_->AddComponent<engine::ui::EventSystem>();
    system_->AddComponent<engine::ui::PointerInputModule>();
    SceneObject* button = Element("Btn", {0, 0}, {200, 100});
    Element("ZoneA", {300, 0}, {200, 100});
    button_ = button->AddComponent<orvessa::UIMTSButton>();
    state_.SetGlobal("btn", lua::Value(button_));
    Run(R"(
      heard = {}
      local function hear(what) return function(...)
        local parts = {what}
        for _, v in ipairs({...}) do parts[#parts + 1] = tostring(v) end
        heard[#heard + 1] = table.concat(parts, ':')
      end end
      btn._onPointerClick = hear('click')
      btn._onPointDown = hear('down')
      btn._onPointUp = hear('up')
      btn._onPointerExit = hear('exit')
      btn._onDoubleClick = hear('double')
      btn._onDragMask = hear('mask')
    )");
    button_->OnClick().AddListener([this] { Run("heard[#heard + 1] = 'onClick'"); });
  }
  void TearDown() override {
    engine::DestroyImmediate(root_);
    engine::DestroyImmediate(system_);
    Run("btn = nil heard = nil collectgarbage()");
    ScriptFixture::TearDown();
  }
  ~UIMTSButtonTest() override { engine::Screen::Reset(); }

  SceneObject* Element(const std::string& name, Vector2 offset, Vector2 size) {
    SceneObject* child = Make(name, root_);
    auto* rect = child->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    child->AddComponent<engine::ui::Image>();
    return child;
  }
  engine::InputDriver& Feed() { return Player().Inputs(); }
  void Tap(Vector2 at) {
    Feed().TouchBegan(0, at);
    Step();
    Feed().TouchEnded(0, at);
    Step();
  }
  std::string Heard() { return Run("return table.concat(heard, ' ')")[0].AsString(); }

  static constexpr Vector2 kCentre{640.0F, 360.0F};
  SceneObject* root_ = nullptr;
  SceneObject* system_ = nullptr;
  orvessa::UIMTSButton* button_ = nullptr;
};

// Two clicks 0.2 s apart are a double click: the script hears it and the click event fires,
// and no single click follows. One click is heard as a click once 0.3 s have passed.
TEST_F(UIMTSButtonTest, ClicksWithinTheWindowAreADoubleClick) {
  Tap(kCentre);
  StepFrames(8);
  Tap(kCentre);
  StepFrames(30);
  // A lifted finger leaves the button too, naming it.
  EXPECT_EQ(Heard(), "down exit:_Btn down double onClick exit:_Btn");

  Run("heard = {}");
  Tap(kCentre);
  // The click came in the second frame of the tap: 0.26 s later it still waits, 0.34 s later
  // it has been heard.
  StepFrames(12);
  EXPECT_EQ(Heard(), "down exit:_Btn");
  StepFrames(4);
  EXPECT_EQ(Heard(), "down exit:_Btn click");
}

// A pressed finger leaving the button gives the names under it, each after "_".
TEST_F(UIMTSButtonTest, LeavingTheButtonNamesWhatLiesUnderThePointer) {
  Feed().TouchBegan(0, kCentre);
  Step();
  Feed().TouchMoved(0, {kCentre.x + 300.0f, kCentre.y});
  Step();
  EXPECT_EQ(Heard(), "down exit:_ZoneA");
}

// The drag mask stays on while the pointer is over a named zone and reports leaving them.
// Names come from the first table only.
TEST_F(UIMTSButtonTest, TheDragMaskReportsLeavingTheZones) {
  Run("btn:SetDragMask(true, {'ZoneA'}) btn:SetDragMask(true, {'Other'})");
  EXPECT_EQ(Run("return btn.rtsNames[1], #btn.rtsNames")[0].AsString(), "ZoneA");
  Feed().TouchBegan(0, {kCentre.x + 300.0f, kCentre.y});
  StepFrames(3);
  EXPECT_TRUE(button_->bDragMask);
  EXPECT_EQ(Heard(), "");
  Feed().TouchMoved(0, {kCentre.x + 500.0f, kCentre.y});
  Step();
  EXPECT_EQ(Heard(), "mask:true");
  EXPECT_FALSE(button_->bDragMask);
}

// A screen-edge scroller beside the button: zones "EdgeR" on the right edge and "EdgeT" on the
// top edge, over a camera rig whose pivot starts at the origin, with the scene's dispatcher.
class UIMTSScrollTest : public UIMTSButtonTest {
 protected:
  UIMTSScrollTest() {
    Element("EdgeR", {620, 0}, {40, 720});
    Element("EdgeT", {0, 340}, {1280, 40});
    made_.push_back(toolkit_camera_test::MakePivotRig());
    SceneObject* input = toolkit_camera_test::MakeInputDispatcher();
    made_.push_back(input);
    SceneObject* world = SceneObject::Create("World");
    made_.push_back(world);
    world->AddComponent<orvessa::SightManager>();
    world->AddComponent<orvessa::ProceduralMgr>();
    scroll_ = root_->AddComponent<orvessa::UIMTSScroll>();
    state_.SetGlobal("scroll", lua::Value(scroll_));
    Run("ends = 0 scroll._endCallback = function() ends = ends + 1 end");
    Step();
  }
  ~UIMTSScrollTest() override {
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
    engine::Application::Reset();
  }
  void TearDown() override {
    for (SceneObject* object : made_) engine::DestroyImmediate(object);
    Run("scroll = nil");
    UIMTSButtonTest::TearDown();
  }

  std::vector<SceneObject*> made_;
  orvessa::UIMTSScroll* scroll_ = nullptr;
};

// A finger held over a named zone for ten frames steps the pivot one unit a frame from the
// screen centre towards it (at most; a move still running drops the next request); over other
// zones or none the camera stays. The names come from the first table only.
TEST_F(UIMTSScrollTest, AFingerOverANamedZoneScrollsTheCameraTowardsIt) {
  struct Case {
    Vector2 at;
    float dx;
    float dz;
  };
  const Case cases[] = {{{1270, 360}, 1, 0}, {{640, 710}, 0, 1}, {{640, 360}, 0, 0}};
  Run("scroll:SetScrollScreenUINames({'EdgeR', 'EdgeT'}) scroll:SetScrollScreenUINames({'Btn'})");
  EXPECT_EQ(scroll_->rtsNames, (std::vector<std::string>{"EdgeR", "EdgeT"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    const engine::Vector3 start = orvessa::KEGUIToolsCamera::GetCameraPos();
    Feed().TouchBegan(0, c.at);
    StepFrames(10);
    // Back to the centre before lifting: the mouse stays where the finger was last.
    Feed().TouchMoved(0, kCentre);
    Step();
    Feed().TouchEnded(0, kCentre);
    StepFrames(2);
    const engine::Vector3 moved = orvessa::KEGUIToolsCamera::GetCameraPos() - start;
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    if (c.dx == 0.0f && c.dz == 0.0f) {
      EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
      EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
      continue;
    }
    const float along = c.dx * moved.x + c.dz * moved.z;
    EXPECT_GE(along, 5.0f);
    EXPECT_LE(along, 10.0f);
    EXPECT_NEAR(c.dz * moved.x + c.dx * moved.z, 0.0f, 1e-3f);
  }
}

// The scripts hear of a lifted finger every frame while it holds, on phones only.
TEST_F(UIMTSScrollTest, ALiftedFingerIsReportedEveryFrameOnPhones) {
  StepFrames(3);
  EXPECT_EQ(Run("return ends")[0].AsInteger(), 0);
  engine::ApplicationSettings phone;
  phone.platform = engine::PlatformKind::Android;
  engine::Application::Configure(phone);
  StepFrames(3);
  EXPECT_EQ(Run("return ends")[0].AsInteger(), 3);
  Feed().TouchBegan(0, kCentre);
  StepFrames(3);
  EXPECT_EQ(Run("return ends")[0].AsInteger(), 3);
}

}  // namespace
}  // namespace orvessa_testing
