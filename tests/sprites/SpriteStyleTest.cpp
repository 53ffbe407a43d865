/*
 * Checks how a style name or a fallback index picks the sprite shown by an image and a sprite
 * renderer, and how textures are turned into sorting orders per batch group. The style tests share
 * one inactive "Badge" object: a test changes the modifier's fields, then either runs a tick
 * through Start() or calls ChangeStyle directly, and compares the sprites on both targets by
 * address. The batch tests pass freshly made renderers to their own utility and read back the
 * sorting order and the list of groups. Refused input is recognised by values that stay as they
 * were and by lines in the log.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/ui/Image.h"
#include "sprites/FlagSpriteRender.h"
#include "sprites/MeshInstancedUtil.h"
#include "sprites/SelfSpriteStyleDefine.h"
#include "sprites/SelfSpriteStyleModifier.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::SelfSpriteStyleDefine;
using orvessa::SelfSpriteStyleModifier;

// Without a texture the sprite still has an identity and a name, which is enough for the style
// tests. The batch tests pass a texture, because orders are given per texture.
engine::Sprite* NewSprite(const std::string& name, engine::Texture2D* texture = nullptr) {
  engine::Sprite* sprite =
      engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  // The name matters beyond debugging: the log line about a missing texture quotes it.
  sprite->SetName(name);
  return sprite;
}

// A style table "red", "green", "blue" and a modifier on an image and a sprite renderer, both
// showing `initial` before the first tick.
class SpriteStyleTest : public testing_support::PlayerFixture {
 protected:
  SpriteStyleTest() {
    orvessa::app::RegisterSubsystems();
    red_ = NewSprite("red");
    green_ = NewSprite("green");
    blue_ = NewSprite("blue");
    initial_ = NewSprite("initial");
    engine::SceneObject* object = engine::SceneObject::Create("Badge");
    // Stays inactive so that a test can set the selection and the table before Start() runs the
    // first tick.
    object->SetActive(false);
    define_ = object->AddComponent<SelfSpriteStyleDefine>();
    // Names and sprites are parallel lists: "green" is name 1 and selects sprite 1. defulatId
    // indexes the same list, so 0 to 2 are valid here.
    define_->sytleNames = {"red", "green", "blue"};
    define_->sprites = {engine::Ref<engine::Sprite>(red_), engine::Ref<engine::Sprite>(green_),
                        engine::Ref<engine::Sprite>(blue_)};
    image_ = object->AddComponent<engine::ui::Image>();
    // This sprite is not in the table, so a target that still shows it has not been given a style.
    image_->SetSprite(engine::Ref<engine::Sprite>(initial_));
    renderer_ = object->AddComponent<engine::SpriteRenderer>();
    renderer_->SetSprite(engine::Ref<engine::Sprite>(initial_));
    modifier_ = object->AddComponent<SelfSpriteStyleModifier>();
    modifier_->define = engine::Ref<SelfSpriteStyleDefine>(define_);
    modifier_->target = engine::Ref<engine::ui::Image>(image_);
    modifier_->target3D = engine::Ref<engine::SpriteRenderer>(renderer_);
  }

  // Activates the object and runs its first tick.
  void Start() {
    // Activation has to come before the step, or the tick would run with the modifier still
    // inactive.
    modifier_->GetSceneObject()->SetActive(true);
    Step();
  }
  // Both targets show the sprite.
  void ExpectShown(const engine::Sprite* sprite, const std::string& what) {
    EXPECT_EQ(image_->GetSprite().Get(), sprite) << what;
    EXPECT_EQ(renderer_->GetSprite().Get(), sprite) << what;
  }

  // Plain pointers that the fixture does not delete; the tests compare them by address.
  engine::Sprite* red_ = nullptr;
  engine::Sprite* green_ = nullptr;
  engine::Sprite* blue_ = nullptr;
  engine::Sprite* initial_ = nullptr;
  SelfSpriteStyleDefine* define_ = nullptr;
  engine::ui::Image* image_ = nullptr;
  engine::SpriteRenderer* renderer_ = nullptr;
  SelfSpriteStyleModifier* modifier_ = nullptr;
};

// Start() is not called here, so the object is inactive throughout and ChangeStyle has to work as
// a direct call.
TEST_F(SpriteStyleTest, TheSelectionRuleChoosesTheStyleOrLeavesTheTargets) {
  struct Case {
    std::string current;
    int defulatId;
    const char* shown;  // a style name, or "initial" for unchanged
    bool logged;
  };
  // An empty name falls back to defulatId, so {"", 2} gives "blue". A name that is not in the
  // table gives entry 0 and ignores defulatId, so {"purple", 2} gives "red". The indexes 3 and -1
  // lie just outside the three entries: the targets keep their sprite and a line is logged.
  const std::vector<Case> cases = {
      {"", 0, "red", false},        {"", 2, "blue", false},
      {"green", 2, "green", false}, {"purple", 2, "red", false},  // no match: the first
      {"", 3, "initial", true},     {"", -1, "initial", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("current '" + c.current + "', defulatId " + std::to_string(c.defulatId));
    // Both targets go back to the sprite outside the table before each row. Otherwise a row that
    // expects no change would see the style of the row before it.
    image_->SetSprite(engine::Ref<engine::Sprite>(initial_));
    renderer_->SetSprite(engine::Ref<engine::Sprite>(initial_));
    modifier_->defulatId = c.defulatId;
    // Without this, the line logged for index 3 would still be found when the row for -1 is
    // checked.
    log_.Clear();
    modifier_->ChangeStyle(c.current);
    const std::string expected = c.shown;
    // The word "initial" matches none of the three names and so ends at the last branch.
    const engine::Sprite* sprite = expected == "red"     ? red_
                                   : expected == "green" ? green_
                                   : expected == "blue"  ? blue_
                                                         : initial_;
    ExpectShown(sprite, "after ChangeStyle");
    // Compares in both directions: the rows that choose a style must not log the line either.
    EXPECT_EQ(log_.Contains("is outside the 3 sprites of its table"), c.logged);
  }
}

TEST_F(SpriteStyleTest, StartEnableAndChangeStyleApplyTheStyle) {
  modifier_->current = "green";
  Start();
  EXPECT_TRUE(modifier_->isStarted);
  ExpectShown(green_, "first tick");

  // No step follows these calls, so the new sprite has to be in place when ChangeStyle returns.
  modifier_->ChangeStyle("blue");
  ExpectShown(blue_, "ChangeStyle");
  modifier_->ChangeStyle("");
  ExpectShown(red_, "an empty name selects defulatId 0");

  modifier_->GetSceneObject()->SetActive(false);
  // Plain assignment to the field does not touch the targets; they keep red until something
  // applies the selection.
  modifier_->current = "green";
  ExpectShown(red_, "nothing while the field alone changes");
  // Again there is no step: enabling the object applies "green" at once, not on the next tick.
  modifier_->GetSceneObject()->SetActive(true);
  ExpectShown(green_, "re-enabling applies the selection");
}

// The image decides whether there is anything to do. When it already shows the chosen sprite, the
// renderer is not brought into line with it.
TEST_F(SpriteStyleTest, TheStyleAlreadyShownByTheImageChangesNothing) {
  // The image's sprite is the one shown; the renderer's differs but is left alone.
  image_->SetSprite(engine::Ref<engine::Sprite>(green_));
  modifier_->current = "green";
  Start();
  EXPECT_EQ(image_->GetSprite().Get(), green_);
  EXPECT_EQ(renderer_->GetSprite().Get(), initial_);
  // Without an image the renderer's sprite is the one shown.
  modifier_->target = nullptr;
  // With no image, the renderer's own sprite is compared: it shows the initial one, not blue, so
  // it is changed. The image is no longer a target and keeps green.
  modifier_->ChangeStyle("blue");
  EXPECT_EQ(renderer_->GetSprite().Get(), blue_);
  EXPECT_EQ(image_->GetSprite().Get(), green_);
}

TEST_F(SpriteStyleTest, AnEmptyOrMissingTableOrAMissingSpriteChangesNothing) {
  // The three sprites remain in place; an empty list of names alone is enough to stop the change.
  define_->sytleNames.clear();
  Start();
  ExpectShown(initial_, "no names");
  define_->sytleNames = {"red", "green", "blue"};
  // Entry 1 belongs to "green", so the name is found but there is no sprite to show.
  define_->sprites[1] = nullptr;
  modifier_->ChangeStyle("green");
  ExpectShown(initial_, "an absent sprite in the table");
  modifier_->define = nullptr;
  modifier_->ChangeStyle("red");
  ExpectShown(initial_, "no table");
  EXPECT_TRUE(log_.Contains("SelfSpriteStyleModifier on Badge: no style table"));
}

// Each reference must lead to the new instance's own component, which is why the expected pointers
// are taken from the instantiated badge and not from the loaded source.
TEST_F(SpriteStyleTest, AuthoredTemplatesSetTheStyleAndMarkerFields) {
  engine::SceneObject* source = engine::TemplateAsset::Load("badge", "template 'badge'", R"({
    "format": 1, "root": {"name": "Badge", "components": [
      {"type": "SelfSpriteStyleDefine", "fields": {"sytleNames": ["on", "off"]}},
      {"type": "Image"},
      {"type": "SpriteRenderer", "fields": {"sortingOrder": -3}},
      {"type": "FlagSpriteRender", "fields": {"ignore": true}},
      {"type": "SelfSpriteStyleModifier", "fields": {
        "define": {"ref": "", "component": "SelfSpriteStyleDefine"},
        "target": {"ref": "", "component": "Image"},
        "target3D": {"ref": "", "component": "SpriteRenderer"},
        "current": "off", "defulatId": 1}}]}})",
                                                            {});
  ASSERT_NE(source, nullptr);
  engine::SceneObject* badge = engine::Instantiate(source);
  ASSERT_NE(badge, nullptr);
  const auto* modifier = badge->GetComponent<SelfSpriteStyleModifier>();
  ASSERT_NE(modifier, nullptr);
  EXPECT_EQ(modifier->define.Get(), badge->GetComponent<SelfSpriteStyleDefine>());
  EXPECT_EQ(modifier->target.Get(), badge->GetComponent<engine::ui::Image>());
  EXPECT_EQ(modifier->target3D.Get(), badge->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(modifier->current, "off");
  EXPECT_EQ(modifier->defulatId, 1);
  EXPECT_EQ(modifier->define->sytleNames, (std::vector<std::string>{"on", "off"}));
  EXPECT_EQ(badge->GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), -3);
  EXPECT_TRUE(badge->GetComponent<orvessa::FlagSpriteRender>()->ignore);
}

// Batch orders: a fresh utility per test (the process-wide one keeps its groups for good).
class MeshInstancedUtilTest : public testing_support::PlayerFixture {
 protected:
  // Makes a new object and a new sprite on each call, so two renderers given one texture have just
  // that texture in common. A null texture leaves the renderer without a sprite.
  engine::SpriteRenderer* Renderer(engine::Texture2D* texture) {
    auto* renderer = engine::SceneObject::Create("Unit")->AddComponent<engine::SpriteRenderer>();
    if (texture) renderer->SetSprite(engine::Ref<engine::Sprite>(NewSprite("shadow", texture)));
    return renderer;
  }
  orvessa::MeshInstancedUtil util_;
};

TEST_F(MeshInstancedUtilTest, TexturesAreNumberedInFirstSeenOrderPerGroup) {
  engine::Texture2D* a = engine::Texture2D::Create(4, 4);
  engine::Texture2D* b = engine::Texture2D::Create(4, 4);
  struct Case {
    engine::Texture2D* texture;
    int group;
    int order;
  };
  // The order is minus the texture's position in its group, counted from 1. In group 0, a comes
  // first and gets -1, b gets -2, and a seen again gets -1. Group 1 counts afresh: b comes first
  // there and gets -1.
  const std::vector<Case> cases = {{a, 0, -1}, {b, 0, -2}, {a, 0, -1},
                                   {b, 1, -1}, {a, 1, -2}, {b, 0, -2}};
  for (size_t i = 0; i < cases.size(); ++i) {
    engine::SpriteRenderer* renderer = Renderer(cases[i].texture);
    util_.HandleBatchOrder(renderer, cases[i].group);
    EXPECT_EQ(renderer->GetSortingOrder(), cases[i].order) << "call " << i;
  }
  // Stops the test here if the count is wrong, because the next line indexes the list.
  ASSERT_EQ(util_.ordergroups.size(), 2u);
  EXPECT_EQ(util_.ordergroups[0].texId2OrderMap.size(), 2u);
}

// Asking for group 3 makes groups 0 to 3, with each id equal to its index. The texture is entered
// in group 3 alone.
TEST_F(MeshInstancedUtilTest, AHighGroupOnAnEmptyListMakesEveryGroupUpToIt) {
  util_.HandleBatchOrder(Renderer(engine::Texture2D::Create(2, 2)), 3);
  ASSERT_EQ(util_.ordergroups.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(util_.ordergroups[i].id, static_cast<int>(i));
  EXPECT_EQ(util_.ordergroups[3].texId2OrderMap.size(), 1u);
  EXPECT_TRUE(util_.ordergroups[2].texId2OrderMap.empty());
}

TEST_F(MeshInstancedUtilTest, RenderersWithoutSpriteOrTextureAndNegativeGroupsAreLeftAlone) {
  util_.HandleBatchOrder(nullptr, 0);
  engine::SpriteRenderer* bare = Renderer(nullptr);
  // The orders given out are negative, so a 7 that survives shows that the renderer was not
  // touched.
  bare->SetSortingOrder(7);
  util_.HandleBatchOrder(bare, 0);
  EXPECT_EQ(bare->GetSortingOrder(), 7);
  EXPECT_TRUE(util_.ordergroups.empty());

  bare->SetSprite(engine::Ref<engine::Sprite>(NewSprite("unbound")));
  util_.HandleBatchOrder(bare, 0);
  EXPECT_EQ(bare->GetSortingOrder(), 7);
  EXPECT_TRUE(log_.Contains("the sprite unbound has no texture"));

  // This renderer has a texture, so the negative group is the one reason left for refusing it; 0
  // is the order it started with.
  engine::SpriteRenderer* textured = Renderer(engine::Texture2D::Create(2, 2));
  util_.HandleBatchOrder(textured, -1);
  EXPECT_EQ(textured->GetSortingOrder(), 0);
  EXPECT_TRUE(log_.Contains("no order group -1"));
  EXPECT_TRUE(util_.ordergroups.empty());
}

// A stray count (a script's 1e9) would make that many groups: groups past the last one a caller
// may make are refused with an error line and nothing is made; the last one is still made.
TEST_F(MeshInstancedUtilTest, GroupsPastTheLastOneAreRefusedWithAnErrorLine) {
  struct Case {
    int32_t group;
    size_t groupsAfter;
  };
  // The rows share one utility, so the refused groups must come first: group 1023 makes 1024
  // groups and they stay. 1023 is the highest group accepted and 1024 the first one refused.
  const std::vector<Case> cases = {
      {1000000000, 0}, {std::numeric_limits<int32_t>::max(), 0}, {1024, 0}, {1023, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    log_.Clear();
    engine::SpriteRenderer* renderer = Renderer(engine::Texture2D::Create(2, 2));
    renderer->SetSortingOrder(7);
    util_.HandleBatchOrder(renderer, c.group);
    EXPECT_EQ(util_.ordergroups.size(), c.groupsAfter);
    const bool refused = c.groupsAfter == 0;
    // An accepted renderer brings the first texture of its group and gets -1; a refused one keeps
    // 7.
    EXPECT_EQ(renderer->GetSortingOrder(), refused ? 7 : -1);
    EXPECT_EQ(log_.Contains("order group " + std::to_string(c.group) + " refused"), refused);
  }
}

}  // namespace
