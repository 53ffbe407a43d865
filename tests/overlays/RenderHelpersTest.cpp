// The shader-property helpers driven from scripts: shared colour blocks, float blocks and the
// world scene's shader globals.
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/ColorReplaceHelper.h"
#include "overlays/FloatReplaceHelper.h"
#include "overlays/ShaderHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Shader.h"

namespace {

using orvessa::ColorReplaceHelper;
using orvessa::FloatReplaceHelper;

// Builds units that share one material, so that a difference between them can only come from their
// property blocks. The tests set colours and floats through the helpers, from Lua or directly, and
// read the result back from the renderer.
class RenderHelpersTest : public orvessa_testing::ScriptFixture {
 protected:
  RenderHelpersTest() { skin_ = NewMaterial("UnitSkin"); }
  // Render settings are process-wide and the ambient colour is changed by one of the tests;
  // without the reset that colour would carry over into whatever runs next.
  ~RenderHelpersTest() override { engine::RenderSettings::Reset(); }

  static engine::Material* NewMaterial(const std::string& name) {
    engine::Material* material = engine::Material::Create(nullptr);
    material->SetName(name);
    return material;
  }
  // A unit drawn with `material`, coloured through "_Color".
  engine::MeshRenderer* Unit(const std::string& name, engine::Material* material,
                             const std::string& field = "_Color") {
    engine::SceneObject* unit = Make(name);
    auto* renderer = unit->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    unit->AddComponent<ColorReplaceHelper>()->colorFieldName = field;
    return renderer;
  }
  // Reads the renderer's overrides into a new block on each call, so a result shows the state at
  // that moment and must be fetched again after another write.
  static engine::MaterialPropertyBlock BlockOf(const engine::Renderer* renderer) {
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block;
  }

  engine::Material* skin_ = nullptr;
};

// Sharing is proved through a side effect: nobody sets _Outline on the second unit, so finding 2
// there means it received the block founded by the first. The order matters, as the first unit
// needs its own override before its SetColor, and that call must come before the second unit's.
TEST_F(RenderHelpersTest, UnitsOfOneMaterialAndColourShareABlockAndOthersGetTheirOwn) {
  engine::MeshRenderer* first = Unit("First", skin_);
  engine::MeshRenderer* second = Unit("Second", skin_);
  engine::MeshRenderer* third = Unit("Third", skin_);
  // The first unit's other overrides travel with the shared block it founded.
  engine::MaterialPropertyBlock own;
  own.SetFloat("_Outline", 2.0f);
  first->SetPropertyBlock(&own);
  Run("local function helper(n) return SceneObject.Find(n):GetComponent('ColorReplaceHelper') end\n"
      "helper('First'):SetColor(Color.New(1, 0, 0, 1))\n"
      "helper('Second'):SetColor(Color.New(1, 0, 0, 1))\n"
      "helper('Third'):SetColor(Color.New(0, 0, 1, 1))\n"
      "shown = helper('Second'):GetColor()");
  EXPECT_EQ(BlockOf(second).GetColor("_Color"), engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(BlockOf(second).GetFloat("_Outline"), 2.0f) << "the shared block";
  EXPECT_EQ(BlockOf(third).GetColor("_Color"), engine::Color(0, 0, 1, 1));
  EXPECT_FALSE(BlockOf(third).HasFloat("_Outline")) << "a third colour makes a third block";
}

// 0.50000006 is the next float above 0.5, the smallest difference a channel of this size can have.
TEST_F(RenderHelpersTest, ColoursThatDifferInTheLastBitNeverShareABlock) {
  // Nearly equal colours compare equal under the engine's tolerant colour comparison; the
  // blocks are keyed by the exact channels.
  engine::MeshRenderer* first = Unit("First", skin_);
  engine::MeshRenderer* second = Unit("Second", skin_);
  const engine::Color a(0.5f, 0.5f, 0.5f, 1.0f);
  const engine::Color b(0.5f, 0.5f, 0.50000006f, 1.0f);
  first->GetSceneObject()->GetComponent<ColorReplaceHelper>()->SetColor(a);
  second->GetSceneObject()->GetComponent<ColorReplaceHelper>()->SetColor(b);
  // The comparison is exact on purpose: EXPECT_FLOAT_EQ accepts values a few representable steps
  // apart and would pass even if both units showed the same blue.
  EXPECT_EQ(BlockOf(first).GetColor("_Color").b, 0.5f);
  EXPECT_EQ(BlockOf(second).GetColor("_Color").b, 0.50000006f);
}

// Covers the cases in which SetColor has nowhere to write, then checks that the property name also
// separates blocks.
TEST_F(RenderHelpersTest, ColourHelpersWithoutRendererOrPropertyWriteNothing) {
  engine::SceneObject* bare = Make("Bare");
  auto* helper = bare->AddComponent<ColorReplaceHelper>();
  helper->colorFieldName = "_Color";
  helper->SetColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(helper->GetColor(), engine::Color(0, 0, 0, 1)) << "black without a renderer";

  engine::MeshRenderer* unnamed = Unit("Unnamed", skin_, "");
  unnamed->GetSceneObject()->GetComponent<ColorReplaceHelper>()->SetColor(engine::Color(1, 0, 0));
  EXPECT_FALSE(unnamed->HasPropertyBlock());
  // Helpers writing different properties of one material keep their own values.
  engine::MeshRenderer* tint = Unit("Tint", skin_, "_TintColor");
  // Both units use the same material and the same green and differ only in the property. If the
  // name did not count, the second unit could be handed a block holding _TintColor and would lack
  // _Color.
  engine::MeshRenderer* body = Unit("Body", skin_, "_Color");
  tint->GetSceneObject()->GetComponent<ColorReplaceHelper>()->SetColor(engine::Color(0, 1, 0));
  body->GetSceneObject()->GetComponent<ColorReplaceHelper>()->SetColor(engine::Color(0, 1, 0));
  EXPECT_EQ(BlockOf(body).GetColor("_Color"), engine::Color(0, 1, 0));
  EXPECT_EQ(BlockOf(tint).GetColor("_TintColor"), engine::Color(0, 1, 0));
}

// The helper writes to the renderer in _targetObject, not to whatever renderer sits on its own
// object. River has a MeshRenderer from the start, yet the first update leaves it without a block
// until the target is assigned.
TEST_F(RenderHelpersTest, AFloatHelperWritesItsTargetsBlockAndLeavesTheMaterial) {
  engine::Material* water = NewMaterial("River");
  engine::SceneObject* river = Make("River");
  auto* renderer = river->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(water);
  auto* flow = river->AddComponent<FloatReplaceHelper>();
  flow->shaderField = "_FlowDir";
  flow->updateValue = -1.0f;
  Run("local flow = SceneObject.Find('River'):GetComponent('FloatReplaceHelper')\n"
      "flow:UpdateFloatByProp()");
  EXPECT_FALSE(renderer->HasPropertyBlock()) << "no target yet";
  flow->_targetObject = engine::Ref<engine::MeshRenderer>(renderer);
  Run("local flow = SceneObject.Find('River'):GetComponent('FloatReplaceHelper')\n"
      "flow:UpdateFloatByProp()\n"
      "FloatReplaceHelper.ChangeFloat(flow._targetObject, '_Speed', 3)\n"
      "FloatReplaceHelper.ChangeFloat(flow._targetObject, '', 9)");
  EXPECT_FLOAT_EQ(BlockOf(renderer).GetFloat("_FlowDir"), -1.0f);
  // ChangeFloat has to start from the renderer's present block; starting from an empty one would
  // drop the _FlowDir written just before.
  EXPECT_FLOAT_EQ(BlockOf(renderer).GetFloat("_Speed"), 3.0f) << "built on the current block";
  // The override belongs to the renderer, so another object drawn with this material would not
  // pick up the flow direction.
  EXPECT_FALSE(water->HasProperty("_FlowDir"));

  // A renderer without a material is left alone.
  auto* plain = Make("Plain")->AddComponent<engine::MeshRenderer>();
  FloatReplaceHelper::ChangeFloat(plain, "_FlowDir", -1.0f);
  EXPECT_FALSE(plain->HasPropertyBlock());
}

// The ambient colour has to be set before the component is added, because the globals are read
// straight afterwards with no frame stepped in between.
TEST_F(RenderHelpersTest, TheShaderHelperSetsTheWorldGlobalsFromTheAmbientColour) {
  Run("RenderSettings.AmbientLight = Color.New(0.25, 0.5, 0.125, 0.5)");
  Make("World")->AddComponent<orvessa::ShaderHelper>();
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_IconSetScale"), 1.0f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ElementRateV1"), 0.67354f);
  // Each expected channel is twice the ambient one: 0.25 gives 0.5, 0.5 gives 1 and 0.125 gives
  // 0.25.
  EXPECT_EQ(engine::Shader::GetGlobalColor("_DayLightColor"), engine::Color(0.5f, 1.0f, 0.25f, 1));
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalVector("_GroundLightDir").y, 0.5075f);
}

}  // namespace
