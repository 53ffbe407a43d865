#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/ui/UiTypes.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// A 1280 x 720 screen; the chunk builds its own canvas and event system.
class UiControlScript : public ScriptFixture {
 protected:
  UiControlScript() {
    engine::Screen::Configure({});
    engine::ui::RegisterUiTypes();
    Run(R"(
      local root = SceneObject.New('UIRoot')
      root:AddComponent('Canvas')
      Canvas.ForceUpdateCanvases()
      local holder = SceneObject.New('EventSystem')
      holder:AddComponent('EventSystem')
      holder:AddComponent('PointerInputModule').ForceModuleActive = true
      function element(name, w, h)
        local o = SceneObject.New(name)
        o.Transform:SetParent(root.Transform, false)
        o:AddComponent('RectTransform').SizeDelta = Vector2.New(w, h)
        o:AddComponent('Image')
        return o
      end
    )");
  }
  ~UiControlScript() override { engine::Screen::Reset(); }
  // The controls' listeners hold script functions: they go with the controls, before the
  // check for references left behind.
  void TearDown() override {
    Run("Object.DestroyImmediate(SceneObject.Find('UIRoot')) collectgarbage()");
    ScriptFixture::TearDown();
  }
};

TEST_F(UiControlScript, AScriptedTapClicksAButtonWhoseListenersTheScriptManages) {
  Run(R"(
    button = element('OK', 100, 60):AddComponent('Button')
    clicks, once = 0, 0
    button.OnClick:AddListener(function() clicks = clicks + 1 end)
    local id
    id = button.OnClick:AddListener(function()
      once = once + 1
      button.OnClick:RemoveListener(id)
    end)
    InputDriver.TouchBegan(0, Vector2.New(640, 360))
  )");
  Step();
  Run("InputDriver.TouchEnded(0, Vector2.New(640, 360))");
  Step();
  const auto results = Run(R"(
    button:Press()
    local saved = button.OnClick:Copy()
    button.OnClick = nil
    button:Press()
    local emptied = button.OnClick:ListenerCount()
    button.OnClick = saved
    button:Press()
    local hits = EventSystem.RaycastAll(Vector2.New(640, 360))
    return clicks, once, emptied, button.OnClick:ListenerCount(), #hits,
           hits[1].SceneObject.Name, EventSystem.Current.CurrentSelectedGameObject.Name,
           button.CurrentSelectionState
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsInteger(), 3);  // the tap, the press, the press after the swap back
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_EQ(results[3].AsInteger(), 1);
  EXPECT_EQ(results[4].AsInteger(), 1);
  EXPECT_EQ(results[5].AsString(), "OK");
  EXPECT_EQ(results[6].AsString(), "OK");
  EXPECT_EQ(results[7].AsInteger(), 1);  // highlighted: it is selected
}

TEST_F(UiControlScript, ControlValuesAndTheirEventsReachScripts) {
  const auto results = Run(R"(
    local seen = {}
    local function note(v) seen[#seen + 1] = tostring(v) end
    local toggle = element('T', 10, 10):AddComponent('Toggle')
    toggle.OnValueChanged:AddListener(note)
    toggle.IsOn = true
    local slider = element('S', 10, 10):AddComponent('Slider')
    slider.MaxValue = 4
    slider.OnValueChanged:AddListener(note)
    slider.Value = 9
    local dropdown = element('D', 10, 10):AddComponent('Dropdown')
    dropdown.OnValueChanged:AddListener(note)
    dropdown:AddOptions({'a', 'b'})
    dropdown.Value = 1
    local field = element('F', 10, 10):AddComponent('InputField')
    field.CharacterLimit = 3
    field.OnValueChanged:AddListener(note)
    field.OnEndEdit:AddListener(function(t) note('end ' .. t) end)
    field.Text = 'hello'
    field:ActivateInputField()
    field:DeactivateInputField()
    local view = element('V', 100, 100)
    local scroll = view:AddComponent('ScrollRect')
    local list = SceneObject.New('L')
    list.Transform:SetParent(view.Transform, false)
    local rect = list:AddComponent('RectTransform')
    rect.SizeDelta = Vector2.New(100, 300)
    scroll.Content = rect
    scroll.OnValueChanged:AddListener(function(v) note(string.format('%.2f', v.y)) end)
    scroll.VerticalNormalizedPosition = 0.25
    return table.concat(seen, ','), slider.Value, #dropdown.Options, field.Text,
           scroll.NormalizedPosition.y, TextMetric.Utf16Length('ab\u{1F600}')
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results[0].AsString(), "true,4.0,1,hel,end hel,0.25");
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 4.0);
  EXPECT_EQ(results[2].AsInteger(), 2);
  EXPECT_EQ(results[3].AsString(), "hel");
  EXPECT_NEAR(results[4].AsNumber(), 0.25, 1e-5);
  EXPECT_EQ(results[5].AsInteger(), 4);
}

TEST_F(UiControlScript, BadUseOfAnEventHandleRaises) {
  Run("click = element('B', 10, 10):AddComponent('Button').OnClick");
  EXPECT_THAT(ErrorOf("click:AddListener(42)"), HasSubstr("function expected"));
  Run("Object.DestroyImmediate(SceneObject.Find('UIRoot/B'))");
  EXPECT_THAT(ErrorOf("click:Invoke()"), HasSubstr("destroyed object"));
}

}  // namespace
}  // namespace orvessa_testing
