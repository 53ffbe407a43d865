#include <gtest/gtest.h>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Shader;
using engine::SpriteRenderer;

class RendererTest : public testing_support::PlayerFixture {
 protected:
  RendererTest() {
    shared_ = Material::Create(Shader::Find("Sprites/Default"));
    shared_->SetName("Roof");
    shared_->SetColor("_GroupColor", Color::Green());
  }
  Material* shared_ = nullptr;
};

TEST_F(RendererTest, TheInstanceIsOneCopyPerRendererUntilAnotherMaterialIsSet) {
  auto* first = SceneObject::Create("A")->AddComponent<SpriteRenderer>();
  auto* second = SceneObject::Create("B")->AddComponent<MeshRenderer>();
  first->SetSharedMaterial(shared_);
  second->SetSharedMaterial(shared_);

  Material* instance = first->GetMaterial();
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, shared_);
  EXPECT_EQ(instance->GetName(), "Roof (Instance)");
  EXPECT_EQ(instance->GetShader(), shared_->GetShader());
  EXPECT_EQ(instance->GetColor("_GroupColor"), Color::Green());
  EXPECT_EQ(first->GetSharedMaterial().Get(), instance) << "the copy becomes the shared one";
  EXPECT_EQ(first->GetMaterial(), instance) << "later reads give the same copy";
  EXPECT_EQ(first->GetMaterial()->GetName(), "Roof (Instance)") << "no second suffix";

  instance->SetColor("_GroupColor", Color::Red());
  EXPECT_EQ(shared_->GetColor("_GroupColor"), Color::Green());
  EXPECT_EQ(second->GetSharedMaterial().Get(), shared_) << "the other renderer keeps sharing";

  first->SetMaterial(shared_);
  Material* again = first->GetMaterial();
  EXPECT_NE(again, instance) << "a material set anew is copied anew";
  EXPECT_EQ(again->GetColor("_GroupColor"), Color::Green());
}

TEST_F(RendererTest, WithoutASharedMaterialThereIsNoInstance) {
  auto* renderer = SceneObject::Create("A")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->GetMaterial(), nullptr);
  renderer->SetSharedMaterial(shared_);
  engine::DestroyImmediate(shared_);
  EXPECT_FALSE(renderer->GetSharedMaterial());
  EXPECT_EQ(renderer->GetMaterial(), nullptr);
}

TEST_F(RendererTest, APropertyBlockIsKeptAsACopyAndLeavesTheMaterialAlone) {
  auto* renderer = SceneObject::Create("A")->AddComponent<SpriteRenderer>();
  renderer->SetSharedMaterial(shared_);
  auto* texture = engine::Texture2D::Create(2, 2);

  MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  EXPECT_TRUE(block.IsEmpty());
  EXPECT_FALSE(renderer->HasPropertyBlock());

  block.SetColor("_GroupColor", Color::Blue());
  block.SetFloat(Shader::PropertyToID("_EnableGrey"), 1);
  block.SetTexture("_MaskTex", texture);
  block.SetFloat("", 5);  // the empty name is no property
  renderer->SetPropertyBlock(&block);
  block.SetColor("_GroupColor", Color::Red());  // changes after the call are the caller's own

  MaterialPropertyBlock read;
  read.SetFloat("_Stale", 3);
  renderer->GetPropertyBlock(read);
  EXPECT_TRUE(renderer->HasPropertyBlock());
  EXPECT_FALSE(read.HasFloat("_Stale")) << "reading replaces the destination's contents";
  EXPECT_EQ(read.GetColor("_GroupColor"), Color::Blue());
  EXPECT_EQ(read.GetFloat("_EnableGrey"), 1.0f);
  EXPECT_EQ(read.GetTexture("_MaskTex"), texture);
  EXPECT_FALSE(read.HasFloat(""));
  EXPECT_EQ(shared_->GetColor("_GroupColor"), Color::Green());
  EXPECT_EQ(renderer->GetSharedMaterial().Get(), shared_) << "a block makes no material";

  engine::DestroyImmediate(texture);
  renderer->GetPropertyBlock(read);
  EXPECT_TRUE(read.HasTexture("_MaskTex"));
  EXPECT_EQ(read.GetTexture("_MaskTex"), nullptr) << "a destroyed texture reads as none";

  for (bool withNull : {true, false}) {
    renderer->SetPropertyBlock(&block);
    MaterialPropertyBlock empty;
    renderer->SetPropertyBlock(withNull ? nullptr : &empty);
    EXPECT_FALSE(renderer->HasPropertyBlock()) << withNull;
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty()) << withNull;
  }
}

}  // namespace
