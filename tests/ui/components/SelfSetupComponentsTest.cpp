/*
 * Exercises components that act on their own object: registering a material, zeroing a canvas
 * group's opacity, swapping a renderer's material, fixing a skeleton's material or hiding the
 * object. When a component does its work decides how a test is built: work done at wake needs the
 * fields filled in while the object is still inactive, and work done at start needs a Step()
 * before the checks. Results are read back from the neighbouring components, from the static
 * PreloadMaterialDict and from the captured log. The last test sets the fields through scripts and
 * a template instead of C++.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/entry/QuietEntry.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "ui/components/HideSelfInPlay.h"
#include "ui/components/SelfFadeInInit.h"
#include "ui/components/SelfMaterialDefine.h"
#include "ui/components/SelfMaterialModifier.h"

namespace {

using engine::Material;
using engine::SceneObject;
using engine::SpriteRenderer;
using orvessa::HideSelfInPlay;
using orvessa::PreloadMaterialDict;
using orvessa::SelfFadeInInit;
using orvessa::SelfMaterialDefine;
using orvessa::SelfMaterialModifier;

// A script state and an empty material registry.
class SelfSetupComponentsTest : public orvessa_testing::ScriptFixture {
 protected:
  // The registry is static and outlives the fixture, so it is cleared on both sides: a name left
  // by an earlier test would win over the one registered here, because the first material of a
  // name is kept.
  SelfSetupComponentsTest() { PreloadMaterialDict::ResetStatics(); }
  ~SelfSetupComponentsTest() override { PreloadMaterialDict::ResetStatics(); }

  // The name matters as much as the material: the tests later find the grey material under
  // "FrameGrey", a string that no component field holds.
  static Material* NewMaterial(const std::string& name) {
    Material* material = Material::Create(engine::Shader::Find("UI/Default"));
    material->SetName(name);
    return material;
  }
};

// A material name registered twice keeps the first material; the object's own material is
// taken when none is given; a grey twin is registered for its name and under its own.
TEST_F(SelfSetupComponentsTest, MaterialDefinesRegisterAtWakeAndTheFirstOfANameWins) {
  Material* first = NewMaterial("Frame");
  Material* second = NewMaterial("Frame");
  Material* grey = NewMaterial("FrameGrey");
  SceneObject* a = Make("A");
  // Adding a component to an active object wakes it inside AddComponent, before any field could be
  // set. Turning the object off first delays the wake until SetActive(true), when activeMat,
  // originMatName and greyMat are in place.
  a->SetActive(false);
  auto* defineA = a->AddComponent<SelfMaterialDefine>();
  defineA->activeMat = first;
  defineA->originMatName = "Frame";
  defineA->greyMat = grey;
  a->SetActive(true);
  EXPECT_EQ(PreloadMaterialDict::GetByName("Frame"), first);
  EXPECT_EQ(PreloadMaterialDict::GetGreyMaterial("Frame"), grey);
  EXPECT_EQ(PreloadMaterialDict::GetByName("FrameGrey"), grey);

  // The same name again, taken from the object's image this time.
  SceneObject* b = Make("B");
  b->SetActive(false);
  b->AddComponent<engine::ui::Image>()->SetMaterial(second);
  auto* defineB = b->AddComponent<SelfMaterialDefine>();
  b->SetActive(true);
  // The component still takes its own image's material although the registry refuses it, so
  // activeMat and the registered "Frame" are two different materials from here on.
  EXPECT_EQ(defineB->activeMat.Get(), second);
  EXPECT_EQ(PreloadMaterialDict::GetByName("Frame"), first);

  // A twin needs both a name and a material.
  const struct {
    const char* name;
    bool withGrey;
  } halves[] = {{"", true}, {"Other", false}};
  for (const auto& half : halves) {
    SCOPED_TRACE(half.name);
    SceneObject* c = Make("C");
    c->SetActive(false);
    auto* define = c->AddComponent<SelfMaterialDefine>();
    define->originMatName = half.name;
    define->greyMat = half.withGrey ? NewMaterial("LoneGrey") : nullptr;
    c->SetActive(true);
    EXPECT_EQ(PreloadMaterialDict::GetGreyMaterial(half.name), nullptr);
    // A refused twin is not registered under its own name either. This check matters in the row
    // that creates "LoneGrey"; in the other row no such material exists.
    EXPECT_EQ(PreloadMaterialDict::GetByName("LoneGrey"), nullptr);
  }
  EXPECT_TRUE(log_.Warnings().empty()) << "no debug lines with the switch off";
}

// With the registry's debug switch on, the lookup and the registration write their lines.
TEST_F(SelfSetupComponentsTest, MaterialDefinesWriteTheirDebugLines) {
  PreloadMaterialDict::enableDebug = true;
  SceneObject* icon = Make("Icon");
  icon->SetActive(false);
  // The material comes from a sprite renderer here and from an image in the test above, so the
  // search for the object's own material has to cover both.
  icon->AddComponent<SpriteRenderer>()->SetSharedMaterial(NewMaterial("IconMat"));
  icon->AddComponent<SelfMaterialDefine>();
  icon->SetActive(true);
  // The first line gives the object's name, whether a material source was found and the material's
  // name. The second follows only when there is a material to register.
  EXPECT_TRUE(log_.Contains("-- Define1-0 found Icon True,IconMat\n"));
  EXPECT_TRUE(log_.Contains("-- Define1-2 Icon IconMat IconMat\n"));

  SceneObject* bare = Make("Bare");
  // This object is already active, so the wake runs inside AddComponent and no toggling is needed.
  // With nothing found the first line ends in "False,null" and the second is not written.
  bare->AddComponent<SelfMaterialDefine>();
  EXPECT_TRUE(log_.Contains("-- Define1-0 found Bare False,null\n"));
  EXPECT_FALSE(log_.Contains("-- Define1-2 Bare"));
}

// Opacity 0 at start by default, at wake when asked; nothing without a canvas group.
TEST_F(SelfSetupComponentsTest, FadeInInitHidesTheGroupAtStartOrAtWake) {
  // With handleInStart true the group still shows 1 after the wake and drops to 0 in Step(). With
  // false it is 0 as soon as the object is activated, and Step() must leave it there.
  const struct {
    bool handleInStart;
    float alphaAfterWake;
  } cases[] = {{true, 1.0f}, {false, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handleInStart);
    SceneObject* object = Make("Panel");
    object->SetActive(false);
    auto* group = object->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = object->AddComponent<SelfFadeInInit>();
    fade->canvasGroup = group;
    fade->handleInStart = c.handleInStart;
    object->SetActive(true);
    EXPECT_EQ(group->GetAlpha(), c.alphaAfterWake);
    Step();
    EXPECT_EQ(group->GetAlpha(), 0.0f);
    engine::DestroyImmediate(object);
  }
  // canvasGroup stays unset and handleInStart keeps its default, so Step() is needed to reach the
  // start code that would otherwise use the group.
  Make("Bare")->AddComponent<SelfFadeInInit>();
  Step();
  EXPECT_TRUE(log_.Errors().empty());
}

// At start the renderer takes the material unless the skeleton is to be fixed; the skeleton
// fix turns the graphic's own material to straight alpha on the standard skeleton shader.
TEST_F(SelfSetupComponentsTest, MaterialModifierSwapsTheMaterialOrFixesTheSkeleton) {
  Material* glow = NewMaterial("Glow");
  const struct {
    bool fixSkeletonAlpha;
    bool swapped;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixSkeletonAlpha);
    SceneObject* object = Make("Sprite");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* modifier = object->AddComponent<SelfMaterialModifier>();
    // The object is active, yet setting the fields after AddComponent is early enough: the
    // modifier reads them at start, which runs in Step().
    modifier->material = glow;
    modifier->fixSkeletonAlpha = c.fixSkeletonAlpha;
    Step();
    // Comparing the equality with the flag checks both rows in one line: the renderer must hold
    // glow in the first and must not hold it in the second.
    EXPECT_EQ(renderer->GetSharedMaterial().Get() == glow, c.swapped);
    engine::DestroyImmediate(object);
  }

  // Holder only carries glow to the scripts, which read it back through SharedMaterial further
  // down.
  Make("Holder")->AddComponent<SpriteRenderer>()->SetSharedMaterial(glow);
  SceneObject* hero = Make("Hero");
  auto* graphic = hero->AddComponent<engine::skeletal::SkeletonGraphic>();
  Material* skin = NewMaterial("Skin");
  graphic->SetMaterial(skin);
  auto* modifier = hero->AddComponent<SelfMaterialModifier>();
  modifier->fixSkeletonAlpha = true;
  // With modifier.material unset the call returns without touching the graphic, so skin does not
  // gain the property.
  Run("Hero:GetComponent('SelfMaterialModifier'):ChangeShader2()");
  EXPECT_FALSE(skin->HasProperty("_StraightAlphaInput")) << "no material set: nothing";
  // The assigned material only opens the way: glow is what the field holds, but the shader and the
  // property change on skin, the graphic's own material.
  Run(R"(
    local modifier = Hero:GetComponent('SelfMaterialModifier')
    modifier.material = Holder:GetComponent('SpriteRenderer').SharedMaterial
    modifier:ChangeShader2()
    modifier:ChangeMaterial()
  )");
  EXPECT_EQ(skin->GetFloat("_StraightAlphaInput"), 1.0f);
  ASSERT_NE(skin->GetShader(), nullptr);
  EXPECT_EQ(skin->GetShader()->GetName(), engine::skeletal::SkeletonGraphic::kStandardShaderName);
  // Equal names could belong to two shader objects, so the pointers are compared as well: the
  // material must use the very shader that Find returns.
  EXPECT_EQ(skin->GetShader(),
            engine::Shader::Find(engine::skeletal::SkeletonGraphic::kStandardShaderName));
  EXPECT_EQ(graphic->GetMaterial().Get(), skin) << "the graphic keeps its material";
  EXPECT_TRUE(log_.Errors().empty());
}

// Hidden whenever enabled while a game entry exists; left alone where none runs.
TEST_F(SelfSetupComponentsTest, HideSelfInPlayHidesOnlyWhileAGameRuns) {
  SceneObject* preview = Make("Preview");
  preview->AddComponent<HideSelfInPlay>();
  EXPECT_TRUE(preview->ActiveSelf());

  Make("Game")->AddComponent<testing_support::QuietEntry>();
  ASSERT_NE(orvessa::KSGame::Instance(), nullptr);
  // The check for a running game is made on enable, so an object that was enabled before the entry
  // appeared has to be turned off and on again. The component then deactivates its own object
  // during that SetActive(true).
  preview->SetActive(false);
  preview->SetActive(true);
  EXPECT_FALSE(preview->ActiveSelf());

  SceneObject* marker = Make("Marker");
  // Marker is active, so the component is enabled while New runs and the object is hidden by the
  // time the script returns.
  Run("HideSelfInPlay.New(Marker)");
  EXPECT_FALSE(marker->ActiveSelf());
}

// The scripts reach the fields; a template sets the components up.
TEST_F(SelfSetupComponentsTest, ScriptsAndTemplatesSetTheComponentsUp) {
  Make("Panel");
  Run(R"(
    local fade = SelfFadeInInit.New(Panel)
    fade.handleInStart = false
    fadeFlag = fade.handleInStart
    local define = SelfMaterialDefine.New(Panel)
    define.originMatName = 'Frame'
    name = define.originMatName
    noMaterial = define.activeMat == nil and define.greyMat == nil
  )");
  EXPECT_FALSE(Global("fadeFlag").AsBool());
  EXPECT_EQ(Global("name").AsString(), "Frame");
  // Material fields that were never set must read as nil in scripts, so that a plain comparison
  // with nil works there.
  EXPECT_TRUE(Global("noMaterial").AsBool());

  SceneObject* loaded = engine::TemplateFormat::Load("fade", R"({"format": 1, "root": {
      "name": "Fade", "components": [
        {"type": "CanvasGroup"},
        {"type": "SelfFadeInInit", "fields": {
          "canvasGroup": {"ref": "", "component": "CanvasGroup"}, "handleInStart": false}},
        {"type": "SelfMaterialDefine", "fields": {"originMatName": "Frame"}},
        {"type": "SelfMaterialModifier", "fields": {"fixSkeletonAlpha": true}},
        {"type": "HideSelfInPlay"}]}})",
                                                     {});
  // The first error is added to the message only if there is one, since front() on an empty vector
  // is undefined.
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* copy = engine::Instantiate(loaded);
  // The loaded object is destroyed before the checks, so everything they read has to live in the
  // copy.
  engine::DestroyImmediate(loaded);
  EXPECT_EQ(copy->GetComponent<engine::ui::CanvasGroup>()->GetAlpha(), 0.0f) << "at wake";
  EXPECT_TRUE(copy->GetComponent<SelfMaterialModifier>()->fixSkeletonAlpha);
  EXPECT_EQ(copy->GetComponent<SelfMaterialDefine>()->originMatName, "Frame");
  EXPECT_TRUE(copy->ActiveSelf()) << "no game runs";
}

}  // namespace
