#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/AtlasRequests.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "sprites/SpriteFixture.h"
#include "ui/window/UILuaOutlet.h"

namespace sprites_test {
namespace {

using orvessa::SpriteResourceMgr;

class AtlasLoadTest : public SpriteFixture {
 protected:
  AtlasLoadTest() { PackAndReadIndex(); }

  // Loads the tag without hold and records which atlases reached the callback.
  void Load(const std::string& tag, bool hold = false) {
    Mgr().LoadAtals(
        tag, [this](engine::SpriteAtlas* atlas) { loaded_.push_back(atlas->GetName()); }, hold,
        false);
  }
  // Counts the late-tick callbacks of the tag.
  void Watch(const std::string& tag) {
    Mgr().AddOnAtlasLoaded(
        tag, orvessa::OnAtlasTagDelegate::Callback([this, tag] { ticked_.push_back(tag); }));
  }

  std::vector<std::string> loaded_;
  std::vector<std::string> ticked_;
};

TEST_F(AtlasLoadTest, LookupsNeverLoadAndAnEmptyNameFindsNothing) {
  engine::Sprite* fallback =
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  Mgr().AddSprite(SpriteResourceMgr::DefaultResName, fallback);
  EXPECT_EQ(Mgr().GetSprite("", true), nullptr);
  EXPECT_EQ(Mgr().GetSprite("LoginButton", true), fallback);
  EXPECT_EQ(Mgr().GetSprite("LoginButton", false), nullptr);
  EXPECT_EQ(Mgr().GetSprite("Login", "LoginButton", true), fallback);
  EXPECT_EQ(Mgr().GetSprite("NoSuchName", true), fallback);
  StepFrames(3);
  EXPECT_FALSE(Mgr().IsAtlasLoaded("LoginButton"));
  EXPECT_FALSE(log_.Contains("Atlas Request"));
}

TEST_F(AtlasLoadTest, AQueuedLoadRecordsTheAtlasAndItsCallbacksRunInTheFollowingLateTick) {
  Watch("Login");
  Mgr().LoadAtals(
      "Login",
      [this](engine::SpriteAtlas* atlas) {
        loaded_.push_back(atlas->GetName());
        // Inside the completion no per-tag callback has run yet.
        EXPECT_TRUE(ticked_.empty());
      },
      false, false);
  EXPECT_TRUE(loaded_.empty()) << "a load without hold is queued";
  ASSERT_TRUE(StepUntil([this] { return !ticked_.empty(); }));
  EXPECT_EQ(loaded_, std::vector<std::string>{"Login"});
  EXPECT_EQ(ticked_, std::vector<std::string>{"Login"});
  EXPECT_TRUE(Mgr().IsAtlasLoadedByTag("Login"));
  EXPECT_TRUE(Mgr().IsAtlasLoaded("LoginFrame"));
  engine::Sprite* button = Mgr().GetSprite("LoginButton", false);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Mgr().GetSprite("Login", "LoginButton", false), button);
  EXPECT_TRUE(Mgr().FindAtlasByTex(button->GetTexture()));
  EXPECT_EQ(Mgr().GetTag(button->GetTexture()), "Login");
  EXPECT_EQ(Mgr().GetSpritesCount(), 0) << "a plain load keeps its sprites in its own table";
  // Callbacks stay registered; a recorded tag completes at once.
  Load("Login");
  EXPECT_EQ(loaded_.size(), 2u);
  Step();
  EXPECT_EQ(ticked_.size(), 2u);
}

TEST_F(AtlasLoadTest, APreloadedTagCompletesInsideTheCallAndWhilePreloadingFillsTheLooseMap) {
  Watch("Hud");
  Mgr().PreloadAtlasAssetBundles("Hud");
  EXPECT_FALSE(Mgr().IsAtlasPreloaded("Hud"));
  Load("Hud");
  EXPECT_EQ(loaded_, std::vector<std::string>{"Hud"});
  EXPECT_TRUE(Mgr().IsAtlasPreloaded("Hud"));
  EXPECT_EQ(Mgr().GetSpritesCount(), 2);
  ASSERT_NE(Mgr().DefaultSprite(), nullptr) << "the atlas's res_unkown became the default";
  EXPECT_EQ(Mgr().DefaultSprite()->GetName(), "res_unkown");
  Step();
  EXPECT_TRUE(ticked_.empty()) << "a tag being preloaded is not queued";

  Mgr().ClearPreloadFlags();
  Load("Hud");
  EXPECT_EQ(loaded_.size(), 2u);
  Step();
  EXPECT_EQ(ticked_, std::vector<std::string>{"Hud"});
}

TEST_F(AtlasLoadTest, BeforeTheCacheIsReadyOnlyTheLaunchAtlasesLoadAtOnce) {
  Cache().SetIsInited(false);
  Load("Login", true);
  EXPECT_EQ(loaded_, std::vector<std::string>{"Login"});
  Load("Hud", true);
  StepFrames(5);
  EXPECT_EQ(loaded_.size(), 1u) << "other tags wait for the cache";
  Cache().SetIsInited(true);
  Step();
  EXPECT_EQ(loaded_, (std::vector<std::string>{"Login", "Hud"}));
}

TEST_F(AtlasLoadTest, TheEngineRequestReachesTheManagerOncePerSwitchOn) {
  std::vector<engine::SpriteAtlas*> handed;
  auto callback = [&handed](engine::SpriteAtlas* atlas) { handed.push_back(atlas); };
  EXPECT_EQ(engine::AtlasRequests::Request("Login", callback), 1);
  ASSERT_TRUE(StepUntil([&handed] { return !handed.empty(); }));
  EXPECT_EQ(handed.front()->GetTag(), "Login");
  // A second switch-on doubles the answers; switching off drops one.
  Mgr().EnableSpriteAtlasRequest(true);
  EXPECT_EQ(engine::AtlasRequests::Request("Login", callback), 2);
  EXPECT_EQ(handed.size(), 3u) << "the recorded atlas answers at once, twice";
  Mgr().EnableSpriteAtlasRequest(false);
  Mgr().EnableSpriteAtlasRequest(false);
  EXPECT_EQ(engine::AtlasRequests::SubscriberCount(), 0);
}

TEST_F(AtlasLoadTest, AnImageNamingItsSpriteByAtlasShowsItOnceTheManagerLoadsTheAtlas) {
  auto* image = engine::SceneObject::Create("Icon")->AddComponent<engine::ui::Image>();
  image->SetSpriteAtlasTag("Login");
  image->SetSpriteName("LoginButton");
  // The template form: the fields are set before the image wakes, so instantiate a copy.
  const engine::ui::Image* copy =
      engine::Instantiate(image->GetSceneObject())->GetComponent<engine::ui::Image>();
  ASSERT_TRUE(StepUntil([copy] { return static_cast<bool>(copy->GetSprite()); }));
  EXPECT_TRUE(copy->GetSprite()->GetName().starts_with("LoginButton"))
      << copy->GetSprite()->GetName();
}

TEST_F(AtlasLoadTest, AFailedLoadRunsNoCallbackAndTheNextReferenceLoadsAgain) {
  // "Ghost" is indexed, but no bundle holds its atlas.
  PackAndReadIndex(R"({"Atlases": [{"AtlasTag": "Ghost", "SpriteNames": ["Boo"]}]})");
  Watch("Ghost");
  Mgr().RefTag("Ghost", nullptr);
  ASSERT_TRUE(StepUntil([this] { return log_.Contains("Not found SpriteAtlas:Ghost"); }));
  StepFrames(2);
  EXPECT_TRUE(ticked_.empty());
  auto record = Mgr().GetAtlasInfo("Ghost");
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->Loading) << "a failed load leaves no record waiting for ever";
  EXPECT_EQ(record->RefCount, 1);
  EXPECT_TRUE(log_.Contains("the next reference loads it again"));
  Mgr().RefTag("Ghost", nullptr);
  EXPECT_TRUE(record->Loading);
  EXPECT_EQ(log_.CountContaining("-- Atlas Request  Ghost"), 2);
}

TEST_F(AtlasLoadTest, NamesThatWouldLeaveTheAtlasFolderAreRefused) {
  for (const std::string& tag :
       std::vector<std::string>{"../Login", "a/b", "a\\b", std::string("Lo\0gin", 6), "Lo\ngin"}) {
    SCOPED_TRACE(tag);
    log_.Clear();
    Load(tag, true);
    Mgr().LoadSpriteSheet(tag, true);
    Mgr().PreloadAtlasAssetBundles(tag);
    EXPECT_EQ(log_.CountContaining("cannot name an asset"), 3);
    EXPECT_FALSE(log_.Contains("Atlas Request"));
  }
  EXPECT_TRUE(loaded_.empty());
}

TEST_F(AtlasLoadTest, ASpriteSheetWithHoldAddsItsSpritesAndWithoutAddsNothing) {
  Mgr().LoadSpriteSheet("Stars", false);
  EXPECT_EQ(Mgr().GetSpritesCount(), 0);
  Mgr().LoadSpriteSheet("Stars", true);
  engine::Sprite* star = Mgr().GetSprite("Star", false);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(Mgr().GetSpritesCount(), 2);
  EXPECT_EQ(Mgr().GetSingleSpriteTag("Star"), "Stars");
  // The packer lays the pictures side by side on one sheet texture, in name order.
  EXPECT_EQ(star->GetRect(), engine::Rect(8, 0, 16, 16));
  ASSERT_NE(star->GetTexture(), nullptr);
  EXPECT_EQ(star->GetTexture()->GetWidth(), 24);
  EXPECT_EQ(star->GetTexture()->GetHeight(), 16);
  Mgr().LoadSpriteSheet("Moons", true);
  EXPECT_TRUE(log_.Contains("Not found texture2d:Moons."));
}

TEST_F(AtlasLoadTest, BindingSetsTheRecordedOrDefaultSpriteAndNeverLoads) {
  engine::Sprite* fallback =
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  Mgr().AddSprite(SpriteResourceMgr::DefaultResName, fallback);
  auto* image = engine::SceneObject::Create("Icon")->AddComponent<engine::ui::Image>();
  // Indexed, atlas not recorded, no window outlets to search: the image keeps its sprite.
  Mgr().BindSprite(image, "LoginButton");
  EXPECT_FALSE(image->GetSprite());
  StepFrames(2);
  EXPECT_FALSE(log_.Contains("Atlas Request"));
  // Not indexed: the default sprite.
  Mgr().BindSprite(image, "NoSuchName");
  EXPECT_EQ(image->GetSprite().Get(), fallback);
  Load("Login", true);
  Mgr().BindSprite(image, "LoginButton");
  EXPECT_EQ(image->GetSprite().Get(), Mgr().GetSprite("LoginButton", false));
  Mgr().BindSprite(nullptr, "LoginButton");
  EXPECT_TRUE(log_.Contains("BindSprite: no image"));
}

TEST_F(AtlasLoadTest, BindingFindsTheSpriteInTheOutletsOfTheImagesCanvas) {
  // A window's canvas whose outlets carry the sprite: an image under it takes that sprite while
  // its atlas is not recorded; an image outside any canvas searches no outlets.
  engine::Sprite* carried =
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  carried->SetName("LoginButton(Clone)");
  engine::SceneObject* window = engine::SceneObject::Create("Window");
  window->AddComponent<engine::ui::Canvas>();
  engine::SceneObject* holder = engine::SceneObject::Create("Outlets");
  holder->GetTransform()->SetParent(window->GetTransform());
  holder->AddComponent<orvessa::UILuaOutlet>()->OutletInfos.push_back(
      {"button", "", engine::Ref<engine::Object>(carried)});
  engine::SceneObject* icon = engine::SceneObject::Create("Icon");
  icon->GetTransform()->SetParent(window->GetTransform());
  auto* inside = icon->AddComponent<engine::ui::Image>();
  auto* outside = engine::SceneObject::Create("Loose")->AddComponent<engine::ui::Image>();

  Mgr().BindSprite(inside, "LoginButton");
  Mgr().BindSprite(outside, "LoginButton");

  EXPECT_EQ(inside->GetSprite().Get(), carried);
  EXPECT_FALSE(outside->GetSprite());
}

TEST_F(AtlasLoadTest, TheDebugReportNamesTheAtlasAndTheTableSizes) {
  Load("Login", true);
  Mgr().DebugInfo("LoginButton");
  const std::string id = std::to_string(Mgr().GetInstanceID());
  EXPECT_TRUE(log_.Contains("- -" + id + " LoginButton Tag = 'Login'"));
  EXPECT_TRUE(log_.Contains("- -" + id + " LoginButton IsAtlasPreloaded = 'False'"));
  EXPECT_TRUE(log_.Contains("-- " + id + " IsAtlasLoaded ='True'"));
  EXPECT_TRUE(
      log_.Contains("---_spriteNameToTagId:6 _configInfo:'3' _tagToSprites:1 _preloadAtlasMap:0"));
  Mgr().CheckAtlasByTex(Mgr().GetSprite("LoginButton", false)->GetTexture());
  EXPECT_TRUE(log_.Contains("== FindAtlasByTex LoginButton True"));
  EXPECT_EQ(Mgr().GetDebugInfo(), "");
}

}  // namespace
}  // namespace sprites_test
