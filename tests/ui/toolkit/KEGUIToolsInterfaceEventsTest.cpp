#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTypes.h"
#include "ui/components/GuideButtonDisable.h"
#include "ui/components/HeroMasteryLoopPage.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/components/PageScrollView.h"
#include "ui/components/SripteInteractHelper.h"
#include "ui/components/UIHoldDownObject.h"
#include "ui/window/DelayClickButton.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The pages the recording carousel was told to jump to, as "<page>:<move>".
std::vector<std::string>& Jumps() {
  static std::vector<std::string> jumps;
  return jumps;
}

class RecordingCarousel : public orvessa::HeroMasteryLoopPage {
 public:
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo type("RecordingCarousel",
                                       &orvessa::HeroMasteryLoopPage::StaticType(),
                                       [] { return std::make_unique<RecordingCarousel>(); });
    return type;
  }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  void JumpToPage(int index, bool move) override {
    Jumps().push_back(std::to_string(index) + ":" + (move ? "true" : "false"));
  }
};

// Window scripts attach their handlers in a real state; every handler call is written into
// the script's list `heard` as "<handler>(<arguments>)", and the complaint channels into `said`.
class KEGUIToolsInterfaceEvents : public ScriptFixture {
 protected:
  KEGUIToolsInterfaceEvents() {
    engine::ui::RegisterUiTypes();
    Jumps().clear();
    Run(R"(
      said, heard = {}, {}
      function printd(text) said[#said + 1] = 'printd:' .. text end
      function warning(text) said[#said + 1] = 'warning:' .. text end
      local function show(v)
        if type(v) == 'userdata' then return v.SceneObject and v.SceneObject.Name or v.Name end
        if type(v) == 'table' then return v.name or ('{' .. table.concat(v, ',') .. '}') end
        return tostring(v)
      end
      -- A handler that records its name and its arguments.
      function handler(name)
        return function(...)
          local parts = {}
          for i = 1, select('#', ...) do parts[i] = show((select(i, ...))) end
          heard[#heard + 1] = name .. '(' .. table.concat(parts, ',') .. ')'
        end
      end
      win = { name = 'win' }
    )");
  }

  void TearDown() override {
    // Objects a test destroyed itself are gone already.
    for (const engine::Ref<SceneObject>& object : made_) {
      if (object) engine::DestroyImmediate(object.Get());
    }
    ScriptFixture::TearDown();
  }

  SceneObject* Make(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    made_.emplace_back(object);
    state_.SetGlobal(name, lua::Value(object));
    return object;
  }
  engine::ui::Button* MakeButton(const std::string& name) {
    return Make(name)->AddComponent<engine::ui::Button>();
  }

  std::vector<std::string> Lines(const std::string& list) {
    std::vector<std::string> lines;
    const lua::LuaTable table = Global(list).AsTable();
    for (int64_t i = 1; i <= table.Length(); ++i) lines.push_back(table.Get(i).AsString());
    Run(list + " = {}");
    return lines;
  }
  std::vector<std::string> Heard() { return Lines("heard"); }
  std::vector<std::string> Said() { return Lines("said"); }

  std::vector<engine::Ref<SceneObject>> made_;
};

TEST_F(KEGUIToolsInterfaceEvents, AddClickAddsAHandlerOrReplacesTheRunTimeOnes) {
  struct Case {
    bool removeListener;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {false, {"f(win,Btn,1)", "f(win,Btn,1)"}},
      {true, {"f(win,Btn,1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removeListener);
    engine::ui::Button* button = MakeButton("Btn");
    int engineSide = 0;
    button->OnClick().AddListener([&engineSide] { ++engineSide; });
    const std::string remove = c.removeListener ? "true" : "false";
    Run("KEGUITools.AddClick(Btn, handler('f'), win, false, 1)"
        "KEGUITools.AddClick(Btn, handler('f'), win, " +
        remove + ", 1)");
    button->Press();
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(engineSide, c.removeListener ? 0 : 1);  // removal takes every run-time listener
    engine::DestroyImmediate(button->GetSceneObject());
  }
}

TEST_F(KEGUIToolsInterfaceEvents, OnADelayedButtonHandlersRunOnTheDelayedClick) {
  engine::ui::Button* button = MakeButton("Btn");
  auto* delayed = button->GetSceneObject()->AddComponent<orvessa::DelayClickButton>();
  button->OnClick().AddPersistentListener(
      {engine::Ref<engine::Component>(delayed), "Press", {}, engine::ListenerMode::Constant});
  Step();
  Run("KEGUITools.AddClick(Btn, handler('f'), win, false, 1)"
      "KEGUITools.AddClickOnce(Btn, handler('once'), win, 2)");
  button->Press();
  EXPECT_THAT(Heard(), IsEmpty());  // the raw press only starts the delay
  StepFrames(15);
  EXPECT_THAT(Heard(), ElementsAre("f(win,Btn,1)", "once(win,Btn,2)"));
  StepFrames(30);
  button->Press();
  StepFrames(15);
  EXPECT_THAT(Heard(), ElementsAre("f(win,Btn,1)"));  // the once handler is gone
}

TEST_F(KEGUIToolsInterfaceEvents, OnANonRepeatingButtonHandlersWaitForItsClick) {
  Step();  // a relay enabled at unscaled time 0 takes no press
  engine::ui::Button* button = MakeButton("Btn");
  auto* single = button->GetSceneObject()->AddComponent<orvessa::NoContinueClickButton>();
  Run("KEGUITools.AddClick(Btn, handler('f'), win, false, 1)");
  button->Press();  // nothing binds the press to the component here
  EXPECT_THAT(Heard(), IsEmpty());
  single->Press();
  single->Press();  // within its delay: swallowed
  EXPECT_THAT(Heard(), ElementsAre("f(win,Btn,1)"));
}

TEST_F(KEGUIToolsInterfaceEvents, OnALockedButtonTheHandlerRunsOnlyOnceTheLockIsLifted) {
  engine::ui::Button* button = MakeButton("Btn");
  auto* lock = button->GetSceneObject()->AddComponent<orvessa::GuideButtonDisable>();
  lock->DisableBtn();
  Run("KEGUITools.AddClick(Btn, handler('f'), win, false, 1)");
  button->Press();
  EXPECT_THAT(Heard(), IsEmpty());
  lock->Recover();
  button->Press();
  EXPECT_THAT(Heard(), ElementsAre("f(win,Btn,1)"));
}

TEST_F(KEGUIToolsInterfaceEvents, AReplaceRunsOnceAndThenGivesTheButtonItsEarlierHandlersBack) {
  struct Case {
    const char* replaces;
    std::vector<std::string> firstClick;
  };
  const Case cases[] = {
      {"KEGUITools.AddClickReplace(Btn, handler('new'), win, 2)", {"new(win,Btn,2)"}},
      // A second replace before the click swaps the pending handler only: the event set aside
      // stays the original one, so the first replacement never comes back.
      {"KEGUITools.AddClickReplace(Btn, handler('new1'), win, 2)"
       "KEGUITools.AddClickReplace(Btn, handler('new2'), win, 3)",
       {"new2(win,Btn,3)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replaces);
    engine::ui::Button* button = MakeButton("Btn");
    Run("KEGUITools.AddClick(Btn, handler('old'), win, false, 1)");
    Run(c.replaces);
    button->Press();
    EXPECT_EQ(Heard(), c.firstClick);
    button->Press();
    button->Press();
    EXPECT_THAT(Heard(), ElementsAre("old(win,Btn,1)", "old(win,Btn,1)"));
    EXPECT_EQ(button->OnClick().ListenerCount(), 1);
    engine::DestroyImmediate(button->GetSceneObject());
  }
}

TEST_F(KEGUIToolsInterfaceEvents, OnceHandlersRemoveOnlyThemselves) {
  MakeButton("Btn");
  Make("Tgl")->AddComponent<engine::ui::Toggle>();
  Run(R"(
    KEGUITools.AddClick(Btn, handler('keep'), win, false, 0)
    KEGUITools.AddClickOnce(Btn, handler('once'), win, 1)
    KEGUITools.AddToggleOnce(Tgl, handler('toggleOnce'), win, 2)
    local button, toggle = Btn:GetComponent('Button'), Tgl:GetComponent('Toggle')
    button:Press() button:Press()
    toggle.IsOn = true toggle.IsOn = false
  )");
  EXPECT_THAT(Heard(), ElementsAre("keep(win,Btn,0)", "once(win,Btn,1)", "keep(win,Btn,0)",
                                   "toggleOnce(win,Tgl,true,2)"));
}

TEST_F(KEGUIToolsInterfaceEvents, IsLastClickKnowsTheClickedObjectNotItsComponent) {
  MakeButton("Btn");
  Make("Tgl")->AddComponent<engine::ui::Toggle>();
  Run(R"(
    KEGUITools.AddClick(Btn, function()
      heard[#heard + 1] = tostring(KEGUITools.IsLastClick(Btn)) .. ','
          .. tostring(KEGUITools.IsLastClick(Btn:GetComponent('Button')))
    end, win, false, nil)
    KEGUITools.AddToggleClick(Tgl, function() end, win)  -- the flag and extra left out
    Btn:GetComponent('Button'):Press()
    heard[#heard + 1] = tostring(KEGUITools.IsLastClick(Btn))
    Tgl:GetComponent('Toggle').IsOn = true
    heard[#heard + 1] = tostring(KEGUITools.IsLastClick(Btn)) .. ',' .. KEGUITools.lastClick.Name
  )");
  EXPECT_THAT(Heard(), ElementsAre("true,false", "true", "false,Tgl"));
}

TEST_F(KEGUIToolsInterfaceEvents, ValueEventsPassTheirValuesBetweenTheControlAndTheExtra) {
  auto* slider = Make("Sld")->AddComponent<engine::ui::Slider>();
  auto* dropdown = Make("Drop")->AddComponent<engine::ui::Dropdown>();
  dropdown->SetOptions({"a", "b", "c"});
  auto* input = Make("Input")->AddComponent<engine::ui::InputField>();
  Run(R"(
    KEGUITools.AddSliderChange(Sld, handler('slider'), win, false, {7, 8})
    KEGUITools.AddDropDownValueChange(Drop, handler('dropdown'), win, false)
    KEGUITools.AddInputFieldValueChange(Input, handler('input'), win, false)
    KEGUITools.AddInputFieldEndEdit(Input, handler('endEdit'), win, false)
  )");
  slider->SetValue(0.5f);
  dropdown->SetValue(2);
  input->SetText("hi");
  input->ActivateInputField();
  input->DeactivateInputField();
  EXPECT_THAT(Heard(), ElementsAre("slider(win,Sld,0.5,{7,8})", "dropdown(win,2)", "input(win,hi)",
                                   "endEdit(win)"));
}

TEST_F(KEGUIToolsInterfaceEvents, PagedViewsCountPagesFromOneForTheScripts) {
  SceneObject* pages = Make("Pages");
  auto* view = pages->AddComponent<orvessa::PageScrollView>();
  pages->AddComponent<RecordingCarousel>();
  Run(R"(
    KEGUITools.AddPageViewValueChange(Pages.Transform, handler('changed'), win, 'x')
    KEGUITools.AddPageRenderingChange(Pages.Transform, handler('rendered'), win, 'y')
    KEGUITools.SetMasteryPageChange(Pages.Transform, 1, true)
    KEGUITools.SetMasteryPageChange(Pages.Transform, 3, false)
  )");
  view->onPageChanged(0, pages->GetTransform());
  view->onNewPageRendering(2, pages->GetTransform());
  EXPECT_THAT(Heard(), ElementsAre("changed(win,1,Pages,x)", "rendered(win,3,Pages,y)"));
  EXPECT_THAT(Jumps(), ElementsAre("0:true", "2:false"));
  // Objects without the components: nothing, and no complaint.
  Make("Plain");
  Run("KEGUITools.AddPageViewValueChange(Plain, handler('no'), win, nil)"
      "KEGUITools.SetMasteryPageChange(Plain, 1, true)");
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(KEGUIToolsInterfaceEvents, SceneSpritesRaiseTheirTapForEveryHandler) {
  Make("Sprite")->AddComponent<orvessa::SripteInteractHelper>();
  Run(R"(
    KEGUITools.AddSripteClick(Sprite.Transform, handler('a'), win, 1)
    KEGUITools.AddSripteClick(Sprite.Transform, handler('b'), win, 2)
    KEGUITools.CallSripteClick(Sprite.Transform)
  )");
  EXPECT_THAT(Heard(), ElementsAre("a(win,1)", "b(win,2)"));
}

TEST_F(KEGUIToolsInterfaceEvents, BadArgumentsAreComplaintsThatAttachNothing) {
  MakeButton("Btn");
  Make("Plain");
  struct Case {
    const char* call;
    const char* said;
  };
  const Case cases[] = {
      {"KEGUITools.AddClick(nil, handler('f'), win, false, nil)",
       "printd:!Input param1[button] is null."},
      {"KEGUITools.AddClick(Plain, handler('f'), win, false, nil)",
       "printd:!Input param1[button] is null."},
      {"KEGUITools.AddClick(Btn, nil, win, false, nil)", "printd:!Input param2[func] is null."},
      {"KEGUITools.AddClickReplace(Btn, nil, win, nil)", "printd:!Input param2[func] is null."},
      {"KEGUITools.AddToggleClick(Plain, handler('f'), win, false, nil)",
       "printd:!Input param1[toggle] is null."},
      {"KEGUITools.AddSliderChange(Plain, handler('f'), win, false, nil)",
       "printd:!Input param1[slider] is null."},
      {"KEGUITools.AddSripteClick(nil, handler('f'), win, nil)",
       "printd:!Input param1[Transform] is null."},
      {"KEGUITools.AddSripteClick(Plain, nil, win, nil)", "printd:!Input param2[func] is null."},
      {"KEGUITools.AddSripteClick(Plain, handler('f'), win, nil)",
       "printd:!Input param3[SripteInteractHelper] is null."},
      {"KEGUITools.SetButtonNoClick(Plain, false)",
       "warning:SetButtonNoClick faild,Not found Button, Plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Run(c.call);
    EXPECT_THAT(Said(), ElementsAre(c.said));
  }
  // The button's click after all of them reaches nothing: the replace did not set its event aside.
  Run("Btn:GetComponent('Button'):Press()");
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(KEGUIToolsInterfaceEvents, AFailingHandlerIsReportedAndStaysAttached) {
  engine::ui::Button* button = MakeButton("Btn");
  Run("KEGUITools.AddClick(Btn, function() heard[#heard + 1] = 'ran' error('broken') end,"
      " win, false, nil)");
  button->Press();
  button->Press();
  EXPECT_THAT(Heard(), ElementsAre("ran", "ran"));
  EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(KEGUIToolsInterfaceEvents, ALongPressRaisesAfterStartPlusIntervalThenEveryInterval) {
  engine::ui::Button* button = MakeButton("Btn");
  int engineSide = 0;
  Run("KEGUITools.AddLongPressed(Btn, 0.3, 0.1, handler('hold'), win, 5)");
  auto* hold = button->GetSceneObject()->GetComponent<orvessa::UIHoldDownObject>();
  ASSERT_NE(hold, nullptr);
  EXPECT_FLOAT_EQ(hold->_startTime, 0.3f);
  hold->_onLongpress.AddListener([&engineSide] { ++engineSide; });
  // A second call takes the run-time listeners of the first away, engine ones included.
  Run("KEGUITools.AddLongPressed(Btn, 0.3, 0.1, handler('hold'), win, 5)");
  engine::ui::PointerEventData pointer;
  hold->OnPointerDown(pointer);
  StepFrames(20);  // 0.4 s: exactly the first wait, not more
  EXPECT_THAT(Heard(), IsEmpty());
  StepFrames(1);
  EXPECT_THAT(Heard(), ElementsAre("hold(win,Btn,5)"));
  StepFrames(11);  // more than 0.1 s after the raise
  EXPECT_EQ(Heard().size(), 1u);
  hold->OnPointerUp(pointer);
  StepFrames(50);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(engineSide, 0);
  Run("KEGUITools.AddLongPressed(nil, 1, 1, handler('no'), win, nil)");
  EXPECT_TRUE(log_.Contains("!Input param1[button] is null."));
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(KEGUIToolsInterfaceEvents, ASliderTweensToItsTargetAndCallsBackAtTheEnd) {
  auto* slider = Make("Sld")->AddComponent<engine::ui::Slider>();
  slider->SetMaxValue(10.0f);
  Run("KEGUITools.AddSliderChange(Sld, function(self, s, v) heard[#heard + 1] = tostring(v) end, "
      "win,"
      " false, nil)"
      "KEGUITools.SetSliderValueChangeWithFinishCB(Sld, 4, 0.2, true, handler('done'))");
  StepFrames(20);
  EXPECT_FLOAT_EQ(slider->GetValue(), 4.0f);
  const std::vector<std::string> heard = Heard();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "done()");
  for (size_t i = 0; i + 1 < heard.size(); ++i) {
    SCOPED_TRACE(heard[i]);
    const double value = std::stod(heard[i]);
    EXPECT_EQ(value, std::round(value));  // snapping rounds every value
  }
}

TEST_F(KEGUIToolsInterfaceEvents, AScrollViewPassesItsPositionAndTheContentsPlace) {
  Make("View");
  Run(R"(
    local view = View
    view:AddComponent('RectTransform').SizeDelta = Vector2.New(100, 100)
    local scroll = view:AddComponent('ScrollRect')
    local list = SceneObject.New('List')
    list.Transform:SetParent(view.Transform, false)
    local rect = list:AddComponent('RectTransform')
    rect.SizeDelta = Vector2.New(100, 300)
    scroll.Content = rect
    KEGUITools.AddScrowViewChange(view, function(self, s, x, y, args, at)
      heard[#heard + 1] = string.format('%s,%s,%.2f,%.2f,%s,%.0f', self.name, s.SceneObject.Name,
                                        x, y, args[1], at.y)
    end, win, false, {'extra'})
    scroll.VerticalNormalizedPosition = 0.25
  )");
  const std::vector<std::string> heard = Heard();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_THAT(heard[0], ::testing::StartsWith("win,View,0.00,0.25,extra,"));
}

TEST_F(KEGUIToolsInterfaceEvents, ControlSettersChangeTheControlOrSayWhyNot) {
  auto* dropdown = Make("Drop")->AddComponent<engine::ui::Dropdown>();
  dropdown->SetOptions({"a", "b", "c"});
  SceneObject* window = Make("Win");
  SceneObject* tip = SceneObject::Create("TapTip");
  tip->GetTransform()->SetParent(window->GetTransform(), false);
  auto* tipDropdown = tip->AddComponent<engine::ui::Dropdown>();
  auto* input = Make("Input")->AddComponent<engine::ui::InputField>();
  engine::ui::Button* button = MakeButton("Btn");
  Run(R"(
    KEGUITools.AddDropDownOptions(Drop, {'x'})
    KEGUITools.SetTapTip(Win, 'tip')
    KEGUITools.SetInputFieldCharactLimit(Input, 3)
    KEGUITools.SetButtonNoClick(Btn, false)
  )");
  EXPECT_THAT(dropdown->GetOptions(), ElementsAre("x", "b", "c"));
  Run("KEGUITools.AddDropDownOptions(Drop, {'x', 'y', 'z', 'w'})");
  EXPECT_THAT(dropdown->GetOptions(), ElementsAre("x", "y", "z", "w"));
  EXPECT_THAT(tipDropdown->GetOptions(), ElementsAre("tip"));
  input->SetText("hello");
  EXPECT_EQ(input->GetText(), "hel");
  EXPECT_FALSE(button->GetInteractable());
  EXPECT_THAT(Said(), IsEmpty());
  Run("KEGUITools.SetTapTip(Btn, 'tip') KEGUITools.AddDropDownOptions(Btn, {'x'})"
      "KEGUITools.SetInputFieldCharactLimit(Btn, 1)");
  EXPECT_TRUE(log_.Contains("Not found transform[Btn] in"));
  EXPECT_THAT(Said(), ElementsAre("printd:!Input param1[inputField] is null."));
}

}  // namespace
}  // namespace orvessa_testing
