#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace orvessa_testing {
namespace {

// The colour-all, no-outline, fade-all and canvas-group fade kinds as the scripts set them up
// and play them, through the real bindings.
using ColorAndFadeKindsScript = ScriptFixture;

TEST_F(ColorAndFadeKindsScript, ScriptsConfigureAndPlayTheKinds) {
  const auto results = Run(R"(
    local parent = SceneObject.New('Parent')
    local label = SceneObject.New('Label')
    label.Transform:SetParent(parent.Transform, false)
    local text = label:AddComponent('Text')
    text.Text = '<color=red>Hi</color>'
    local group = parent:AddComponent('CanvasGroup')
    local holder = SceneObject.New('Holder')
    holder:SetActive(false)
    local function Make(kind)
      local component = kind.New(holder)
      component.PlayOnStart = false
      component.Target = parent.Transform
      return component
    end
    holder:SetActive(true)

    local fadeAll = Make(Anim_NFadeAll)
    fadeAll.StartValue = 0.5
    fadeAll.EndValue = 1
    fadeAll.StartByCurrentAlpha = true
    fadeAll.includeInactived = true
    fadeAll.excludeText = false
    fadeAll.onlyUseCanvasGroup = false
    fadeAll:PlayAnim()
    local during = text.Text
    local startAlpha = group.Alpha
    fadeAll:StopAnim()
    local after = text.Text
    fadeAll:ResetValue(false)

    local groupFade = Make(Anim_NFadeCanvasGroup)
    groupFade.StartValue = 0.1
    groupFade.EndValue = 0.9
    groupFade.StartByCurrentAlpha = false
    groupFade.includeInactived = true
    groupFade:ResetValue(true)

    local all = Make(Anim_NColorAll)
    all.StartValue = Color.New(1, 0, 0, 1)
    all.EndValue = Color.New(0, 1, 0, 1)
    all:DoAnim()
    local red = text.Color.r
    all:StopAnim()

    local noOutline = Make(Anim_NColorNoOutline)
    noOutline.StartValue = Color.New(0, 0, 1, 1)
    noOutline.EndValue = Color.New(0, 0, 0.5, 1)
    local values = {during, startAlpha, after, group.Alpha, groupFade.EndValue,
                    fadeAll.includeInactived, red, noOutline.EndValue.b, all.EndValue.g}
    Object.DestroyImmediate(holder)
    Object.DestroyImmediate(parent)
    return table.unpack(values)
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsString(), "Hi");
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 0.5);
  EXPECT_EQ(results[2].AsString(), "<color=red>Hi</color>");
  // The canvas-group fade's ResetValue is the base's: it leaves the group alone.
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.5);
  EXPECT_NEAR(results[4].AsNumber(), 0.9, 1e-6);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_DOUBLE_EQ(results[6].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[7].AsNumber(), 0.5);
  EXPECT_DOUBLE_EQ(results[8].AsNumber(), 1.0);
}

}  // namespace
}  // namespace orvessa_testing
