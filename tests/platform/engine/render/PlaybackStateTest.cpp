#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Animation;
using engine::Animator;
using engine::AnimatorUpdateMode;
using engine::ParticleSystem;
using engine::SceneObject;

class PlaybackStateTest : public testing_support::PlayerFixture {
 protected:
  // An object with one component of `type` whose fields are `fields` (a JSON object).
  static SceneObject* LoadWith(const std::string& type, const std::string& fields) {
    return engine::TemplateFormat::Load("effect",
                                        R"({"format": 1, "root": {"name": "Effect", )"
                                        R"("components": [{"type": ")" +
                                            type + R"(", "fields": )" + fields + "}]}}",
                                        {});
  }
};

// Clip states are kept per clip name: the lengths come from the template in the order of the
// clips, the default clip is the named one or else the first, and a name the component has no
// clip of reads the fresh state and ignores writes.
TEST_F(PlaybackStateTest, AnimationClipStatesByName) {
  struct Case {
    const char* fields;
    const char* defaultClip;
    float openLength;
    float closeLength;
  };
  const Case cases[] = {
      {R"({"clips": ["Open", "Close"], "lengths": [1.5, 0.25]})", "Open", 1.5f, 0.25f},
      {R"({"clips": ["Open", "Close"], "clip": "Close", "lengths": [2]})", "Close", 2.0f, 0.0f},
      {R"({"clips": ["Open", "Close"]})", "Open", 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    SceneObject* object = LoadWith("Animation", c.fields);
    ASSERT_NE(object, nullptr);
    auto* animation = object->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetClip(), c.defaultClip);
    EXPECT_FLOAT_EQ(animation->GetClipLength("Open"), c.openLength);
    EXPECT_FLOAT_EQ(animation->GetClipLength("Close"), c.closeLength);
    EXPECT_FLOAT_EQ(animation->GetClipSpeed("Open"), 1.0f);

    // Backward play from the end: the time set before Play is where it plays from.
    animation->SetClipTime("Open", animation->GetClipLength("Open"));
    animation->SetClipSpeed("Open", -1.0f);
    EXPECT_TRUE(animation->Play("Open"));
    EXPECT_FLOAT_EQ(animation->GetClipTime("Open"), c.openLength);
    EXPECT_FLOAT_EQ(animation->GetClipSpeed("Open"), -1.0f);
    EXPECT_FLOAT_EQ(animation->GetClipSpeed("Close"), 1.0f);

    animation->SetClipSpeed("Missing", 3.0f);
    animation->SetClipTime("Missing", 3.0f);
    animation->SetClipLength("Missing", 3.0f);
    EXPECT_FLOAT_EQ(animation->GetClipSpeed("Missing"), 1.0f);
    EXPECT_FLOAT_EQ(animation->GetClipTime("Missing"), 0.0f);
    EXPECT_FLOAT_EQ(animation->GetClipLength("Missing"), 0.0f);
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_EQ(animation->GetPlayingClip(), "Open");
    engine::DestroyImmediate(object);
  }
}

TEST_F(PlaybackStateTest, AnimationWithoutClipsHasNoDefaultToPlay) {
  SceneObject* object = LoadWith("Animation", "{}");
  ASSERT_NE(object, nullptr);
  auto* animation = object->GetComponent<Animation>();
  EXPECT_EQ(animation->GetClip(), "");
  EXPECT_FALSE(animation->Play());
  EXPECT_FALSE(animation->IsPlaying());
  engine::DestroyImmediate(object);
}

// Clearing removes particles only: the system keeps playing on its clock. The unscaled flag
// comes from the template and survives a copy.
TEST_F(PlaybackStateTest, ParticleSystemClearAndUnscaledTime) {
  SceneObject* object = LoadWith("ParticleSystem", R"({"useUnscaledTime": true})");
  ASSERT_NE(object, nullptr);
  auto* system = object->GetComponent<ParticleSystem>();
  EXPECT_TRUE(system->GetUseUnscaledTime());
  system->Play();
  system->Simulate(0.5f);
  system->Clear();
  system->Clear();
  EXPECT_EQ(system->GetClearCount(), 2);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_FLOAT_EQ(system->GetTime(), 0.5f);

  SceneObject* copy = engine::Instantiate(object);
  EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->GetUseUnscaledTime());
  EXPECT_FALSE(
      LoadWith("ParticleSystem", "{}")->GetComponent<ParticleSystem>()->GetUseUnscaledTime());
}

// Setting the clock moves it without restarting or clearing the system; a stopped system
// stays stopped, and negative or non-finite times leave the clock where it was.
TEST_F(PlaybackStateTest, ParticleSystemClockSetWithoutRestart) {
  struct Case {
    bool playing;
    float set;
    float expected;
  };
  const Case cases[] = {
      {true, 0.0f, 0.0f},
      {false, 0.25f, 0.25f},
      {true, -1.0f, 1.5f},
      {true, std::numeric_limits<float>::quiet_NaN(), 1.5f},
      {true, std::numeric_limits<float>::infinity(), 1.5f},
  };
  for (const Case& c : cases) {
    SceneObject* object = LoadWith("ParticleSystem", R"({"playOnAwake": false})");
    ASSERT_NE(object, nullptr);
    auto* system = object->GetComponent<ParticleSystem>();
    if (c.playing) system->Play();
    system->Simulate(1.5f);
    system->SetTime(c.set);
    EXPECT_FLOAT_EQ(system->GetTime(), c.expected) << c.set;
    EXPECT_EQ(system->IsPlaying(), c.playing) << c.set;
    EXPECT_EQ(system->GetClearCount(), 0) << c.set;
    system->Simulate(0.5f);
    EXPECT_FLOAT_EQ(system->GetTime(), c.expected + 0.5f) << c.set;
  }
}

// A system's cycle length, start-delay multiplier and scaling mode, and its renderer's sorting
// order, come from the template (5 s, 0, Local and 0 when left out) and survive a copy.
TEST_F(PlaybackStateTest, ParticleSystemTimingScalingAndSortingFromTheTemplate) {
  using engine::ParticleSystemRenderer;
  using engine::ParticleSystemScalingMode;
  struct Case {
    const char* fields;
    const char* rendererFields;
    float duration;
    float delay;
    ParticleSystemScalingMode mode;
    int sortingOrder;
  };
  const Case cases[] = {
      {"{}", "{}", 5.0f, 0.0f, ParticleSystemScalingMode::Local, 0},
      {R"({"duration": 3, "startDelayMultiplier": 0.5, "scalingMode": 0})",
       R"({"sortingOrder": 100})", 3.0f, 0.5f, ParticleSystemScalingMode::Hierarchy, 100},
      {R"({"scalingMode": 2})", R"({"sortingOrder": -4})", 5.0f, 0.0f,
       ParticleSystemScalingMode::Shape, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    SceneObject* loaded = engine::TemplateFormat::Load(
        "effect",
        std::string(R"({"format": 1, "root": {"name": "Effect", "components": [)") +
            R"({"type": "ParticleSystem", "fields": )" + c.fields + "}, " +
            R"({"type": "ParticleSystemRenderer", "fields": )" + c.rendererFields + "}]}}",
        {});
    ASSERT_NE(loaded, nullptr);
    for (SceneObject* object : {loaded, engine::Instantiate(loaded)}) {
      const auto* system = object->GetComponent<ParticleSystem>();
      EXPECT_FLOAT_EQ(system->GetDuration(), c.duration);
      EXPECT_FLOAT_EQ(system->GetStartDelayMultiplier(), c.delay);
      EXPECT_EQ(system->GetScalingMode(), c.mode);
      EXPECT_EQ(system->GetRenderer()->GetSortingOrder(), c.sortingOrder);
    }
  }
}

TEST_F(PlaybackStateTest, AnimatorUpdateModeFromTheTemplate) {
  struct Case {
    const char* fields;
    AnimatorUpdateMode mode;
  };
  const Case cases[] = {
      {"{}", AnimatorUpdateMode::Normal},
      {R"({"updateMode": 2})", AnimatorUpdateMode::UnscaledTime},
      {R"({"updateMode": 0})", AnimatorUpdateMode::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    SceneObject* object = LoadWith("Animator", c.fields);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<Animator>()->GetUpdateMode(), c.mode);
  }
}

}  // namespace
