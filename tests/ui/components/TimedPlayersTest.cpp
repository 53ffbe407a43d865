#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "ui/components/HeroAnimComplete.h"
#include "ui/components/TimeUpAnimPlayer.h"
#include "ui/components/TimerBehaviour.h"

namespace {

using engine::Animation;
using engine::SceneObject;
using orvessa::TimerBehaviour;
using orvessa::TimeUpAnimPlayer;

// The fixture's frame: 1/50 s of game and real time.
constexpr double kTimerFrame = 1.0 / 50.0;

class TimedPlayersTest : public orvessa_testing::ScriptFixture {
 protected:
  // An inactive object with an animation player of one clip and the repeating player on it.
  TimeUpAnimPlayer* MakePlayer(float interval) {
    SceneObject* object = Make("Timer");
    object->SetActive(false);
    anim_ = object->AddComponent<Animation>();
    anim_->SetClips({"flip"});
    auto* player = object->AddComponent<TimeUpAnimPlayer>();
    player->anim = anim_;
    player->inervalTime = interval;
    return player;
  }

  // Notes the game time when the clip was played since the last look, and stops it again.
  void NotePlay() {
    if (!anim_->IsPlaying()) return;
    plays_.push_back(engine::Time::TimeAsDouble());
    anim_->Stop();
  }
  void StepNoting(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      NotePlay();
    }
  }

  Animation* anim_ = nullptr;
  std::vector<double> plays_;
};

TEST_F(TimedPlayersTest, TheRepeatingPlayerPlaysAtEnableThenEveryIntervalAndAFrame) {
  TimeUpAnimPlayer* player = MakePlayer(2.0f);
  StepFrames(3);
  player->GetSceneObject()->SetActive(true);
  NotePlay();
  ASSERT_EQ(plays_.size(), 1u);  // during the enable
  StepNoting(320);               // 6.4 s: three more plays
  ASSERT_EQ(plays_.size(), 4u);
  for (size_t i = 1; i < plays_.size(); ++i) {
    EXPECT_NEAR(plays_[i] - plays_[i - 1], 2.0 + kTimerFrame, 1e-4) << "play " << i;
  }

  // Disabled half-way through a wait: nothing more; the next enable plays at once and counts
  // its interval from there.
  StepNoting(50);
  player->SetEnabled(false);
  const size_t before = plays_.size();
  StepNoting(150);
  EXPECT_EQ(plays_.size(), before);
  player->SetEnabled(true);
  NotePlay();
  ASSERT_EQ(plays_.size(), before + 1);
  StepNoting(110);
  ASSERT_EQ(plays_.size(), before + 2);
  EXPECT_NEAR(plays_.back() - plays_[before], 2.0 + kTimerFrame, 1e-4);

  // The default interval is 2 s.
  EXPECT_FLOAT_EQ(Make("Fresh")->AddComponent<TimeUpAnimPlayer>()->inervalTime, 2.0f);
}

TEST_F(TimedPlayersTest, AZeroIntervalPlaysOncePerEnableAndNoPlayerPlaysNothing) {
  TimeUpAnimPlayer* player = MakePlayer(0.0f);
  player->GetSceneObject()->SetActive(true);
  NotePlay();
  StepNoting(300);
  EXPECT_EQ(plays_.size(), 1u);
  player->SetEnabled(false);
  player->SetEnabled(true);
  NotePlay();
  EXPECT_EQ(plays_.size(), 2u);

  // Without an animation player both forms run without complaint.
  for (float interval : {0.0f, 0.5f}) {
    auto* bare = Make("Bare")->AddComponent<TimeUpAnimPlayer>();
    bare->inervalTime = interval;
    bare->SetEnabled(false);
    bare->SetEnabled(true);
  }
  StepFrames(60);
  EXPECT_TRUE(log_.Errors().empty());
}

// The scripts give a player its animation and interval; a template does the same, and a copy
// plays its own clip.
TEST_F(TimedPlayersTest, ScriptsAndTemplatesSetThePlayerUp) {
  SceneObject* object = Make("Badge");
  object->SetActive(false);
  anim_ = object->AddComponent<Animation>();
  anim_->SetClips({"pulse"});
  Run(R"(
    local player = TimeUpAnimPlayer.New(Badge)
    player.anim = Badge:GetComponent('Animation')
    player.inervalTime = 0.5
    interval = player.inervalTime
    same = player.anim == Badge:GetComponent('Animation')
  )");
  EXPECT_DOUBLE_EQ(Global("interval").AsNumber(), 0.5);
  EXPECT_TRUE(Global("same").AsBool());
  object->SetActive(true);
  NotePlay();
  StepNoting(53);
  ASSERT_EQ(plays_.size(), 3u);
  EXPECT_NEAR(plays_[2] - plays_[1], 0.5 + kTimerFrame, 1e-4);

  SceneObject* loaded = engine::TemplateFormat::Load("badge", R"({"format": 1, "root": {
      "name": "Badge2", "components": [
        {"type": "Animation", "fields": {"clips": ["pulse"]}},
        {"type": "TimeUpAnimPlayer", "fields": {"anim": {"ref": "", "component": "Animation"},
                                                "inervalTime": 0}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* copy = engine::Instantiate(loaded);
  engine::DestroyImmediate(loaded);
  EXPECT_EQ(copy->GetComponent<TimeUpAnimPlayer>()->anim.Get(), copy->GetComponent<Animation>());
  EXPECT_EQ(copy->GetComponent<Animation>()->GetPlayingClip(), "pulse");
  engine::DestroyImmediate(copy);
}

// The timer fires during the enable for a time-out of 0 or less, else once, in the first
// frame whose game time is at or past enable + timeOut; each enable arms it again.
TEST_F(TimedPlayersTest, TheTimerFiresOncePerArmingAtItsTime) {
  struct Case {
    float timeOut;
    bool atEnable;
  };
  const Case cases[] = {{0.0f, true}, {-1.0f, true}, {1.5f, false}, {0.3f, false}};
  for (const Case& c : cases) {
    SceneObject* object = Make("Timer");
    object->SetActive(false);
    auto* timer = object->AddComponent<TimerBehaviour>();
    timer->timeOut = c.timeOut;
    std::vector<double> fired;
    timer->OnTimeOut.AddListener([&fired] { fired.push_back(engine::Time::TimeAsDouble()); });
    StepFrames(7);
    const double enabledAt = engine::Time::TimeAsDouble();
    object->SetActive(true);
    if (c.atEnable) {
      ASSERT_EQ(fired.size(), 1u) << c.timeOut;
      EXPECT_EQ(fired[0], enabledAt);
      EXPECT_EQ(timer->callTime, 0.0f);
    } else {
      EXPECT_TRUE(fired.empty()) << c.timeOut;
      EXPECT_FLOAT_EQ(timer->callTime, static_cast<float>(enabledAt) + c.timeOut);
    }
    StepFrames(static_cast<int>(c.timeOut / kTimerFrame) + 100);
    ASSERT_EQ(fired.size(), 1u) << c.timeOut;
    if (!c.atEnable) {
      EXPECT_NEAR(fired[0] - enabledAt, c.timeOut, 1e-4) << c.timeOut;
      EXPECT_EQ(timer->callTime, 0.0f);
    }
    // Armed again by the next enable.
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    StepFrames(static_cast<int>(c.timeOut / kTimerFrame) + 5);
    EXPECT_EQ(fired.size(), 2u) << c.timeOut;
    engine::DestroyImmediate(object);
  }
}

// The scripts see the timer's fields and its event; a template wires the time-out to the hero
// window's switches, which a copy of the window keeps to its own parts.
TEST_F(TimedPlayersTest, AWiredTimeOutReachesItsTargetsAndScriptsReachTheTimer) {
  SceneObject* loaded = engine::TemplateFormat::Load("hero", R"({"format": 1, "root": {
      "name": "HeroWin", "children": [
        {"name": "Detail", "components": [{"type": "RectTransform"}]},
        {"name": "Close", "active": false, "components": [{"type": "RectTransform"}]}],
      "components": [
        {"type": "HeroAnimComplete", "fields": {
          "HeroDetail": {"ref": "Detail", "component": "RectTransform"},
          "btnRightClose": {"ref": "Close", "component": "RectTransform"}}},
        {"type": "TimerBehaviour", "fields": {"timeOut": 0.5, "OnTimeOut": {"listeners": [
          {"target": "", "component": "HeroAnimComplete", "method": "HeroStoryIn"}]}}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* window = engine::Instantiate(loaded);
  engine::DestroyImmediate(loaded);
  SceneObject* detail = window->GetTransform()->Find("Detail")->GetSceneObject();
  SceneObject* close = window->GetTransform()->Find("Close")->GetSceneObject();
  StepFrames(20);
  EXPECT_TRUE(detail->ActiveSelf());
  EXPECT_FALSE(close->ActiveSelf());
  StepFrames(10);
  EXPECT_FALSE(detail->ActiveSelf());
  EXPECT_TRUE(close->ActiveSelf());

  state_.SetGlobal("win", lua::Value(window));
  Run(R"(
    local t = win:GetComponent('TimerBehaviour')
    calls = 0
    t.OnTimeOut:AddListener(function() calls = calls + 1 end)
    t:DelayCall()
    t.timeOut = 2
    due = t.callTime
  )");
  EXPECT_EQ(Global("calls").AsInteger(), 1);
  EXPECT_EQ(Global("due").AsNumber(), 0.0) << "fired: nothing due";
  auto* timer = window->GetComponent<TimerBehaviour>();
  timer->SetEnabled(false);
  timer->SetEnabled(true);
  EXPECT_NEAR(Run("return win:GetComponent('TimerBehaviour').callTime")[0].AsNumber(),
              engine::Time::TimeAsDouble() + 2.0, 1e-3);
  engine::DestroyImmediate(window);
}

}  // namespace
