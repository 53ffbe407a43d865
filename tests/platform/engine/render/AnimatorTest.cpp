#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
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

}  // namespace
