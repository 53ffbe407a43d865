#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

using RenderTypesScript = ScriptFixture;

TEST_F(RenderTypesScript, ARendererGivesItsOwnInstanceAndKeepsItsPropertyBlock) {
  const auto results = Run(R"(
    local shared = Material.New(Shader.Find('Sprites/Default'))
    shared.Name = 'Roof'
    shared:SetColor('_GroupColor', Color.New(0, 1, 0, 1))
    local object = SceneObject.New('House')
    local renderer = object:AddComponent('SpriteRenderer')
    renderer.SharedMaterial = shared
    local instance = renderer.Material
    instance:SetFloat('_EnableGrey', 1)

    local block = MaterialPropertyBlock.New()
    block:SetColor('_TintColor', Color.New(1, 0, 0, 1))
    renderer:SetPropertyBlock(block)
    local read = MaterialPropertyBlock.New()
    renderer:GetPropertyBlock(read)
    local copy = Material.New(instance)
    return instance.Name, renderer.SharedMaterial == instance, shared:GetFloat('_EnableGrey'),
           read:GetColor('_TintColor').r, renderer:HasPropertyBlock(), copy.Name,
           copy:HasProperty('_EnableGrey'), Material.New(nil).Shader == nil,
           object:GetComponent('Renderer') == renderer
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsString(), "Roof (Instance)");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 0.0) << "the shared material is untouched";
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 1.0);
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_EQ(results[5].AsString(), "Roof (Instance)");
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_TRUE(results[8].AsBool()) << "both renderer kinds are Renderers";

  EXPECT_THAT(ErrorOf("SceneObject.New('X'):AddComponent('MeshRenderer'):SetPropertyBlock(5)"),
              HasSubstr("MaterialPropertyBlock"));
  const auto cleared = Run(R"(
    local renderer = SceneObject.New('Y'):AddComponent('MeshRenderer')
    local block = MaterialPropertyBlock.New()
    block:SetFloat('_EnableGrey', 1)
    renderer:SetPropertyBlock(block)
    local before = renderer:HasPropertyBlock()
    renderer:SetPropertyBlock(nil)
    return before, renderer:HasPropertyBlock()
  )");
  ASSERT_EQ(cleared.size(), 2u);
  EXPECT_TRUE(cleared[0].AsBool());
  EXPECT_FALSE(cleared[1].AsBool()) << "nil removes the overrides";
}

}  // namespace
}  // namespace orvessa_testing
