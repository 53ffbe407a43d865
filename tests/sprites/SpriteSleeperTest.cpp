/*
 * Checks how images in lazily bound windows drop and regain their atlas sprites, and how the atlas
 * reference counts move with them. A typical test records an atlas, builds a switched-off window,
 * adds images and then activates it, at which point the container puts sleepers on the images and
 * takes one reference per tag. Within a few frames an awake sleeper whose atlas is loaded adds a
 * reference of its own. A tag's count is therefore the container's one plus one per awake, bound
 * sleeper, and the tests read it from the shared manager. Windows are destroyed at the end of a
 * round so that the next starts from zero.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteFixture.h"
#include "sprites/SpriteImageMonitor.h"
#include "sprites/SpriteSleeperImage.h"
#include "ui/window/UILuaOutlet.h"

namespace sprites_test {
namespace {

using engine::ui::Image;
using orvessa::SpriteAtlasContainer;
using orvessa::SpriteSleeperImage;

// Windows in lazy-binding mode over the fixture's atlases "Login" (LoginButton, LoginFrame)
// and "Hud" (Coin, res_unkown) and the sheet "Stars".
class SpriteSleeperTest : public SpriteFixture {
 protected:
  SpriteSleeperTest() {
    orvessa::AppDefine::AtlasMode = 1;
    PackAndReadIndex();
  }

  // Records the tag's atlas without keeping a reference on it.
  void Record(const std::string& tag) {
    // The call takes no reference, so the count stays 0 and later counts can be read as container
    // plus sleepers. A failed ASSERT below leaves just this helper; the calling test runs on.
    Mgr().LoadAtals(tag, nullptr, false, false);
    ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag(tag); }));
  }
  // A recorded sprite, as a window template that was saved with it shows it.
  engine::Ref<engine::Sprite> Recorded(const std::string& name) {
    // Callers record the sprite's atlas first, since the sprite is looked up by name in the
    // manager.
    return engine::Ref<engine::Sprite>(Mgr().GetSprite(name, false));
  }
  // An atlas sprite whose atlas is not bound yet: packed, without texture.
  static engine::Ref<engine::Sprite> Unbound(const std::string& name) {
    engine::Ref<engine::Sprite> sprite = NewSprite(name);
    sprite->SetPacked(true);
    return sprite;
  }

  // A window root with a root canvas and a container, still switched off so that the test
  // can add images and settings before the container wakes.
  engine::SceneObject* Window(const std::string& ignoreAtlas = "[]") {
    // The argument is pasted into the template as raw JSON, so it has to be a complete array such
    // as ["", "Login"], quotes included.
    engine::SceneObject* source = engine::TemplateAsset::Load("win", "template 'win'", R"({
      "format": 1, "root": {"name": "Win", "active": false, "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "SpriteAtlasContainer", "fields": {"_ignoreAtlas": )" + ignoreAtlas + R"(}}]}})",
                                                              {});
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value;
    // after a failure the caller receives null.
    EXPECT_NE(source, nullptr);
    engine::SceneObject* window = source ? engine::Instantiate(source) : nullptr;
    EXPECT_NE(window, nullptr);
    return window;
  }
  // The sprite is in place when this returns, so images added to a sleeping window are complete by
  // the time its container wakes and chooses which of them get sleepers.
  static Image* AddImage(engine::SceneObject* parent, const std::string& name,
                         engine::Ref<engine::Sprite> sprite) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<engine::ui::RectTransform>();
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    return image;
  }
  static SpriteAtlasContainer* ContainerOf(engine::SceneObject* window) {
    return window->GetComponent<SpriteAtlasContainer>();
  }
  // Null when the container gave the image no sleeper, which some tests check for.
  static SpriteSleeperImage* SleeperOf(const Image* image) {
    return image->GetSceneObject()->GetComponent<SpriteSleeperImage>();
  }
  // Clone marks are stripped from the name, so a copy of a sprite compares equal to the plain
  // name; an image without a sprite reads "none".
  static std::string Shown(const Image* image) {
    const engine::Sprite* sprite = image->GetSprite().Get();
    return sprite ? orvessa::sprites_detail::StripClone(sprite->GetName()) : "none";
  }
  // Gives 0 both for a tag without a record and for a recorded atlas nobody references. To tell
  // whether the atlas has left, GetAtlasInfo itself must be checked against null.
  int Count(const std::string& tag) {
    const auto record = Mgr().GetAtlasInfo(tag);
    return record ? record->RefCount : 0;
  }
  // Frames enough for the fades (0.03 s) to land.
  void Settle() { StepFrames(3); }
};

// An image gets a sleeper when its sprite name leads to an atlas that is neither preloaded nor on
// the container's ignore list. The other rows must leave the image alone and take no reference on
// any tag.
TEST_F(SpriteSleeperTest, OnlyImagesOfLazyAtlasesGetSleepersAndOnlyTheirTagsAreReferenced) {
  Mgr().PreloadAtlasAssetBundles("Hud");
  Mgr().LoadAtals("Hud", nullptr, false, false);
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasPreloaded("Hud"); }));
  // Hud's count is compared with this starting value rather than with 0, so references that
  // preloading may hold do not disturb the check.
  const int hudBefore = Count("Hud");
  struct Case {
    const char* sprite;
    const char* ignore;
    bool sleeper;
  };
  // The one row that makes a container ask for Login stands last, so the rows before it run while
  // that atlas has not been requested.
  const Case cases[] = {
      {"Coin", "[]", false},                        // preloaded atlas
      {"Star", "[]", false},                        // sprite sheet
      {"LoginButton", "[\"\", \"Login\"]", false},  // ignored atlas
      {"Unlisted", "[]", false},                    // no atlas at all
      {"LoginButton", "[\"\", \"Hud\"]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " ignoring " + c.ignore);
    engine::SceneObject* window = Window(c.ignore);
    Image* image = AddImage(window, "Icon", Unbound(c.sprite));
    window->SetActive(true);
    Settle();
    EXPECT_EQ(SleeperOf(image) != nullptr, c.sleeper);
    // In the sleeper row the count is 1 and not 2: the sleeper still waits for the atlas after
    // these three frames and adds its own reference once it has bound.
    EXPECT_EQ(Count("Login"), c.sleeper ? 1 : 0) << "the container's reference";
    EXPECT_EQ(Count("Hud"), hudBefore);
    engine::DestroyImmediate(window);
    EXPECT_EQ(Count("Login"), 0);
  }
}

// Login is not recorded here, so the container's reference is what starts the load, and the image
// has to wait for it.
TEST_F(SpriteSleeperTest, AWaitingImageShowsItsSpriteWhenTheContainersReferenceLoadsTheAtlas) {
  engine::SceneObject* window = Window();
  Image* image = AddImage(window, "Icon", Unbound("LoginButton"));
  window->SetActive(true);
  SpriteSleeperImage* sleeper = SleeperOf(image);
  ASSERT_NE(sleeper, nullptr);
  // The sleeper exists as soon as the window is active, but it needs a tick before it reports that
  // it is waiting.
  StepFrames(1);
  EXPECT_TRUE(sleeper->IsLoadingAtlas());
  ASSERT_TRUE(StepUntil([&] { return !sleeper->IsLoadingAtlas(); }));
  Settle();
  EXPECT_EQ(sleeper->AtlasTag, "Login");
  EXPECT_EQ(sleeper->SpriteName, "LoginButton");
  ASSERT_TRUE(image->GetSprite());
  // The placeholder sprite had no texture, so a texture here proves that the sprite was replaced
  // and not just faded in again.
  EXPECT_TRUE(image->GetSprite()->GetTexture()) << "the recorded atlas's sprite";
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 1.0f);
  // The container's reference started the load; the sleeper added the second when it bound the
  // loaded atlas.
  EXPECT_EQ(Count("Login"), 2) << "the container's and the sleeper's";
}

// Hiding makes the sleepers give back their references in both modes. The container keeps its own
// when IsRefOnDestroy is set and gives it back otherwise, so Login goes from 3 to 1 or from 3 to
// 0, and Hud from 2 to 1 or from 2 to 0.
TEST_F(SpriteSleeperTest, HidingAndShowingTheCanvasMovesTheReferencesByIsRefOnDestroy) {
  Record("Login");
  Record("Hud");
  struct Case {
    bool refOnDestroy;
    bool byDeactivation;  // else by switching the canvas off
    int loginHidden;
    int hudHidden;
  };
  // Shown: Login = container 1 + two sleepers, Hud = container 1 + one sleeper.
  const Case cases[] = {
      {true, false, 1, 1}, {true, true, 1, 1}, {false, false, 0, 0}, {false, true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.refOnDestroy ? "ref on destroy" : "ref while shown") +
                 (c.byDeactivation ? ", deactivated" : ", canvas off"));
    engine::SceneObject* window = Window();
    // The mode is set while the window is still off, so it already holds when the container wakes.
    ContainerOf(window)->SetIsRefOnDestroy(c.refOnDestroy);
    Image* button = AddImage(window, "Button", Recorded("LoginButton"));
    AddImage(window, "Frame", Recorded("LoginFrame"));
    Image* coin = AddImage(window, "Coin", Recorded("Coin"));
    window->SetActive(true);
    Settle();
    ASSERT_EQ(Count("Login"), 3);
    ASSERT_EQ(Count("Hud"), 2);

    auto* canvas = window->GetComponent<engine::ui::Canvas>();
    if (c.byDeactivation) {
      window->SetActive(false);
    } else {
      canvas->SetEnabled(false);
    }
    // No frame runs between hiding and these checks: the references and the shown sprite must be
    // gone by the time the hiding call returns.
    EXPECT_EQ(Count("Login"), c.loginHidden);
    EXPECT_EQ(Count("Hud"), c.hudHidden);
    EXPECT_TRUE(SleeperOf(button)->IsSleeping());
    EXPECT_EQ(Shown(button), "none");

    if (c.byDeactivation) {
      window->SetActive(true);
    } else {
      canvas->SetEnabled(true);
    }
    // Showing again takes frames, unlike hiding, because the sleepers bind their sprites and fade
    // in over several ticks.
    Settle();
    EXPECT_EQ(Count("Login"), 3);
    EXPECT_EQ(Count("Hud"), 2);
    EXPECT_FALSE(SleeperOf(button)->IsSleeping());
    EXPECT_EQ(Shown(button), "LoginButton");
    EXPECT_EQ(Shown(coin), "Coin");

    // Put away hidden, the window leaves nothing referenced.
    canvas->SetEnabled(false);
    // With IsRefOnDestroy set, the container still holds its reference here and gives it back now;
    // in the other mode the hide has already returned it and nothing is left to give.
    engine::DestroyImmediate(window);
    EXPECT_EQ(Count("Login"), 0);
    EXPECT_EQ(Count("Hud"), 0);
  }
}

// Whatever IsRefOnDestroy says, a container gives back exactly what it holds when it goes:
// destroyed while shown (the container alone, or its window at once or at the frame's end),
// after a hide, or never woken.
TEST_F(SpriteSleeperTest, ADestroyedContainerGivesBackWhatItHoldsWhateverItsMode) {
  Record("Login");
  enum class Gone { Window, WindowAtFrameEnd, Container };
  struct Case {
    bool refOnDestroy;
    bool hideFirst;
    bool wake;
    Gone gone;
  };
  // The rows pair both modes with the ways to go. In the last two the window was never activated,
  // so its container took no reference and has none to return.
  const Case cases[] = {{true, false, true, Gone::Window},
                        {false, false, true, Gone::Window},
                        {true, false, true, Gone::Container},
                        {false, false, true, Gone::Container},
                        {false, false, true, Gone::WindowAtFrameEnd},
                        {true, true, true, Gone::Container},
                        {false, true, true, Gone::Container},
                        {true, false, false, Gone::Window},
                        {false, false, false, Gone::Window}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.refOnDestroy ? "ref on destroy" : "ref while shown") +
                 (c.hideFirst ? ", hidden first" : "") + (c.wake ? "" : ", never woken") +
                 ", gone: " + std::to_string(static_cast<int>(c.gone)));
    engine::SceneObject* window = Window();
    ContainerOf(window)->SetIsRefOnDestroy(c.refOnDestroy);
    AddImage(window, "Button", Recorded("LoginButton"));
    if (c.wake) {
      window->SetActive(true);
      Settle();
      ASSERT_EQ(Count("Login"), 2) << "the container's and the sleeper's";
      if (c.hideFirst) window->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    }
    // One reference outlives the container in a single situation: the container alone is destroyed
    // while its sleeper is awake. For {true, false, true, Container} the count goes from 2 to 1. A
    // hidden sleeper has already returned its reference, and destroying the window takes the
    // sleeper along.
    const int sleepers = c.wake && !c.hideFirst && c.gone == Gone::Container ? 1 : 0;
    switch (c.gone) {
      case Gone::Window:
        engine::DestroyImmediate(window);
        break;
      case Gone::WindowAtFrameEnd:
        engine::Destroy(window);
        // Destroy puts the removal off to the end of the frame, so a frame has to pass before the
        // count is read.
        StepFrames(1);
        break;
      case Gone::Container:
        engine::DestroyImmediate(ContainerOf(window));
        break;
    }
    EXPECT_EQ(Count("Login"), sleepers) << "only a sleeper on a live window still holds one";
    // The window is still alive only in this case. In the others the pointer already refers to a
    // destroyed object and must not be used again.
    if (c.gone == Gone::Container) engine::DestroyImmediate(window);
    EXPECT_EQ(Count("Login"), 0);
  }
}

// The canvas is switched off before the container wakes, so there is no later switch for it to
// react to; it has to look at the canvas state itself.
TEST_F(SpriteSleeperTest, ACanvasAlreadyOffAtTheWakeIsSeenByTheCheckRightAfterIt) {
  Record("Login");
  engine::SceneObject* window = Window();
  window->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
  Image* image = AddImage(window, "Button", Recorded("LoginButton"));
  window->SetActive(true);
  // A single frame is run, not a full Settle, because the sleeper must be asleep after the very
  // first check.
  Step();
  EXPECT_TRUE(SleeperOf(image)->IsSleeping());
  EXPECT_EQ(Shown(image), "none");
  EXPECT_EQ(Count("Login"), 1) << "only the container's reference";
  window->GetComponent<engine::ui::Canvas>()->SetEnabled(true);
  Settle();
  EXPECT_EQ(Shown(image), "LoginButton");
  EXPECT_EQ(Count("Login"), 2);
}

// SetSprite before the first tick only stores the name; the tick then resolves it. The end
// callback runs once at that tick even if the new sprite cannot be shown yet or has no atlas at
// all.
TEST_F(SpriteSleeperTest, AChangeBeforeTheFirstTickIsAppliedThereAndEndsItsCallbackOnce) {
  Record("Login");
  struct Case {
    const char* name;
    bool recordHud;
    bool fadedAtOnce;      // before the first tick
    const char* shown;     // after the first tick
    const char* atlasTag;  // after the first tick
    int hudCount;          // after the first tick
  };
  // In the first row Coin's atlas is not loaded, so the old sprite stays, faded, and no tag is
  // bound. In the second Hud is recorded and Coin is bound at once. The third name is in no atlas
  // and ends like the first. The row without Hud comes first because a loaded atlas can outlast
  // its row.
  const Case cases[] = {
      {"Coin", false, true, "LoginButton", "", 0},
      {"Coin", true, false, "Coin", "Hud", 1},
      {"Unlisted", true, true, "LoginButton", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.recordHud ? " with Hud recorded" : " Hud not loaded"));
    if (c.recordHud) Record("Hud");
    engine::SceneObject* window = Window();
    Image* image = AddImage(window, "Icon", Recorded("LoginButton"));
    window->SetActive(true);
    SpriteSleeperImage* sleeper = SleeperOf(image);
    ASSERT_NE(sleeper, nullptr);
    int ended = 0;
    // The sleeper has not ticked yet, so this change stays pending, and a callback set after it is
    // stored instead of run.
    sleeper->SetSprite(c.name);
    sleeper->SetOnRequestEndCall([&ended] { ++ended; });
    EXPECT_EQ(ended, 0) << "a pending change keeps the callback";
    Settle();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(image->GetFadeAlpha() < 0.5f, c.fadedAtOnce || std::string(c.atlasTag).empty());
    EXPECT_EQ(Shown(image), c.shown);
    EXPECT_EQ(sleeper->AtlasTag, c.atlasTag);
    // The requested name is kept even where the old sprite is still shown, so a waiting sleeper
    // can show it when the atlas arrives.
    EXPECT_EQ(sleeper->SpriteName, c.name);
    EXPECT_EQ(Count("Hud"), c.hudCount);
    // The change replaced LoginButton before the first tick, so the sleeper took nothing on Login
    // and just the container's reference counts.
    EXPECT_EQ(Count("Login"), 1) << "the old sprite's atlas was never bound by the sleeper";

    if (!c.recordHud && std::string(c.name) == "Coin") {
      // The awaited atlas arrives through someone else's reference.
      Mgr().RefTag("Hud", nullptr);
      ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));
      Settle();
      EXPECT_EQ(Shown(image), "Coin");
      EXPECT_EQ(sleeper->AtlasTag, "Hud");
      EXPECT_FALSE(sleeper->IsLoadingAtlas());
      // One reference is the RefTag call above and the other is the sleeper's. The container holds
      // none, as its images showed no Hud sprite when it woke.
      EXPECT_EQ(Count("Hud"), 2);
      EXPECT_EQ(ended, 1) << "the callback ran once";
      // Balances the RefTag call, so that destroying the window brings Hud back to 0.
      Mgr().UnrefTag("Hud", nullptr);
    }
    engine::DestroyImmediate(window);
    EXPECT_EQ(Count("Login"), 0);
    EXPECT_EQ(Count("Hud"), 0);
  }
}

TEST_F(SpriteSleeperTest, WithoutAPendingChangeTheEndCallbackRunsAtOnceAndIsNotKept) {
  Record("Login");
  engine::SceneObject* window = Window();
  Image* image = AddImage(window, "Icon", Recorded("LoginButton"));
  window->SetActive(true);
  SpriteSleeperImage* sleeper = SleeperOf(image);
  int first = 0;
  int second = 0;
  // Pending before the first tick: a later call replaces the stored one.
  sleeper->SetSprite("LoginFrame");
  sleeper->SetOnRequestEndCall([&first] { ++first; });
  sleeper->SetOnRequestEndCall([&second] { ++second; });
  Settle();
  // The replaced callback is dropped without being run; callers cannot count on an earlier one
  // still being called.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  int immediate = 0;
  sleeper->SetOnRequestEndCall([&immediate] { ++immediate; });
  // Nothing is pending after the Settle, so the callback runs inside the call, before any frame.
  EXPECT_EQ(immediate, 1);
  sleeper->SetSprite("LoginButton");
  Settle();
  // A callback that ran at once is not stored, so this later change must leave the count at 1.
  EXPECT_EQ(immediate, 1);
  EXPECT_EQ(Shown(image), "LoginButton");
}

// Awake, Login goes from 2 to 1 and Hud from 0 to 1, as the sleeper swaps its reference while the
// container keeps Login. Asleep, the sleeper holds nothing, so both counts stand still and just
// its tag and name change.
TEST_F(SpriteSleeperTest, ASpriteOfAnotherAtlasMovesTheSleepersReferenceOnlyWhileAwake) {
  Record("Login");
  Record("Hud");
  for (const bool asleep : {false, true}) {
    SCOPED_TRACE(asleep ? "asleep" : "awake");
    engine::SceneObject* window = Window();
    Image* image = AddImage(window, "Icon", Recorded("LoginButton"));
    window->SetActive(true);
    Settle();
    auto* canvas = window->GetComponent<engine::ui::Canvas>();
    if (asleep) canvas->SetEnabled(false);
    const int login = Count("Login");
    const int hud = Count("Hud");
    SpriteSleeperImage* sleeper = SleeperOf(image);
    sleeper->SetSprite("Coin");
    Settle();
    EXPECT_EQ(sleeper->AtlasTag, "Hud");
    EXPECT_EQ(sleeper->SpriteName, "Coin");
    EXPECT_EQ(sleeper->IsSleeping(), asleep);
    EXPECT_EQ(Count("Login"), asleep ? login : login - 1);
    EXPECT_EQ(Count("Hud"), asleep ? hud : hud + 1);
    EXPECT_EQ(Shown(image), asleep ? "none" : "Coin");
    if (asleep) {
      canvas->SetEnabled(true);
      Settle();
      EXPECT_EQ(Shown(image), "Coin");
      // Waking is what takes the reference on the new atlas: the tag was set during sleep, the
      // count follows now.
      EXPECT_EQ(Count("Hud"), hud + 1);
    }
    // A name without atlas changes nothing.
    sleeper->SetSprite("Unlisted");
    // An unknown name is logged and ignored, and the sleeper keeps the tag it had.
    EXPECT_TRUE(log_.Contains("== SpImage Not found tag by spriteName:Unlisted"));
    EXPECT_EQ(sleeper->AtlasTag, "Hud");
    engine::DestroyImmediate(window);
    EXPECT_EQ(Count("Login"), 0);
    EXPECT_EQ(Count("Hud"), 0);
  }
}

// Hud is deliberately not recorded, so that waking has to wait for a load instead of finding the
// atlas ready.
TEST_F(SpriteSleeperTest, AnImageThatWaitsTwiceForOneAtlasListensOnceAndStaysAsleepAfterwards) {
  Record("Login");
  engine::SceneObject* window = Window();
  Image* image = AddImage(window, "Icon", Recorded("LoginButton"));
  window->SetActive(true);
  Settle();
  auto* canvas = window->GetComponent<engine::ui::Canvas>();
  SpriteSleeperImage* sleeper = SleeperOf(image);
  // Asleep, the change binds "Hud" without loading it; each wake then waits for it.
  canvas->SetEnabled(false);
  sleeper->SetSprite("Coin");
  canvas->SetEnabled(true);
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));
  Settle();
  ASSERT_EQ(Shown(image), "Coin");
  // The sleeper's own reference; the container knows only Login, the tag of the image it found at
  // its wake.
  EXPECT_EQ(Count("Hud"), 1);

  // Hidden again; the atlas's callbacks run once more (another load of the tag): nothing
  // may still be listening there for this image.
  canvas->SetEnabled(false);
  // Passing the atlas that is already recorded runs the tag's callbacks without another load. A
  // listener left over from the earlier wait would put the sprite back on the hidden image.
  Mgr().UpdateContainer("Hud", Mgr().GetAtlasInfo("Hud")->Atlas.Get());
  Settle();
  EXPECT_TRUE(sleeper->IsSleeping());
  EXPECT_EQ(Shown(image), "none");
  canvas->SetEnabled(true);
  Settle();
  // A doubled listener or reference would show here as a count of 2.
  EXPECT_EQ(Count("Hud"), 1);
  EXPECT_EQ(Shown(image), "Coin");
  engine::DestroyImmediate(window);
  EXPECT_EQ(Count("Hud"), 0);
}

// A pending name decides the size when its atlas is known: LoginFrame gives 64 by 64 although
// LoginButton is still shown. With no pending name, or with one that has no tag, the image's own
// sprite gives 120 by 48, and the unknown name is logged too.
TEST_F(SpriteSleeperTest, NativeSizeFollowsThePendingNameOrTheImagesOwnSprite) {
  Record("Login");
  struct Case {
    const char* pending;  // nullptr: no change pending
    float width;
    float height;
    bool warned;
  };
  const Case cases[] = {
      {"LoginFrame", 64, 64, false},
      {nullptr, 120, 48, false},
      {"Ghost", 120, 48, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending ? c.pending : "no change");
    log_.Clear();
    engine::SceneObject* window = Window();
    Image* image = AddImage(window, "Icon", Recorded("LoginButton"));
    // Starts from 1 by 1, a size no row expects, so a correct result can come only from
    // SetNativeSize.
    image->GetRectTransform()->SetSizeDelta(engine::Vector2(1, 1));
    window->SetActive(true);
    SpriteSleeperImage* sleeper = SleeperOf(image);
    if (c.pending) {
      // No frame runs after this, so the name is still pending when the size is asked for; the
      // other branch settles first to have nothing pending.
      sleeper->SetSprite(c.pending);
    } else {
      Settle();
    }
    sleeper->SetNativeSize();
    const engine::Rect rect = image->GetRectTransform()->GetRect();
    EXPECT_FLOAT_EQ(rect.width, c.width);
    EXPECT_FLOAT_EQ(rect.height, c.height);
    EXPECT_EQ(log_.Contains("SetNativeSize,Not found tag by spriteName:Ghost"), c.warned);
    engine::DestroyImmediate(window);
  }
}

TEST_F(SpriteSleeperTest, ALaterInstanceReferencesOnlyNewTagsAndItsSleepersGoWithIt) {
  Record("Login");
  Record("Hud");
  engine::SceneObject* window = Window();
  AddImage(window, "Button", Recorded("LoginButton"));
  SpriteAtlasContainer* container = ContainerOf(window);

  // The container has not woken, so SetupImageSleeper must do nothing with this object. It stands
  // outside the window and has to be destroyed separately.
  engine::SceneObject* early = engine::SceneObject::Create("Early");
  AddImage(early, "Coin", Recorded("Coin"));
  container->SetupImageSleeper(early);
  EXPECT_EQ(early->GetComponent<orvessa::SpriteImageMonitor>(), nullptr)
      << "nothing before the container's wake";
  engine::DestroyImmediate(early);

  window->SetActive(true);
  Settle();
  ASSERT_EQ(Count("Login"), 2);
  ASSERT_EQ(Count("Hud"), 0);

  engine::SceneObject* item = engine::SceneObject::Create("Item");
  item->AddComponent<engine::ui::RectTransform>();
  item->GetTransform()->SetParent(window->GetTransform(), false);
  Image* frame = AddImage(item, "Frame", Recorded("LoginFrame"));
  Image* coin = AddImage(item, "Coin", Recorded("Coin"));
  // The container references the tags it does not hold yet: Login stays at 2, while Hud goes from
  // 0 to 1.
  container->SetupImageSleeper(item);
  EXPECT_NE(item->GetComponent<orvessa::SpriteImageMonitor>(), nullptr);
  EXPECT_EQ(Count("Login"), 2) << "Login was referenced already";
  EXPECT_EQ(Count("Hud"), 1) << "the container's reference on the new tag";
  Settle();
  // After their first ticks the two new sleepers add their own references: Login 2 + 1 = 3, Hud 1
  // + 1 = 2.
  EXPECT_EQ(Count("Login"), 3);
  EXPECT_EQ(Count("Hud"), 2);
  EXPECT_EQ(Shown(frame), "LoginFrame");
  EXPECT_EQ(Shown(coin), "Coin");

  // The new tag follows the canvas like the first ones.
  container->SetIsRefOnDestroy(false);
  // The mode was changed on a live container, and this hide already follows it: both references on
  // Hud are returned, the sleeper's and the container's.
  window->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
  EXPECT_EQ(Count("Hud"), 0);
  window->GetComponent<engine::ui::Canvas>()->SetEnabled(true);
  Settle();
  EXPECT_EQ(Count("Hud"), 2);
  container->SetIsRefOnDestroy(true);

  engine::DestroyImmediate(item);
  // Login goes from 3 to 2 and Hud from 2 to 1, since the tags that came with an instance stay
  // with the container until it goes itself.
  EXPECT_EQ(Count("Login"), 2) << "the instance's sleeper gave its reference back";
  EXPECT_EQ(Count("Hud"), 1) << "the container keeps its reference";
  engine::DestroyImmediate(window);
  EXPECT_EQ(Count("Login"), 0);
  EXPECT_EQ(Count("Hud"), 0);
}

// Whichever way a sleeper is removed, its one reference must go back exactly once, taking Login
// from 2 to 1 while the container's stays.
TEST_F(SpriteSleeperTest, AnAwakeSleeperThatGoesGivesItsReferenceBackAndTheAtlasCanLeave) {
  Record("Login");
  using Removal = void (*)(SpriteAtlasContainer&, Image&);
  struct Case {
    const char* name;
    Removal remove;
  };
  const Case cases[] = {
      {"object destroyed", [](SpriteAtlasContainer&,
                              Image& image) { engine::DestroyImmediate(image.GetSceneObject()); }},
      {"sleeper destroyed",
       [](SpriteAtlasContainer&, Image& image) {
         engine::DestroyImmediate(image.GetSceneObject()->GetComponent<SpriteSleeperImage>());
       }},
      {"RemoveSleeper",
       [](SpriteAtlasContainer& container, Image& image) {
         container.RemoveSleeper(image.GetSceneObject()->GetComponent<SpriteSleeperImage>());
       }},
      {"RemoveContainer",
       [](SpriteAtlasContainer&, Image& image) {
         image.GetSceneObject()->GetComponent<SpriteSleeperImage>()->RemoveContainer();
       }},
      {"UnSetupImageSleeper",
       [](SpriteAtlasContainer& container, Image& image) {
         container.UnSetupImageSleeper(image.GetSceneObject());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* window = Window();
    Image* image = AddImage(window, "Icon", Recorded("LoginButton"));
    window->SetActive(true);
    Settle();
    ASSERT_EQ(Count("Login"), 2);
    c.remove(*ContainerOf(window), *image);
    // The count is read after a frame, so a removal may take effect at once or by the frame's end.
    // The image may be gone by now and is not touched again.
    Step();
    EXPECT_EQ(Count("Login"), 1) << "only the container's reference is left";
    engine::DestroyImmediate(window);
    EXPECT_EQ(Count("Login"), 0);
  }
  // A count of 0 does not remove the atlas by itself; the record goes in an unload pass after real
  // time has gone by. The null check matters because Count reads 0 in either state.
  PassRealSeconds(10);
  RunUnloadPass();
  EXPECT_EQ(Mgr().GetAtlasInfo("Login"), nullptr) << "the atlas left";
}

// A time scale of 0 stops scaled time, so a fade that ran on it would stay where it was. The fade
// out while waiting and the fade in after the load are both run with it stopped.
TEST_F(SpriteSleeperTest, FadesRunOnTheRealClockWhateverTheTimeScale) {
  engine::SceneObject* window = Window();
  Image* image = AddImage(window, "Icon", Unbound("LoginButton"));
  window->SetActive(true);
  Step();
  ASSERT_TRUE(SleeperOf(image)->IsLoadingAtlas());
  engine::Time::SetTimeScale(0.0f);
  Settle();
  // The faded-out alpha is 0.01 and not 0, so a check for a hidden image has to expect that value.
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 0.01f) << "waiting";
  // Normal time is restored for the load itself and stopped again before the fade in.
  engine::Time::SetTimeScale(1.0f);
  ASSERT_TRUE(StepUntil([&] { return !SleeperOf(image)->IsLoadingAtlas(); }));
  engine::Time::SetTimeScale(0.0f);
  Settle();
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 1.0f) << "shown";
}

// A sleeper added by hand belongs to no container: it binds sprites and changes them like the
// others but takes no references, so Login stays at 0 throughout.
TEST_F(SpriteSleeperTest, AFreeSleeperBindsWithoutReferencesAndAContainerlessParentFadesIt) {
  Record("Login");
  engine::SceneObject* loose = engine::SceneObject::Create("Loose");
  loose->AddComponent<engine::ui::RectTransform>();
  Image* image = AddImage(loose, "Icon", Recorded("LoginButton"));
  auto* sleeper = image->GetSceneObject()->AddComponent<SpriteSleeperImage>();
  Settle();
  sleeper->SetSprite("LoginFrame");
  Settle();
  EXPECT_EQ(Shown(image), "LoginFrame");
  EXPECT_EQ(sleeper->AtlasTag, "Login");
  EXPECT_EQ(Count("Login"), 0) << "a free sleeper counts nothing";
  EXPECT_EQ(sleeper->ConID(), 0);

  // Moved under another object without container, the image fades out and sleeps; moved
  // into a window, it wakes without adopting the container.
  engine::SceneObject* other = engine::SceneObject::Create("Other");
  // The new parent has no container above it, which the sleeper treats as hidden: it fades to 0.01
  // and sleeps.
  image->GetTransform()->SetParent(other->GetTransform(), false);
  Settle();
  EXPECT_TRUE(sleeper->IsSleeping());
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 0.01f);
  engine::SceneObject* window = Window();
  window->SetActive(true);
  image->GetTransform()->SetParent(window->GetTransform(), false);
  Settle();
  EXPECT_FALSE(sleeper->IsSleeping());
  EXPECT_EQ(sleeper->Container(), nullptr);
  EXPECT_EQ(Shown(image), "LoginFrame");
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 1.0f);
  // The window had no images when it woke, so its container holds no tag, and the image moved in
  // adds none.
  EXPECT_EQ(Count("Login"), 0);
  // The image is now a child of the window and goes with it; its two former parents are still
  // alive and are destroyed on their own.
  engine::DestroyImmediate(window);
  engine::DestroyImmediate(loose);
  engine::DestroyImmediate(other);
}

// When the container goes, it clears outlet entries by name: a name that held an atlas with an
// indexed tag is emptied wherever it occurs. Entries with an unlisted atlas or with another kind
// of object keep what they hold.
TEST_F(SpriteSleeperTest, OutletAtlasesOfIndexedTagsAreLetGoWhenTheContainerGoes) {
  Record("Login");
  Record("Hud");
  engine::Object* login = Mgr().GetAtlasInfo("Login")->Atlas.Get();
  engine::Object* hud = Mgr().GetAtlasInfo("Hud")->Atlas.Get();
  // The object store takes ownership of this atlas, and the raw pointer is kept for comparing. Its
  // tag is in no index, which makes it the counterexample to Login and Hud.
  auto* ghost = static_cast<engine::SpriteAtlas*>(engine::ObjectStore::Current()->Adopt(
      std::make_unique<engine::SpriteAtlas>("Ghost", "Ghost")));
  engine::Object* sprite = Recorded("Coin").Get();
  engine::SceneObject* window = Window();
  auto* outlet = window->AddComponent<orvessa::UILuaOutlet>();
  outlet->OutletInfos = {{"atlas", "", engine::Ref<engine::Object>(login)},
                         {"atlas", "", engine::Ref<engine::Object>(hud)},
                         {"ghost", "", engine::Ref<engine::Object>(ghost)},
                         {"coin", "", engine::Ref<engine::Object>(sprite)}};
  window->SetActive(true);
  EXPECT_TRUE(log_.Contains("== SpCon UILuaOutlet 1.Hud|"));
  EXPECT_TRUE(log_.Contains("atlas, atlas=Login|"));

  // The container alone is destroyed, so the outlet on the same window survives and can be
  // inspected.
  engine::DestroyImmediate(ContainerOf(window));
  // Entries are emptied in place and not removed; the size check also guards the indexing below.
  ASSERT_EQ(outlet->OutletInfos.size(), 4u);
  EXPECT_FALSE(outlet->OutletInfos[0].Object) << "a mapped name lets go";
  EXPECT_FALSE(outlet->OutletInfos[1].Object) << "the same name, whatever it held";
  EXPECT_EQ(outlet->OutletInfos[2].Object.Get(), ghost) << "a tag the index does not list";
  EXPECT_EQ(outlet->OutletInfos[3].Object.Get(), sprite) << "not an atlas";
  engine::DestroyImmediate(window);
}

// A container works only on a root canvas. Without a canvas, or on one nested in another, it logs
// the reason, adds no sleepers and takes no references.
TEST_F(SpriteSleeperTest, ContainersWithoutARootCanvasStayInert) {
  Record("Login");
  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  // Switched off first, so that the image is already there when the container wakes and a missing
  // sleeper means it was refused.
  bare->SetActive(false);
  Image* image = AddImage(bare, "Icon", Recorded("LoginButton"));
  bare->AddComponent<SpriteAtlasContainer>();
  bare->SetActive(true);
  EXPECT_TRUE(log_.Contains("SpriteAtlasContainer is unable to find a Canvas component"));
  EXPECT_EQ(SleeperOf(image), nullptr);

  engine::SceneObject* window = Window();
  window->SetActive(true);
  engine::SceneObject* nested = engine::SceneObject::Create("Nested");
  nested->AddComponent<engine::ui::RectTransform>();
  nested->GetTransform()->SetParent(window->GetTransform(), false);
  nested->AddComponent<engine::ui::Canvas>();
  AddImage(nested, "Icon", Recorded("LoginButton"));
  // The nested object is active, so the container wakes as it is added and the log line can be
  // checked without a frame. The image had to be added before it.
  nested->AddComponent<SpriteAtlasContainer>();
  EXPECT_TRUE(log_.Contains("SpriteAtlasContainer should only be used on root canvases."));
  Settle();
  // The outer window's container is awake but had no images when it woke, so a count above 0 would
  // have to come from one of the refused containers.
  EXPECT_EQ(Count("Login"), 0);
  EXPECT_EQ(SpriteAtlasContainer::GetSpriteInfo(nullptr), "Null");
  engine::DestroyImmediate(window);
  engine::DestroyImmediate(bare);
}

}  // namespace
}  // namespace sprites_test
