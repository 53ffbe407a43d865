#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "sprites/materials/AnimSpriteMateReplaceHelper.h"
#include "support/PlayerFixture.h"

namespace {

using engine::MaterialPropertyBlock;
using engine::SceneObject;
using orvessa::AnimSpriteMateReplaceHelper;

class AnimSpriteMateReplaceHelperTest : public testing_support::PlayerFixture {
 protected:
  AnimSpriteMateReplaceHelperTest() { AnimSpriteMateReplaceHelper::ResetStatics(); }
  ~AnimSpriteMateReplaceHelperTest() override { AnimSpriteMateReplaceHelper::ResetStatics(); }

  // An object with a sprite renderer on a material of that name, whose block holds _Speed.
  static AnimSpriteMateReplaceHelper* NewHelper(const std::string& material, float speed) {
    SceneObject* object = SceneObject::Create("Flame");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    engine::Material* shared = engine::Material::Create(nullptr);
    shared->SetName(material);
    renderer->SetMaterial(engine::Ref<engine::Material>(shared));
    MaterialPropertyBlock block;
    block.SetFloat("_Speed", speed);
    renderer->SetPropertyBlock(&block);
    return object->AddComponent<AnimSpriteMateReplaceHelper>();
  }
  static MaterialPropertyBlock BlockOf(const AnimSpriteMateReplaceHelper* helper) {
    MaterialPropertyBlock block;
    helper->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetPropertyBlock(block);
    return block;
  }
};

// A count above 0 is set over the renderer's own values; 0 or a negative count caches the
// renderer's values without a row count.
TEST_F(AnimSpriteMateReplaceHelperTest, RowCountIsSetOnlyWhenAboveZero) {
  const struct {
    float count;
    bool set;
  } cases[] = {{2.0f, true}, {0.5f, true}, {0.0f, false}, {-0.0f, false}, {-3.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    AnimSpriteMateReplaceHelper::ResetStatics();
    AnimSpriteMateReplaceHelper* helper = NewHelper("Sheet", 7.0f);
    helper->SetSpriteCount(c.count);
    const MaterialPropertyBlock block = BlockOf(helper);
    EXPECT_EQ(block.HasFloat("_SpriteRowCount"), c.set);
    EXPECT_EQ(helper->GetSpriteCount(), c.set ? c.count : 0.0f);
    EXPECT_EQ(block.GetFloat("_Speed"), 7.0f);
  }
}

// Blocks are shared by material name and count: a later renderer with the same pair gets the
// first one's block (its own values are not read); another material or count makes its own.
TEST_F(AnimSpriteMateReplaceHelperTest, BlocksAreSharedPerMaterialNameAndCount) {
  AnimSpriteMateReplaceHelper* first = NewHelper("Sheet", 1.0f);
  first->SetSpriteCount(4.0f);
  const struct {
    const char* what;
    const char* material;
    float count;
    float speed;  // the _Speed the renderer ends with
  } cases[] = {
      {"same pair", "Sheet", 4.0f, 1.0f},
      {"other count", "Sheet", 5.0f, 9.0f},
      {"other material", "Sheet2", 4.0f, 9.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AnimSpriteMateReplaceHelper* helper = NewHelper(c.material, 9.0f);
    helper->SetSpriteCount(c.count);
    EXPECT_EQ(BlockOf(helper).GetFloat("_Speed"), c.speed);
    EXPECT_EQ(helper->GetSpriteCount(), c.count);
  }
}

// Without a renderer nothing is set; both cases write their trace lines.
TEST_F(AnimSpriteMateReplaceHelperTest, ObjectWithoutRendererReadsZero) {
  auto* helper = SceneObject::Create("Empty")->AddComponent<AnimSpriteMateReplaceHelper>();
  helper->SetSpriteCount(3.0f);
  EXPECT_EQ(helper->GetSpriteCount(), 0.0f);
  EXPECT_EQ(log_.CountContaining("renderer:null"), 1);
  EXPECT_EQ(log_.CountContaining("spriteCount.GetHashCode()"), 0);

  AnimSpriteMateReplaceHelper* withRenderer = NewHelper("Sheet", 1.0f);
  withRenderer->SetSpriteCount(1.0f);
  EXPECT_EQ(log_.CountContaining("spriteCount.GetHashCode():1065353216"), 1);
}

}  // namespace
