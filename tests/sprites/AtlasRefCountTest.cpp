/*
 * Checks how the sprite manager counts references on atlases and when it unloads them. Tests take
 * and release references by tag or by container, then drive two clocks: real time decides how long
 * a released atlas has been idle, and scaled game time decides when an unload pass runs. The order
 * is release, let 10 real seconds go by, then run a pass; a pass before that leaves the atlas in
 * place. Results are read from the atlas record, the unload counter and the log, and a record held
 * by the test can still be read after the manager has dropped it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/time/Time.h"
#include "sprites/SpriteFixture.h"

namespace sprites_test {
namespace {

using orvessa::LoadedAtlasInfo;

// The constructor packs the default bundles and reads their index, so "Login", "Hud" and "Stars"
// are known tags before a test body starts. It then subscribes to the unload event, and unloads_
// counts the notifications from that point on.
class AtlasRefCountTest : public SpriteFixture {
 protected:
  AtlasRefCountTest() {
    PackAndReadIndex();
    Mgr().OnAtlasUnloaded().Add(orvessa::OnAtlasTagDelegate::Callback([this] { ++unloads_; }));
  }

  // Refs and releases the tag once and lets the load finish.
  void UseOnce(const std::string& tag) {
    // The count goes from 0 to 1 and back to 0, which leaves a loaded, idle atlas with a release
    // stamp. The release waits for the load to finish. A failed ASSERT here returns from this
    // helper only, so the release is skipped while the calling test goes on.
    Mgr().RefTag(tag, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag(tag); }));
    Mgr().UnrefTag(tag, nullptr);
  }

  int unloads_ = 0;
};

TEST_F(AtlasRefCountTest, AReleasedAtlasLeavesWithTheFirstPassTenRealSecondsLaterLoadedOrNot) {
  for (const bool waitForLoad : {false, true}) {
    SCOPED_TRACE(waitForLoad ? "loaded" : "still loading");
    // Both rounds run in one test with one subscription, so the counter has to start again from 0
    // for the check of one unload per round.
    unloads_ = 0;
    // A cache that is not ready holds the load of "Hud" back.
    Cache().SetIsInited(waitForLoad);
    Mgr().RefTag("Hud", nullptr);
    // Holding the shared pointer lets the test read the count and the stamp of this record
    // directly, whatever the manager does with its own entry.
    std::shared_ptr<LoadedAtlasInfo> record = Mgr().GetAtlasInfo("Hud");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Loading);
    if (waitForLoad) {
      ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));
    }
    Mgr().UnrefTag("Hud", nullptr);
    EXPECT_EQ(record->RefCount, 0);
    // The stamp is the real time of the release. It is above 0 because the fixture has already run
    // a frame, and 0 is kept for a record that is not idle.
    EXPECT_GT(record->UnusedTime, 0.0f);
    // The limit is 10 s. The pass after 9.5 s adds just one ordinary frame of real time, so the
    // atlas stays; another 0.5 s brings the idle time to at least 10 s and the next pass drops it.
    PassRealSeconds(9.5);
    RunUnloadPass();
    EXPECT_NE(Mgr().GetAtlasInfo("Hud"), nullptr) << "idle 9.5 s: stays";
    PassRealSeconds(0.5);
    RunUnloadPass();
    EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
    EXPECT_EQ(unloads_, 1);
    EXPECT_FALSE(Mgr().IsAtlasLoadedByTag("Hud"));
    // A load still in flight finishes into nothing: no record comes back.
    Cache().SetIsInited(true);
    StepFrames(5);
    EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
  }
}

TEST_F(AtlasRefCountTest, AnUnloadLeavesHeldSpritesReadingAsNone) {
  UseOnce("Login");
  engine::Ref<engine::Sprite> held(Mgr().GetSprite("LoginButton", false));
  ASSERT_TRUE(held);
  // The texture has to be fetched while the sprite is alive, because held reads as none after the
  // unload. Later the pointer serves as a lookup key and is not dereferenced.
  engine::Texture2D* texture = held->GetTexture();
  PassRealSeconds(10);
  RunUnloadPass();
  EXPECT_FALSE(held) << "the unloaded atlas's sprites are destroyed";
  EXPECT_EQ(Mgr().GetSprite("LoginButton", false), nullptr);
  EXPECT_FALSE(Mgr().FindAtlasByTex(texture));
}

TEST_F(AtlasRefCountTest, AReferenceTakenAgainWithinTheIdleTimeKeepsTheAtlas) {
  UseOnce("Login");
  // 9 s is still inside the idle limit of 10 s, so the new reference arrives before any pass could
  // drop the atlas.
  PassRealSeconds(9);
  Mgr().RefTag("Login", nullptr);
  // Taking the reference clears the stamp to 0. Without that, the 30 s that follow would be added
  // to the earlier 9 s and the pass would unload an atlas in use.
  EXPECT_EQ(Mgr().GetAtlasInfo("Login")->UnusedTime, 0.0f);
  PassRealSeconds(30);
  RunUnloadPass();
  EXPECT_TRUE(Mgr().IsAtlasLoadedByTag("Login"));
  EXPECT_EQ(unloads_, 0);
}

TEST_F(AtlasRefCountTest, NoPassRunsWhileGameTimeStandsStill) {
  UseOnce("Login");
  UseOnce("Hud");
  // At scale 0 game time does not advance, so the pass timer never falls due, although 60 real
  // seconds put both atlases far beyond the idle limit.
  engine::Time::SetTimeScale(0.0f);
  PassRealSeconds(60);
  StepFrames(20);
  EXPECT_EQ(unloads_, 0);
  // RunUnloadPass puts back the scale it finds, so normal speed is restored first. The single pass
  // then drops both idle atlases, hence 2 unloads.
  engine::Time::SetTimeScale(1.0f);
  RunUnloadPass();
  EXPECT_EQ(unloads_, 2);
}

TEST_F(AtlasRefCountTest, ExtraReleasesGoNegativeWithOneWarningAndTheNextReferenceStaysIdle) {
  UseOnce("Login");
  std::shared_ptr<LoadedAtlasInfo> record = Mgr().GetAtlasInfo("Login");
  const float firstStamp = record->UnusedTime;
  // The count is already 0 after UseOnce, so this release takes it to -1 and logs one warning.
  // Counts are not clamped at 0.
  Mgr().UnrefTag("Login", nullptr);
  EXPECT_EQ(record->RefCount, -1);
  EXPECT_EQ(log_.CountContaining("==  SpMgr ChangeRef 'Login' -1 -> -1"), 1);
  PassRealSeconds(2);
  Mgr().RefTag("Login", nullptr);
  // The reference only lifts the count from -1 to 0. That is still not above 0, so the record
  // stays idle, but with a new stamp 2 s later than the first, and no second warning is logged.
  EXPECT_EQ(record->RefCount, 0);
  EXPECT_GT(record->UnusedTime, firstStamp) << "the stamp is renewed";
  EXPECT_EQ(log_.CountContaining("==  SpMgr ChangeRef"), 1);
  // These 10 s are measured from the renewed stamp, so the pass unloads the atlas even though the
  // last call was a reference.
  PassRealSeconds(10);
  RunUnloadPass();
  EXPECT_EQ(Mgr().GetAtlasInfo("Login"), nullptr);
}

TEST_F(AtlasRefCountTest, UnknownTagsAreIgnoredOnReleaseAndWarnedAboutOnReference) {
  // Releasing an unknown or empty tag makes no record and logs nothing. Referencing an unknown tag
  // makes no record either, but it does log a warning.
  Mgr().UnrefTag("Nope", nullptr);
  Mgr().UnrefTag("", nullptr);
  EXPECT_EQ(Mgr().GetAtlasInfo("Nope"), nullptr);
  EXPECT_FALSE(log_.Contains("Nope"));
  Mgr().RefTag("Nope", nullptr);
  EXPECT_TRUE(log_.Contains("Not Found Atlas Info, tag='Nope'"));
  EXPECT_EQ(Mgr().GetAtlasInfo("Nope"), nullptr);
}

TEST_F(AtlasRefCountTest, ContainerReferencesAreRefusedInAtlasModeTwo) {
  engine::SceneObject* window = engine::SceneObject::Create("Window");
  engine::Transform* container = window->GetTransform();
  struct Case {
    int mode;
    int expectedCount;
  };
  // The order of the cases matters because the counts add up on the same records: mode 2 refuses
  // and leaves 0, mode 0 brings the count to 1, mode 1 to 2.
  for (const Case& c : {Case{2, 0}, Case{0, 1}, Case{1, 2}}) {
    SCOPED_TRACE(c.mode);
    orvessa::AppDefine::AtlasMode = c.mode;
    // The log is cleared for each case so that the warning from mode 2 cannot satisfy or spoil the
    // check in the modes after it.
    log_.Clear();
    Mgr().RefContainer({"Login", "Hud"}, container);
    const auto login = Mgr().GetAtlasInfo("Login");
    const auto hud = Mgr().GetAtlasInfo("Hud");
    // In mode 2 no record may exist at all, so a null record is read as a count of 0.
    EXPECT_EQ(login ? login->RefCount : 0, c.expectedCount);
    EXPECT_EQ(hud ? hud->RefCount : 0, c.expectedCount);
    EXPECT_EQ(log_.Contains("In AtlasMode2 do not use RefContainer Window!"), c.mode == 2);
  }
  // The mode is still 1 from the last case, so this release is accepted and takes both counts from
  // 2 to 1. After the switch to mode 2 the next release is refused and "Login" stays at 1.
  Mgr().UnrefContainer({"Login", "Hud"}, container);
  EXPECT_EQ(Mgr().GetAtlasInfo("Hud")->RefCount, 1);
  orvessa::AppDefine::AtlasMode = 2;
  Mgr().UnrefContainer({"Login"}, container);
  EXPECT_TRUE(log_.Contains("In AtlasMode2 do not use UnrefContainer!"));
  EXPECT_EQ(Mgr().GetAtlasInfo("Login")->RefCount, 1);
}

TEST_F(AtlasRefCountTest, TheWindowNameSetsAreReplacedWholeAndStartEmpty) {
  EXPECT_FALSE(Mgr().IsAtlasRefExclude("Main"));
  EXPECT_FALSE(Mgr().IsAtlasRefOnDisable("Main"));
  Mgr().SetAtlasRefOnDisable(std::vector<std::string>{"Main", "Bag"});
  Mgr().SetAtlasRefOnDisable(std::vector<std::string>{"Shop"});
  // The second list has replaced the first whole, so "Main" is gone. Passing nullopt leaves the
  // set as it was; it does not empty it, and "Shop" is still found.
  Mgr().SetAtlasRefOnDisable(std::nullopt);
  EXPECT_FALSE(Mgr().IsAtlasRefOnDisable("Main"));
  EXPECT_TRUE(Mgr().IsAtlasRefOnDisable("Shop"));
  Mgr().SetAtlasRefExclude(std::vector<std::string>{"Bag"});
  EXPECT_TRUE(Mgr().IsAtlasRefExclude("Bag"));
  // The two sets are separate: "Shop" was put in the on-disable set and must not show up in the
  // exclude set.
  EXPECT_FALSE(Mgr().IsAtlasRefExclude("Shop"));
}

TEST_F(AtlasRefCountTest, ALateLoadNeverWritesIntoTheRecordThatServesAnotherTagNow) {
  // Before the cache is ready the load of "Hud" waits; its record is released and unloaded
  // meanwhile, and the pooled record is taken again for "Login".
  Cache().SetIsInited(false);
  Mgr().RefTag("Hud", nullptr);
  std::shared_ptr<LoadedAtlasInfo> record = Mgr().GetAtlasInfo("Hud");
  Mgr().UnrefTag("Hud", nullptr);
  PassRealSeconds(10);
  RunUnloadPass();
  ASSERT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
  Mgr().RefTag("Login", nullptr);
  // The comparison is by pointer. It proves that "Login" now lives in the very record the waiting
  // load of "Hud" started with, which is the situation the rest of the test depends on.
  EXPECT_EQ(Mgr().GetAtlasInfo("Login"), record) << "the pool hands the record out again";
  // From here both loads can finish. The load of "Hud" must notice that its record now belongs to
  // another tag and leave it alone.
  Cache().SetIsInited(true);
  ASSERT_TRUE(StepUntil([this] { return Mgr().IsAtlasLoadedByTag("Login"); }));
  StepFrames(3);
  EXPECT_EQ(record->Tag, "Login");
  EXPECT_EQ(record->Atlas->GetTag(), "Login");
  EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr) << "the late atlas makes no unreleasable record";
  // "Coin" is a sprite of "Hud", so finding it would mean that the late atlas had been taken in
  // after all.
  EXPECT_EQ(Mgr().GetSprite("Coin", false), nullptr);
}

TEST_F(AtlasRefCountTest, AfterQuitReferencesCountOnDetachedRecordsAndLoadNothing) {
  Player().NotifyQuit();
  // After the quit notice a reference must neither throw nor register anything: no record can be
  // looked up, and no atlas request appears in the log in the frames that follow.
  Mgr().RefTag("Login", nullptr);
  EXPECT_EQ(Mgr().GetAtlasInfo("Login"), nullptr);
  StepFrames(3);
  EXPECT_FALSE(log_.Contains("Atlas Request  Login"));
}

}  // namespace
}  // namespace sprites_test
