/*
 * Runs the material variant component from Lua and checks the names of the materials that the
 * renderer or image ends up with. The fixture publishes a template material and a mask texture as
 * globals. The scripts build an inactive object, fill in the component's fields and then activate
 * it, because activation is when the component first reads them. One run covers a sprite renderer
 * under manual update, the other an interface image switched to grey.
 */
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/lua/Lua.h"
#include "sprites/materials/ReplaceSecTexture.h"

namespace orvessa_testing {
namespace {

// The variant component as a night-dimming or grey script drives it, through the real bindings.
class ReplaceSecTextureScript : public ScriptFixture {
 protected:
  ReplaceSecTextureScript() {
    // Colour numbers live in static state. The checks below expect the first colour to be 100, so
    // each test has to start from fresh statics.
    orvessa::ReplaceSecTexture::ResetStatics();
    auto* building = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    building->SetName("Building");
    // Green differs from the red that the script sets, so a green channel of 1 after
    // InitFieldValue can only have come from the template.
    building->SetColor("_GroupColor", engine::Color(0, 1, 0, 1));
    auto* mask = engine::Texture2D::Create(4, 4);
    mask->SetName("mask");
    state_.SetGlobal("building", lua::Value(static_cast<engine::Object*>(building)));
    state_.SetGlobal("mask", lua::Value(static_cast<engine::Object*>(mask)));
  }
  ~ReplaceSecTextureScript() override { orvessa::ReplaceSecTexture::ResetStatics(); }
};

TEST_F(ReplaceSecTextureScript, AScriptSwitchesGreyAndReadsTheTemplatesColours) {
  const auto results = Run(R"(
    local object = SceneObject.New('House')
    object:SetActive(false)
    local renderer = object:AddComponent('SpriteRenderer')
    renderer.SharedMaterial = building
    local replace = ReplaceSecTexture.New(object)
    replace._matType = MaterialType.World_Color1
    replace._maskTexture = mask
    replace._color1 = Color.New(1, 0, 0, 1)
    replace.EnableManualUpdate = true
    object:SetActive(true)
    local afterWake = renderer.SharedMaterial.Name
    replace:UpdateRenderTex()
    local applied = renderer.SharedMaterial.Name
    replace:InitFieldValue()
    replace:SetColor('_TintColor', Color.New(0, 0, 1, 1))
    local block = MaterialPropertyBlock.New()
    renderer:GetPropertyBlock(block)
    return afterWake, applied, replace._color1.g, block:GetColor('_TintColor').b,
           ReplaceSecTexture.GetMaterialBaseName('Roof (Instance)'),
           ReplaceSecTexture.GetColorHash(Color.New(1, 0, 0, 1)), ReplaceSecTexture.MaskName,
           replace.EnableManualUpdate
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsString(), "Building") << "manual update: the wake applies nothing";
  // The key joins the template name, "__t" with the mask name, and "_c1" with the colour's number:
  // red is the first colour seen, hence 100.
  EXPECT_EQ(results[1].AsString(), "Building__tmask_c1100");
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 1.0) << "the template's group colour read back";
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 1.0);
  EXPECT_EQ(results[4].AsString(), "Roof");
  // Red was numbered when the variant was applied, and asking again returns the same number.
  EXPECT_EQ(results[5].AsInteger(), 100);
  EXPECT_EQ(results[6].AsString(), "_MaskTex");
  EXPECT_TRUE(results[7].IsNil()) << "write-only";

  const auto grey = Run(R"(
    local object = SceneObject.New('Badge')
    object:SetActive(false)
    local image = object:AddComponent('Image')
    image.Material = building
    local replace = ReplaceSecTexture.New(object)
    replace._matType = MaterialType.UI_Gray
    replace._maskTexture = mask
    object:SetActive(true)
    replace:SetGray(true)
    return image.Material.Name
  )");
  ASSERT_EQ(grey.size(), 1u);
  // The mask type puts the grey state into the key where the colour types put their numbers.
  EXPECT_EQ(grey[0].AsString(), "Building__tmask_gTrue");
}

}  // namespace
}  // namespace orvessa_testing
