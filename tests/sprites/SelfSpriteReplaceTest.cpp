/*
 * Checks a component that swaps the sprite of a UI image and of a sprite renderer for as long as
 * it is enabled. The replacement comes either from a carrier prefab in a bundle, which is
 * instantiated for the time of the swap, or from the resources folder. The swap happens on the
 * component's first tick and again on each later enabling, and disabling puts the original sprite
 * back. The fixture changes the resources folder, and one test sets the quitting flag; both are
 * process-wide, so the destructor restores them.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/PrefabSpriteRecoder.h"
#include "sprites/SelfSpriteReplace.h"
#include "sprites/SpriteFixture.h"
#include "support/PngFiles.h"

namespace sprites_test {
namespace {

using orvessa::SelfSpriteReplace;
using Type = SelfSpriteReplace::ResoucesType;

// The fixture's atlases, plus:
//   the resources folder with the sprite "Icons/Star" (a 16 x 16 picture);
//   the carrier template "prefabs/carrier.prefab.json": a PrefabSpriteRecoder carrying the
//   sprite "Coin" (an asset of its own bundle, named as the index names a sprite of "Hud");
//   the template "prefabs/bare.prefab.json": a PrefabSpriteRecoder without a sprite.
class SelfSpriteReplaceTest : public SpriteFixture {
 protected:
  SelfSpriteReplaceTest() {
    const auto source = SpriteSource();
    WriteFile(source / "prefabs/carrier/coin.png", Picture());
    // The carrier's sprite has the same name as a sprite of atlas "Hud". That shared name is how a
    // carrier comes to hold a reference on "Hud", which HudCount makes visible.
    WriteFile(source / "prefabs/carrier/coin.sprite.json",
              R"({"texture": "prefabs/carrier/coin.png", "name": "Coin"})");
    WriteFile(source / "prefabs/carrier.prefab.json",
              R"({"format": 1, "root": {"name": "Carrier", "components": [
                  {"type": "PrefabSpriteRecoder",
                   "fields": {"sprite": {"asset": "prefabs/carrier/coin.sprite.json"}}}]}})");
    WriteFile(source / "prefabs/bare.prefab.json",
              R"({"format": 1, "root": {"name": "Bare", "components": [
                  {"type": "PrefabSpriteRecoder"}]}})");
    PackAndReadIndex("", R"({"name": "prefabs/carrier.prefab.json",
                             "files": ["prefabs/carrier.prefab.json", "prefabs/carrier/*"]},
                            {"name": "prefabs/bare.prefab.json",
                             "files": ["prefabs/bare.prefab.json"]})");
    const auto resources = Folder() / "resources";
    WriteFile(resources / "Icons/Star.png", Picture());
    WriteFile(resources / "Icons/Star.sprite.json", R"({"texture": "Icons/Star.png"})");
    // Remembered before the change, because the folder is a static setting that would otherwise
    // stay in force for later tests.
    previousFolder_ = engine::Resources::GetFolder();
    engine::Resources::SetFolder(resources.string());

    object_ = engine::SceneObject::Create("Badge");
    image_ = object_->AddComponent<engine::ui::Image>();
    renderer_ = object_->AddComponent<engine::SpriteRenderer>();
    origin_ = NewSprite("Origin");
    // Both targets start with the same sprite, so one call of ExpectShown can check that they
    // change and come back together.
    image_->SetSprite(origin_);
    renderer_->SetSprite(origin_);
  }
  ~SelfSpriteReplaceTest() override {
    engine::Resources::SetFolder(previousFolder_);
    // Cleared here and not at the end of the test that sets it, so that a failed assertion cannot
    // leave the flag on for the tests that follow.
    orvessa::KResourceModule::ApplicationIsQuitting = false;
  }

  // A 16 x 16 grey picture.
  static std::string Picture();
  // A replacer on the badge, set up as authored, before its first tick.
  SelfSpriteReplace* AddReplace(Type type, const std::string& path) {
    // The fields are filled in after the component is added, which works because nothing is
    // replaced before the first tick. Callers can therefore still set further fields, such as
    // originSprite, until they call Step.
    auto* replace = object_->AddComponent<SelfSpriteReplace>();
    replace->target = engine::Ref<engine::ui::Image>(image_);
    replace->target3D = engine::Ref<engine::SpriteRenderer>(renderer_);
    replace->resType = type;
    replace->assetPath = path;
    return replace;
  }
  int HudCount() {
    const auto record = Mgr().GetAtlasInfo("Hud");
    // A missing record counts as 0, so callers need not tell an atlas that was unloaded from one
    // that is merely unreferenced.
    return record ? record->RefCount : 0;
  }
  void ExpectShown(const engine::Sprite* sprite) {
    EXPECT_EQ(image_->GetSprite().Get(), sprite);
    EXPECT_EQ(renderer_->GetSprite().Get(), sprite);
  }

  std::string previousFolder_;
  engine::SceneObject* object_ = nullptr;
  engine::ui::Image* image_ = nullptr;
  engine::SpriteRenderer* renderer_ = nullptr;
  engine::Ref<engine::Sprite> origin_;
};

std::string SelfSpriteReplaceTest::Picture() {
  return testing_support::PlainPng(16, 16, 0x808080FF);
}

TEST_F(SelfSpriteReplaceTest, ACarrierSpriteIsShownWhileEnabledWithAFreshCarrierEachTime) {
  SelfSpriteReplace* replace = AddReplace(Type::FromBundle, "prefabs/carrier.prefab.json");
  // Adding the component has changed nothing yet; the swap belongs to the first tick.
  ExpectShown(origin_.Get());
  Step();
  ASSERT_TRUE(replace->isStarted);
  ASSERT_TRUE(replace->prefabOb);
  const auto* carrier = replace->prefabOb->GetComponent<orvessa::PrefabSpriteRecoder>();
  ASSERT_NE(carrier, nullptr);
  ExpectShown(carrier->sprite.Get());
  EXPECT_EQ(replace->originSprite.Get(), origin_.Get());
  // The carrier's atlas reference is checked one frame after the carrier appeared, both here and
  // after the second enabling.
  Step();
  EXPECT_EQ(HudCount(), 1) << "the carrier keeps its sprite's atlas referenced";
  // A second reference to the carrier, because prefabOb is emptied on disabling. It is what shows
  // later that the object itself was destroyed and not just forgotten.
  const engine::Ref<engine::SceneObject> first = replace->prefabOb;

  // The original sprite returns and prefabOb is emptied within this call, but the carrier object
  // and its reference on "Hud" go only with the frame that follows.
  object_->SetActive(false);
  ExpectShown(origin_.Get());
  EXPECT_FALSE(replace->prefabOb);
  Step();
  EXPECT_FALSE(first) << "the carrier goes with the replacement";
  EXPECT_EQ(HudCount(), 0);

  // The component has already started, so enabling it swaps at once without waiting for a tick,
  // and with a newly made carrier.
  object_->SetActive(true);
  ASSERT_TRUE(replace->prefabOb);
  EXPECT_NE(replace->prefabOb.Get(), first.Get());
  ExpectShown(replace->prefabOb->GetComponent<orvessa::PrefabSpriteRecoder>()->sprite.Get());
  Step();
  EXPECT_EQ(HudCount(), 1);
  // The carrier let go while the badge is destroyed goes in the next destroy pass.
  engine::Destroy(object_);
  StepFrames(2);
  EXPECT_EQ(HudCount(), 0);
}

TEST_F(SelfSpriteReplaceTest, AResourcesSpriteIsShownAndAnAuthoredOriginIsWhatComesBack) {
  SelfSpriteReplace* replace = AddReplace(Type::FromResouces, "Icons/Star");
  const engine::Ref<engine::Sprite> authored = NewSprite("Authored");
  // An origin set before the first tick is kept. In the carrier test the field was left empty and
  // was filled with the sprite the target was showing.
  replace->originSprite = authored;
  Step();
  // Loading the same path again yields the sprite already shown, so the targets can be compared
  // with it by pointer.
  auto* star = engine::Resources::Load<engine::Sprite>("Icons/Star");
  ASSERT_NE(star, nullptr);
  ExpectShown(star);
  EXPECT_FALSE(replace->prefabOb);
  replace->SetEnabled(false);
  ExpectShown(authored.Get());
}

TEST_F(SelfSpriteReplaceTest, ACarrierWithoutASpriteWarnsAndChangesNoTarget) {
  SelfSpriteReplace* replace = AddReplace(Type::FromBundle, "prefabs/bare.prefab.json");
  Step();
  EXPECT_TRUE(log_.Contains(
      "Not found sprite from ReplacePrefab, prefab:prefabs/bare.prefab.json in Badge"));
  // A carrier that exists but has no sprite leaves the targets as they are, unlike a path that
  // leads to nothing, which empties them.
  ExpectShown(origin_.Get());
  EXPECT_FALSE(replace->prefabOb);
  // The useless instance is destroyed with the frame, so the search by name has to come after it.
  // Both spellings are looked for, so neither a clone nor an object with the template's own name
  // may remain.
  Step();
  EXPECT_EQ(engine::SceneObject::Find("Bare(Clone)"), nullptr) << "the instance is destroyed";
  EXPECT_EQ(engine::SceneObject::Find("Bare"), nullptr);
}

TEST_F(SelfSpriteReplaceTest, APathThatGivesNothingShowsNoSpriteUntilDisabled) {
  for (const auto& [type, path] : {std::pair{Type::FromBundle, "prefabs/missing.prefab.json"},
                                   std::pair{Type::FromResouces, "Icons/Missing"}}) {
    SCOPED_TRACE(path);
    SelfSpriteReplace* replace = AddReplace(type, path);
    Step();
    ExpectShown(nullptr);
    // Destroying the component counts as disabling it and brings the original sprite back. That
    // also hands the badge to the second round in its starting state.
    engine::DestroyImmediate(replace);
    ExpectShown(origin_.Get());
  }
}

TEST_F(SelfSpriteReplaceTest, NothingIsPutBackWhileTheApplicationQuits) {
  SelfSpriteReplace* replace = AddReplace(Type::FromResouces, "Icons/Star");
  Step();
  orvessa::KResourceModule::ApplicationIsQuitting = true;
  // Disabling would normally restore the origin. With the quitting flag set, the targets must be
  // left as they are.
  replace->SetEnabled(false);
  EXPECT_NE(image_->GetSprite().Get(), origin_.Get());
}

}  // namespace
}  // namespace sprites_test
