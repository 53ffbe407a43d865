#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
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
  EXPECT_EQ(Heard(), "down down double onClick");

  Run("heard = {}");
  Tap(kCentre);
  // The click came in the second frame of the tap; 0.3 s are 15 frames.
  StepFrames(12);
  EXPECT_EQ(Heard(), "down");
  StepFrames(3);
  EXPECT_EQ(Heard(), "down click");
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

}  // namespace
}  // namespace orvessa_testing
