#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "sprites/PrefabSpriteRecoder.h"
#include "ui/components/UIImageRepalcePrefab.h"
#include "ui/window/WindowFixture.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Sprite;
using engine::Vector2;
using orvessa::PrefabSpriteRecoder;
using orvessa::UIImageRepalcePrefab;

// Templates packed by the real packer and listed in the bundle index:
//   carrier   a pooled sprite carrier (PrefabSpriteRecoder); a test gives an instance its
//             sprite and hands it back to the pool, where the next load finds it
//   bare      a template without any sprite
// The container sits on "Badge", whose image and sprite renderer show the sprite "Origin" in
// grey, and has run its start step.
class UIImageRepalcePrefabTest : public window_test::WindowFixture {
 protected:
  UIImageRepalcePrefabTest() {
    PackWindows({}, {{"prefabs/ui/carrier.prefab",
                      R"({"format": 1, "root": {"name": "Carrier", "components": [
                          {"type": "PrefabPoolItem"}, {"type": "PrefabSpriteRecoder"}]}})"},
                     {"prefabs/ui/bare.prefab", R"({"format": 1, "root": {"name": "Bare"}})"}});
    badge_ = SceneObject::Create("Badge");
    image_ = badge_->AddComponent<engine::ui::Image>();
    renderer_ = badge_->AddComponent<engine::SpriteRenderer>();
    origin_ = NewSprite("Origin", true);
    image_->SetSprite(engine::Ref<Sprite>(origin_));
    renderer_->SetSprite(engine::Ref<Sprite>(origin_));
    image_->SetColor(kGrey);
    renderer_->SetColor(kGrey);
    container_ = badge_->AddComponent<UIImageRepalcePrefab>();
    container_->target = engine::Ref<engine::ui::Image>(image_);
    container_->target3D = engine::Ref<engine::SpriteRenderer>(renderer_);
    Step();
  }

  static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

  // A sprite with its texture, or one whose texture has not loaded yet.
  static Sprite* NewSprite(const std::string& name, bool withTexture) {
    engine::Texture2D* texture = withTexture ? engine::Texture2D::Create(16, 16) : nullptr;
    Sprite* sprite = Sprite::Create(texture, engine::Rect(0, 0, 16, 16), Vector2(0.5f, 0.5f));
    sprite->SetName(name);
    return sprite;
  }
  // An idle carrier in the pool carrying the sprite: the next load of "carrier" gets it.
  void Carry(Sprite* sprite) {
    SceneObject* spare = Cache().InstantiateObj("prefabs/ui/carrier.prefab");
    ASSERT_NE(spare, nullptr);
    spare->GetComponent<PrefabSpriteRecoder>()->sprite = engine::Ref<Sprite>(sprite);
    Cache().DestroyObj(spare);
  }
  void Load(const std::string& name) {
    container_->prefab = name;
    container_->RefreshChildren();
  }
  // The names of the sprites the image and the renderer show.
  std::string Shown() const {
    auto nameOf = [](const engine::Ref<Sprite>& sprite) {
      return sprite ? sprite->GetName() : std::string("none");
    };
    return nameOf(image_->GetSprite()) + " " + nameOf(renderer_->GetSprite());
  }

  SceneObject* badge_ = nullptr;
  engine::ui::Image* image_ = nullptr;
  engine::SpriteRenderer* renderer_ = nullptr;
  Sprite* origin_ = nullptr;
  UIImageRepalcePrefab* container_ = nullptr;
};

TEST_F(UIImageRepalcePrefabTest, TheStartStepTakesTheOriginalSpriteAndTurnsTheFlagsOff) {
  EXPECT_EQ(container_->originSprite.Get(), origin_);
  EXPECT_FALSE(container_->loadOnStart);
  EXPECT_FALSE(container_->isCleanOnDisable);
  EXPECT_FALSE(container_->resetTRS);
}

// The carried sprite goes on both targets, whitened; the instance stays hidden and names the
// container as its owner; a clear puts the original sprite back.
TEST_F(UIImageRepalcePrefabTest, TheCarriedSpriteIsShownUntilTheContainerIsCleared) {
  Carry(NewSprite("Coin", true));
  Load("carrier");
  EXPECT_EQ(Shown(), "Coin Coin");
  EXPECT_EQ(image_->GetColor(), engine::Color::White());
  EXPECT_EQ(renderer_->GetColor(), engine::Color::White());
  SceneObject* instance = container_->GetPrefabObject();
  ASSERT_NE(instance, nullptr);
  EXPECT_FALSE(instance->ActiveSelf());
  EXPECT_EQ(instance->GetComponent<PrefabSpriteRecoder>()->owner.Get(), container_);
  EXPECT_FALSE(container_->IsNeedChange("carrier"));
  // Someone else changed a target: the same path is needed again.
  renderer_->SetSprite(engine::Ref<Sprite>(NewSprite("Other", true)));
  EXPECT_TRUE(container_->IsNeedChange("carrier"));
  container_->ClearChildren();
  EXPECT_EQ(Shown(), "Origin Origin");
  EXPECT_EQ(container_->GetPrefabObject(), nullptr);
  EXPECT_TRUE(container_->IsNeedChange("carrier"));
}

// With waitTexLoad the sprite is applied at the end of the frame its texture arrived in; a clear
// before that leaves the original sprite.
TEST_F(UIImageRepalcePrefabTest, ASpriteWhoseTextureArrivesLaterIsAppliedThen) {
  struct Case {
    const char* name;
    bool clearBeforeTheTexture;
    const char* shownAtTheEnd;
  };
  for (const Case& c : std::vector<Case>{
           {"texture arrives", false, "Late Late"},
           {"cleared before", true, "Origin Origin"},
       }) {
    SCOPED_TRACE(c.name);
    Sprite* late = NewSprite("Late", false);
    Carry(late);
    Load("carrier");
    StepFrames(3);
    EXPECT_EQ(Shown(), "Origin Origin");
    if (c.clearBeforeTheTexture) container_->ClearChildren();
    late->SetTexture(engine::Texture2D::Create(16, 16));
    Step();
    EXPECT_EQ(Shown(), c.shownAtTheEnd);
    Load("");
  }
}

// Without waitTexLoad the sprite is applied at once, texture or not.
TEST_F(UIImageRepalcePrefabTest, WithoutTheWaitTheSpriteIsAppliedAtOnce) {
  container_->waitTexLoad = false;
  Carry(NewSprite("Late", false));
  Load("carrier");
  EXPECT_EQ(Shown(), "Late Late");
}

// An instance without a sprite leaves the targets alone, hidden, with a warning.
TEST_F(UIImageRepalcePrefabTest, AnInstanceWithoutASpriteLeavesTheTargets) {
  Load("bare");
  EXPECT_EQ(Shown(), "Origin Origin");
  EXPECT_TRUE(log_.Contains("Not found sprite from ReplacePrefab, prefab:bare in Badge \n"));
  ASSERT_NE(container_->GetPrefabObject(), nullptr);
  EXPECT_FALSE(container_->GetPrefabObject()->ActiveSelf());
}

// Where the sprite of an instance comes from, first rule first.
TEST_F(UIImageRepalcePrefabTest, TheSpriteOfAnInstance) {
  struct Case {
    const char* name;
    bool carrier;        // a PrefabSpriteRecoder carrying "Carried"
    int rootImage;       // 0 none, 1 enabled showing "Root", 2 disabled showing "Root"
    int child;           // 0 none, 1 an image showing "Child", 2 a renderer showing "Child"
    const char* sprite;  // the name found, "none" for none
  };
  for (const Case& c : std::vector<Case>{
           {"the carrier wins", true, 1, 1, "Carried"},
           {"an enabled root image", false, 1, 1, "Root"},
           {"a disabled root image, then the first child's image", false, 2, 1, "Child"},
           {"the first child's renderer", false, 0, 2, "Child"},
           {"no children", false, 2, 0, "none"},
           {"a first child without either", false, 0, 3, "none"},
       }) {
    SCOPED_TRACE(c.name);
    SceneObject* instance = SceneObject::Create("Instance");
    if (c.carrier) {
      instance->AddComponent<PrefabSpriteRecoder>()->sprite =
          engine::Ref<Sprite>(NewSprite("Carried", true));
    }
    if (c.rootImage > 0) {
      auto* image = instance->AddComponent<engine::ui::Image>();
      image->SetSprite(engine::Ref<Sprite>(NewSprite("Root", true)));
      image->SetEnabled(c.rootImage == 1);
    }
    if (c.child > 0) {
      SceneObject* child = SceneObject::Create("Child");
      child->GetTransform()->SetParent(instance->GetTransform(), false);
      const engine::Ref<Sprite> sprite(NewSprite("Child", true));
      if (c.child == 1) child->AddComponent<engine::ui::Image>()->SetSprite(sprite);
      if (c.child == 2) child->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    }
    const Sprite* found = container_->GetSpriteFromPrefab(instance);
    EXPECT_EQ(found ? found->GetName() : "none", c.sprite);
    engine::DestroyImmediate(instance);
  }
  // None given and none shown: a warning, and none.
  EXPECT_EQ(container_->GetSpriteFromPrefab(), nullptr);
  EXPECT_TRUE(log_.Contains("UIImageRepalcePrefab has no instance"));
}

// Scripts reach the fields as values and the sprite operations as methods.
TEST_F(UIImageRepalcePrefabTest, ScriptsReachTheReplaceMembers) {
  LuaStateOf(Host()).SetGlobal("c", container_);
  LuaStateOf(Host()).SetGlobal("coin", NewSprite("Coin", true));
  const lua::Value read =
      Lua("local before = c.originSprite.Name .. ' ' .. tostring(c.manualLoad) .. ' ' .. "
          "tostring(c.waitTexLoad) .. ' ' .. tostring(c:GetSpriteFromPrefab())\n"
          "c.waitTexLoad = false c.target3D = nil c:ResetSprite(coin)\n"
          "return before .. ' ' .. c.target.Sprite.Name");
  EXPECT_EQ(read.AsString(), "Origin true true nil Coin");
  EXPECT_FALSE(container_->waitTexLoad);
  EXPECT_EQ(Shown(), "Coin Origin");
  Lua("c = nil coin = nil");
}

}  // namespace
}  // namespace orvessa_testing
