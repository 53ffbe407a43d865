/*
 * Checks how renderers hold materials, property blocks and world-space bounds. Most tests attach
 * the fixture's one material to sprite or mesh renderers, change something, and then compare what
 * the renderer and the shared material report. Colours act as markers: green belongs to the shared
 * material, while red and blue are written to a copy or a block, so a value in the wrong place
 * shows which object was touched. The last test needs no material: it loads a box from a template
 * and reads it through a parent and child transform.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Shader;
using engine::SpriteRenderer;

// GoogleTest builds a new fixture for each test, so a test may recolour or even destroy the
// material without affecting the next one.
class RendererTest : public testing_support::PlayerFixture {
 protected:
  RendererTest() {
    shared_ = Material::Create(Shader::Find("Sprites/Default"));
    shared_->SetName("Roof");
    shared_->SetColor("_GroupColor", Color::Green());
  }
  Material* shared_ = nullptr;
};

// The first GetMaterial makes the copy and puts it in the renderer's shared slot, so later calls
// find a copy that is already the renderer's own and return it. Setting the original again ends
// that: the next call copies from the original, which is still green, and not from the instance
// that was turned red.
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

// A renderer has nothing to copy in two cases: no material was ever set, or the one set has since
// been destroyed. Both give null instead of a newly made material.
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
  // Written by property id here and read back by name below, so both forms must reach the same
  // entry.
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
  // The entry outlives its texture, so HasTexture alone does not promise a usable pointer.
  renderer->GetPropertyBlock(read);
  EXPECT_TRUE(read.HasTexture("_MaskTex"));
  EXPECT_EQ(read.GetTexture("_MaskTex"), nullptr) << "a destroyed texture reads as none";

  // A null pointer and a block without entries both remove the renderer's block. The filled block
  // is set again each round so that there is something to remove.
  for (bool withNull : {true, false}) {
    renderer->SetPropertyBlock(&block);
    MaterialPropertyBlock empty;
    renderer->SetPropertyBlock(withNull ? nullptr : &empty);
    EXPECT_FALSE(renderer->HasPropertyBlock()) << withNull;
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty()) << withNull;
  }
}

// The drawn box comes from the template in the object's own space and is read in world space
// wherever the object is placed, turned and scaled, parents included.
TEST_F(RendererTest, TheWorldBoxFollowsTheTransformOfTheTemplatesLocalBox) {
  SceneObject* piece = engine::TemplateFormat::Load("piece", R"({"format": 1, "root": {
      "name": "Piece", "components": [{"type": "MeshRenderer", "fields": {
        "boundsMin": [-4, 0, -1], "boundsMax": [4, 2, 1]}}]}})",
                                                    {});
  ASSERT_NE(piece, nullptr);
  auto* renderer = piece->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  SceneObject* parent = SceneObject::Create("Tile");
  piece->GetTransform()->SetParent(parent->GetTransform(), false);

  struct Case {
    engine::Vector3 parentPosition;
    float yaw;
    engine::Vector3 scale;
    engine::Vector3 min, max;
    const char* why;
  };
  // In the scaled case x runs from -4 * 2 + 10 = 2 to 4 * 2 + 10 = 18, and z from -1 * 0.5 to 1 *
  // 0.5: the parent's offset is added after the child's scale. In the quarter turn the long x side
  // of 8 comes to lie along z.
  const Case cases[] = {
      {{0, 0, 0}, 0.0f, {1, 1, 1}, {-4, 0, -1}, {4, 2, 1}, "as authored"},
      {{100, 0, 50}, 0.0f, {1, 1, 1}, {96, 0, 49}, {104, 2, 51}, "moved with the parent"},
      {{0, 0, 0}, 90.0f, {1, 1, 1}, {-1, 0, -4}, {1, 2, 4}, "a quarter turn swaps x and z"},
      {{10, 0, 0}, 0.0f, {2, 1, 0.5f}, {2, 0, -0.5f}, {18, 2, 0.5f}, "scaled about its origin"},
  };
  for (const Case& c : cases) {
    // Every case sets position, turn and scale, so nothing carries over from the case before.
    parent->GetTransform()->SetLocalPosition(c.parentPosition);
    piece->GetTransform()->SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
    piece->GetTransform()->SetLocalScale(c.scale);
    const engine::Bounds bounds = renderer->GetBounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.Min()[axis], c.min[axis], 1e-3f) << c.why << " min axis " << axis;
      EXPECT_NEAR(bounds.Max()[axis], c.max[axis], 1e-3f) << c.why << " max axis " << axis;
    }
  }
  // Left out of the template, the box is the object's position alone.
  auto* bare = SceneObject::Create("Bare")->AddComponent<MeshRenderer>();
  bare->GetTransform()->SetPosition({3, 0, 7});
  EXPECT_EQ(bare->GetBounds().Min(), engine::Vector3(3, 0, 7));
  EXPECT_EQ(bare->GetBounds().Max(), engine::Vector3(3, 0, 7));
}

}  // namespace
