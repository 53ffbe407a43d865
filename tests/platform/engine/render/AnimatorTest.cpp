#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Animator;
using engine::SceneObject;

class AnimatorTest : public testing_support::PlayerFixture {
 protected:
  static SceneObject* LoadWithAnimatorFields(const std::string& fields) {
    return engine::TemplateFormat::Load(
        "model",
        R"({"format": 1, "root": {"name": "Model", "components": [{"type": "Animator", )"
        R"("fields": )" +
            fields + "}]}}",
        {});
  }

  // "name:function@time,function@time" for each clip, to compare whole clip lists at once.
  static std::vector<std::string> Describe(const std::vector<Animator::Clip>& clips) {
    std::vector<std::string> described;
    for (const Animator::Clip& clip : clips) {
      std::string text = clip.name + ":";
      for (size_t i = 0; i < clip.events.size(); ++i) {
        if (i > 0) text += ",";
        text += clip.events[i].function + "@" + std::to_string(clip.events[i].time);
      }
      described.push_back(text);
    }
    return described;
  }
};

// A controller's clips come from the template with their events in order, survive a copy of the
// object, and lose every event (but not the clips) when the events are cleared.
TEST_F(AnimatorTest, ClipsAndTheirEventsAreReadCopiedAndCleared) {
  SceneObject* model = LoadWithAnimatorFields(R"({"controller": "Boss",
      "clips": [{"name": "Idle", "events": [{"function": "OnStep", "time": 0.25},
                                            {"function": "OnTurn", "time": 1.5}]},
                {"name": "Attack", "events": [{"function": "OnHit"}]},
                {"name": "Dead"}]})");
  ASSERT_NE(model, nullptr);
  auto* animator = model->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->HasController());
  const std::vector<std::string> authored = {"Idle:OnStep@0.250000,OnTurn@1.500000",
                                             "Attack:OnHit@0.000000", "Dead:"};
  EXPECT_EQ(Describe(animator->GetClips()), authored) << "a left-out time is 0, no events none";

  SceneObject* copy = engine::Instantiate(model);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Describe(copy->GetComponent<Animator>()->GetClips()), authored);

  animator->ClearClipEvents();
  EXPECT_EQ(Describe(animator->GetClips()),
            (std::vector<std::string>{"Idle:", "Attack:", "Dead:"}));
  EXPECT_EQ(Describe(copy->GetComponent<Animator>()->GetClips()), authored)
      << "the copy keeps its own events";
}

// Each clip's length in seconds comes from the template (0 when left out) and survives a copy.
TEST_F(AnimatorTest, ClipLengthsAreReadAndCopied) {
  SceneObject* model = LoadWithAnimatorFields(R"({"controller": "Boss",
      "clips": [{"name": "Idle", "length": 1.25}, {"name": "Attack", "length": 0.5},
                {"name": "Dead"}]})");
  ASSERT_NE(model, nullptr);
  for (SceneObject* object : {model, engine::Instantiate(model)}) {
    std::vector<float> lengths;
    for (const Animator::Clip& clip : object->GetComponent<Animator>()->GetClips()) {
      lengths.push_back(clip.length);
    }
    EXPECT_EQ(lengths, (std::vector<float>{1.25f, 0.5f, 0.0f}));
  }
}

// A clip entry of the wrong shape refuses the template with a line naming the entry, so a
// misspelt key is not silently dropped; an animator without the field has no clips.
TEST_F(AnimatorTest, MalformedClipsRefuseTheTemplate) {
  struct Case {
    const char* fields;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"clips": [{"name": "Idle", "event": []}]})", "unknown member \"event\" in a clip"},
      {R"({"clips": [{"name": "Idle", "events": [{"function": "OnStep", "tiem": 1}]}]})",
       "unknown member \"tiem\" in a clip event"},
      {R"({"clips": {"name": "Idle"}})", "expected a list"},
      {R"({"clips": [{"name": "Idle", "events": [{"time": "soon"}]}]})", "clips[0].events[0].time"},
  };
  for (const Case& c : cases) {
    log_.Clear();
    EXPECT_EQ(LoadWithAnimatorFields(c.fields), nullptr) << c.fields;
    EXPECT_TRUE(log_.Contains(c.expected)) << c.fields;
  }

  SceneObject* bare = LoadWithAnimatorFields("{}");
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->GetComponent<Animator>()->GetClips().empty());
  EXPECT_FALSE(bare->GetComponent<Animator>()->HasController());
}

// States play by their clips: layer 0 reports the state's hash, loop flag and a normalised time
// that each tick moves by the tick's time x speed / the clip's length, on the clock the update
// mode names.
TEST_F(AnimatorTest, StatesAdvanceByTheirClipsSpeedAndClock) {
  SceneObject* loaded = LoadWithAnimatorFields(R"({"controller": "Hero", "speed": 2,
      "clips": [{"name": "attack", "length": 0.5}, {"name": "idel", "length": 2, "loop": true},
                {"name": "pose"}]})");
  ASSERT_NE(loaded, nullptr);
  EXPECT_FLOAT_EQ(loaded->GetComponent<Animator>()->GetSpeed(), 2.0f);
  SceneObject* model = engine::Instantiate(loaded);  // a scene object that ticks
  ASSERT_NE(model, nullptr);
  auto* animator = model->GetComponent<Animator>();
  EXPECT_EQ(animator->GetLayerCount(), 1) << "a controller has a layer before any state plays";
  EXPECT_FLOAT_EQ(animator->GetClipLength("attack"), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetClipLength("missing"), 0.0f);
  struct Case {
    const char* state;
    float speed;
    engine::AnimatorUpdateMode mode;
    float timeScale;
    float afterTenFrames;  // 0.2 s of real time
    bool loop;
  };
  const Case cases[] = {
      {"attack", 2.0f, engine::AnimatorUpdateMode::Normal, 1.0f, 0.8f, false},
      {"attack", 1.0f, engine::AnimatorUpdateMode::Normal, 0.5f, 0.2f, false},
      {"attack", 1.0f, engine::AnimatorUpdateMode::UnscaledTime, 0.0f, 0.4f, false},
      {"idel", 1.0f, engine::AnimatorUpdateMode::Normal, 1.0f, 0.1f, true},
      {"idel", 0.0f, engine::AnimatorUpdateMode::Normal, 1.0f, 0.0f, true},
      {"pose", 1.0f, engine::AnimatorUpdateMode::Normal, 1.0f, 0.0f, false} /* no length */};
  for (const Case& c : cases) {
    animator->SetSpeed(c.speed);
    animator->SetUpdateMode(c.mode);
    engine::Time::SetTimeScale(c.timeScale);
    animator->Play(c.state, 0, 0.0f);
    StepFrames(10);
    const Animator::LayerState state = animator->GetLayerState(0);
    EXPECT_EQ(state.shortNameHash, Animator::StringToHash(c.state));
    EXPECT_EQ(state.loop, c.loop) << c.state;
    EXPECT_NEAR(state.normalizedTime, c.afterTenFrames, 1e-4f) << c.state << " speed " << c.speed;
  }
  engine::Time::SetTimeScale(1.0f);
  animator->SetEnabled(false);
  animator->Play("attack", 0, 0.25f);
  StepFrames(5);
  EXPECT_FLOAT_EQ(animator->GetLayerState(0).normalizedTime, 0.25f) << "a disabled one stands";
}

// Playing by hash from a fixed time: layer -1 is the layer that plays the state, else layer 0;
// a hash no clip has still names the state by hash.
TEST_F(AnimatorTest, PlayInFixedTimeFindsTheLayerAndConvertsTheTime) {
  SceneObject* model = LoadWithAnimatorFields(
      R"({"clips": [{"name": "attack", "length": 0.5}, {"name": "wave", "length": 4}]})");
  ASSERT_NE(model, nullptr);
  auto* animator = model->GetComponent<Animator>();
  EXPECT_EQ(animator->GetLayerCount(), 0);
  animator->Play("attack", 0, 0.7f);
  animator->Play("wave", 2, 0.7f);
  EXPECT_EQ(animator->GetLayerCount(), 3);
  animator->PlayInFixedTime(Animator::StringToHash("wave"), -1, 1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerState(2).normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(animator->GetLayerState(0).normalizedTime, 0.7f);
  animator->PlayInFixedTime(Animator::StringToHash("attack"), 1, 0.0f);
  EXPECT_EQ(animator->GetLayerState(1).name, "attack");
  const int unknown = Animator::StringToHash("fly");
  animator->PlayInFixedTime(unknown, -1, 0.0f);
  EXPECT_EQ(animator->GetLayerState(0).shortNameHash, unknown);
  EXPECT_EQ(animator->GetLayerState(0).name, "");
  animator->PlayInFixedTime(unknown, -2, 0.0f);
  EXPECT_TRUE(log_.Contains("Animator.PlayInFixedTime: layer -2 does not exist"));
}

TEST_F(AnimatorTest, StateHashesAreStableAndTellNamesApart) {
  EXPECT_EQ(Animator::StringToHash("idel"), Animator::StringToHash(std::string("id") + "el"));
  EXPECT_NE(Animator::StringToHash("idel"), Animator::StringToHash("idel2"));
  EXPECT_NE(Animator::StringToHash("attack"), Animator::StringToHash("Attack"));
  // Known value: the hash is part of stored content and must not change between builds.
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("a")), 0xe40c292cu);
}

// The hierarchy optimisation is recorded once; later requests change nothing.
TEST_F(AnimatorTest, TheHierarchyOptimisationIsRecordedOnce) {
  SceneObject* model = LoadWithAnimatorFields("{}");
  ASSERT_NE(model, nullptr);
  auto* animator = model->GetComponent<Animator>();
  EXPECT_FALSE(animator->IsHierarchyOptimized());
  animator->OptimizeTransformHierarchy({"Bip001 Head", "Weapon"});
  animator->OptimizeTransformHierarchy({"Other"});
  EXPECT_TRUE(animator->IsHierarchyOptimized());
  EXPECT_EQ(animator->GetExposedBones(), (std::vector<std::string>{"Bip001 Head", "Weapon"}));
  EXPECT_EQ(animator->GetCullingMode(), engine::AnimatorCullingMode::CullUpdateTransforms);
}

TEST_F(AnimatorTest, TriggersStaySetUntilResetInTheOrderLastSet) {
  auto* animator = SceneObject::Create("Model")->AddComponent<Animator>();
  EXPECT_FALSE(animator->IsTriggerSet("Show"));
  animator->SetTrigger("Show");
  animator->SetTrigger("Speak2");
  animator->SetTrigger("Show");  // set again: now the newest
  EXPECT_EQ(animator->GetSetTriggers(), (std::vector<std::string>{"Speak2", "Show"}));
  animator->ResetTrigger("Speak2");
  animator->ResetTrigger("Never");
  EXPECT_FALSE(animator->IsTriggerSet("Speak2"));
  EXPECT_TRUE(animator->IsTriggerSet("Show"));
}

// Records each exit it is told of as "<state>@<layer>"; on leaving "Chain" it plays "Next" on
// the same layer, as a hook that moves the model on would.
class RecordingHook : public engine::AnimatorStateHook {
 public:
  explicit RecordingHook(std::vector<std::string>& heard) : heard_(heard) {}
  void OnStateExit(Animator& animator, const std::string& left, int layer) override {
    heard_.push_back(left + "@" + std::to_string(layer));
    if (left == "Chain") animator.Play("Next", layer, 0.0f);
  }

 private:
  std::vector<std::string>& heard_;
};

TEST_F(AnimatorTest, StateHooksHearEachLayerLeavingTheirState) {
  auto* animator = SceneObject::Create("Model")->AddComponent<Animator>();
  std::vector<std::string> heard;
  auto hook = std::make_shared<RecordingHook>(heard);
  animator->AddStateHook("Show", hook);
  animator->AddStateHook("Chain", hook);
  animator->AddStateHook("Next", hook);

  animator->Play("Show", 1, 0.0f);
  animator->Play("Show", 1, 0.5f);  // replaying the same state is no exit
  EXPECT_TRUE(heard.empty());
  animator->Play("Idle", 1, 0.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Show@1"}));
  animator->Play("Chain", 0, 0.0f);
  animator->Play("Idle", 0, 0.0f);
  // Leaving "Chain" played "Next" from the hook, which the layer then keeps.
  EXPECT_EQ(heard, (std::vector<std::string>{"Show@1", "Chain@0"}));
  EXPECT_EQ(animator->GetLayerState(0).name, "Next");
  EXPECT_EQ(animator->GetLayerState(1).name, "Idle");
}

}  // namespace
