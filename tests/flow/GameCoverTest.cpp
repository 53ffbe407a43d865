/*
 * Tests how the entry's splash cover fades, when the callbacks come and what becomes of the
 * cover's children. Each test loads an entry scene, starts a routine of Game or calls
 * FadeOutSplash, then steps an exact number of frames and looks at the cover. The frame counts
 * rest on a fixed step of 0.02 s, so a change of a fade's length or of the step moves the expected
 * frames. Scenes without a cover, logo or animation group check that the routines end without
 * waiting.
 */
#include <gtest/gtest.h>

#include "core/entry/EntryFixture.h"
#include "flow/Game.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/ui/Image.h"
#include "ui/components/Anim_Widget.h"

namespace {

using orvessa::Game;

class GameCoverTest : public entry_testing::EntryFixture {
 protected:
  // The entry scene; the cover is kept by reference because lookups by path skip it once it
  // is inactive.
  Game* Load(const entry_testing::EntrySceneOptions& options = {}) {
    Game* game = LoadEntry(options);
    cover_ = engine::Ref<engine::SceneObject>(Object("Game/Splash"));
    return game;
  }
  // Null once the cover is destroyed, which is how a test tells a destroyed cover from a hidden
  // one.
  engine::SceneObject* Cover() { return cover_.Get(); }
  // Needs a living cover with an Image; neither is checked here.
  float CoverAlpha() { return Cover()->GetComponent<engine::ui::Image>()->GetColor().a; }

  engine::Ref<engine::SceneObject> cover_;
};

TEST_F(GameCoverTest, FadeWithoutCoverCallsEndcallAtOnce) {
  Game* game = Load(entry_testing::EntrySceneOptions::NoCover());
  int calls = 0;
  game->StartRoutine(game->TopFadeInOut(true, 0.5f, false, [&calls] { ++calls; }));
  // StartRoutine runs the routine up to its first wait, so without a cover the callback has
  // already come before any frame.
  EXPECT_EQ(calls, 1);
  StepFrames(3);
  EXPECT_EQ(calls, 1);
}

// A fade in clears the cover (alpha 1 to 0), a fade out makes it opaque (0 to 1). `hold` keeps the
// cover active afterwards, so in each case below coverActiveAtEnd equals hold and alphaAtEnd
// depends on isFadeIn alone.
struct FadeCase {
  const char* name;
  bool isFadeIn;
  bool hold;
  bool coverActiveAtEnd;
  float alphaAtEnd;
};

class GameTopFadeTest : public GameCoverTest, public ::testing::WithParamInterface<FadeCase> {};

// The fade lasts 0.2 s (ten frames): the tween ends in frame ten, the routine sees it and
// calls endcall in the frame after.
TEST_P(GameTopFadeTest, FadesTheCoverAndCallsEndcallOnceDone) {
  const FadeCase& c = GetParam();
  Game* game = Load();
  Step();
  // Hidden first, so the check after the start proves that the routine itself shows the cover.
  Cover()->SetActive(false);
  int calls = 0;
  game->StartRoutine(game->TopFadeInOut(c.isFadeIn, 0.2f, c.hold, [&calls] { ++calls; }));
  EXPECT_TRUE(Cover()->ActiveSelf());
  EXPECT_FLOAT_EQ(CoverAlpha(), c.isFadeIn ? 1.0f : 0.0f);

  // 0.2 s / 0.02 s = 10 frames. The cover already has its final active state here, while the
  // callback is still one frame away.
  StepFrames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Cover()->ActiveSelf(), c.coverActiveAtEnd);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Cover()->ActiveSelf(), c.coverActiveAtEnd);
  EXPECT_FLOAT_EQ(CoverAlpha(), c.alphaAtEnd);
  // The colour itself is kept.
  EXPECT_FLOAT_EQ(Cover()->GetComponent<engine::ui::Image>()->GetColor().r, 0.0f);
  // More frames show that the callback is not repeated.
  StepFrames(3);
  EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameTopFadeTest,
    ::testing::Values(FadeCase{"FadeOutHeldStaysOpaque", false, true, true, 1.0f},
                      FadeCase{"FadeOutRemovesTheCover", false, false, false, 1.0f},
                      FadeCase{"FadeInUncovers", true, false, false, 0.0f},
                      FadeCase{"FadeInHeldStaysClear", true, true, true, 0.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameCoverTest, FadeOutSplashDestroysTheCoversChildrenWhenTheFadeEnds) {
  Game* game = Load();
  Step();
  // References rather than pointers, because they turn false once the object is destroyed and can
  // still be tested then.
  engine::Ref<engine::SceneObject> logo(Object("Game/Splash/Logo"));
  engine::Ref<engine::SceneObject> tip(Object("Game/Splash/Tip"));
  game->FadeOutSplash();
  // One frame short of the end: children and cover are still there, and the alpha has not reached
  // 0.
  StepFrames(9);
  EXPECT_TRUE(logo && tip);
  EXPECT_TRUE(Cover()->ActiveSelf());
  EXPECT_GT(CoverAlpha(), 0.0f);
  Step();
  EXPECT_FALSE(logo);
  EXPECT_FALSE(tip);
  // Only the children are destroyed; the cover itself survives, hidden.
  ASSERT_NE(Cover(), nullptr);
  EXPECT_FALSE(Cover()->ActiveSelf());
  EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f);
  EXPECT_EQ(Cover()->GetTransform()->ChildCount(), 0);
  // The logo field was cleared with it.
  const engine::RoutineHandle icon = game->StartRoutine(game->FadeOutSplashIcon());
  // Without a logo there is nothing to wait for, so the routine is over as soon as StartRoutine
  // returns.
  EXPECT_FALSE(Player().Routines().IsRunning(icon));
}

TEST_F(GameCoverTest, FadeOutSplashWithoutCoverDoesNothing) {
  Game* game = Load(entry_testing::EntrySceneOptions::NoCover());
  game->FadeOutSplash();
  // Longer than the ten frames a fade takes, so a late error would show as well.
  StepFrames(15);
  EXPECT_TRUE(OwnErrors().empty());
}

struct IconCase {
  const char* name;
  bool completeThroughTemplate;  // else the logo is destroyed
};

class GameSplashIconTest : public GameCoverTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(GameSplashIconTest, WaitsForTheLogosFadeOutOrItsEnd) {
  Game* game = Load();
  Step();
  engine::SceneObject* logo = Object("Game/Splash/Logo");
  const engine::RoutineHandle handle = game->StartRoutine(game->FadeOutSplashIcon());
  // Holds before any frame has passed: the group is started in the routine's first stretch, inside
  // StartRoutine.
  EXPECT_EQ(logo->GetComponent<orvessa::Anim_Widget>()->LastPlayOpt(), 2);
  StepFrames(5);
  // Still waiting after five frames, so the end seen below comes from the event and not from the
  // start.
  ASSERT_TRUE(Player().Routines().IsRunning(handle));

  if (GetParam().completeThroughTemplate) {
    // As a template binds the group's completion to the member that ends the fade.
    logo->SendMessage("PlayOnAnimComplete");
  } else {
    engine::Destroy(logo);
  }
  // One frame is enough for the routine to notice either ending.
  Step();
  EXPECT_FALSE(Player().Routines().IsRunning(handle));
}

INSTANTIATE_TEST_SUITE_P(Game, GameSplashIconTest,
                         ::testing::Values(IconCase{"GroupCompletes", true},
                                           IconCase{"LogoDestroyed", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameCoverTest, SplashIconWithoutGroupEndsAtOnce) {
  Game* game = Load();
  // Removed immediately, because the routine looks for the group in the very next statement. The
  // logo itself stays, unlike in the LogoDestroyed case.
  engine::DestroyImmediate(Object("Game/Splash/Logo")->GetComponent<orvessa::Anim_Widget>());
  const engine::RoutineHandle handle = game->StartRoutine(game->FadeOutSplashIcon());
  EXPECT_FALSE(Player().Routines().IsRunning(handle));
}

}  // namespace
