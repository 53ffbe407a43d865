#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SerialFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"

namespace {

using engine::SceneObject;

// A component that notes its serialization steps and its wake as "<label>:<step>"; at
// after-load it also notes how many of its references are already resolved.
class StepProbe : public engine::Behaviour {
  ENGINE_COMPONENT(StepProbe)

 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }

  std::string label;
  std::vector<engine::Ref<SceneObject>> items;
  std::optional<std::vector<engine::Vector2Int>> ranges;

 protected:
  void OnBeforeStore() override { Journal().push_back(label + ":before-store"); }
  void OnAfterLoad() override {
    const auto resolved = std::count_if(items.begin(), items.end(),
                                        [](const engine::Ref<SceneObject>& item) { return item; });
    Journal().push_back(label + ":after-load " + std::to_string(resolved) + "/" +
                        std::to_string(items.size()));
  }
  void OnWake() override { Journal().push_back(label + ":wake"); }
};

const engine::TypeInfo& StepProbe::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StepProbe", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<StepProbe>(); });
    info.AddField(engine::MakeField("label", &StepProbe::label))
        .AddField(engine::MakeField("items", &StepProbe::items))
        .AddField(engine::MakeField("ranges", &StepProbe::ranges));
    return info;
  }();
  static const bool registered = (engine::TypeRegistry::Add(type), true);
  (void)registered;
  return type;
}

// A root "A" whose probe refers forward to its child "B" (and to B's child, which the
// template may leave out), and B with a probe of its own.
std::string Tree(const std::string& childFields = R"({"label": "b"})") {
  return R"({"format": 1, "root": {"name": "A",
    "components": [{"type": "StepProbe", "fields": {"label": "a", "items": [{"ref": "B"}]}}],
    "children": [{"name": "B", "components": [{"type": "StepProbe", "fields": )" +
         childFields + "}]}]}}";
}

class SerializationSteps : public testing_support::SerialFixture {
 protected:
  SerializationSteps() {
    StepProbe::StaticType();
    StepProbe::Journal().clear();
  }
  static const std::vector<std::string>& Steps() { return StepProbe::Journal(); }
  // Whether every entry ending in `before` comes ahead of every entry ending in `after`.
  static bool AllBefore(const std::string& before, const std::string& after) {
    const auto& steps = Steps();
    const auto ends = [](const std::string& entry, const std::string& tail) {
      return entry.find(tail) != std::string::npos;
    };
    size_t lastBefore = 0;
    size_t firstAfter = steps.size();
    for (size_t i = 0; i < steps.size(); ++i) {
      if (ends(steps[i], before)) lastBefore = i;
      if (ends(steps[i], after) && firstAfter == steps.size()) firstAfter = i;
    }
    return lastBefore < firstAfter;
  }
  static int Count(const std::string& entry) {
    return static_cast<int>(std::count(Steps().begin(), Steps().end(), entry));
  }
};

// Loading a template runs every component's after-load once, with its forward references
// already resolved, and nothing wakes: the tree is still detached.
TEST_F(SerializationSteps, ATemplateLoadRunsEachAfterLoadOnceWithReferencesResolved) {
  SceneObject* loaded = engine::TemplateFormat::Load("steps", Tree(), {});
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a:after-load 1/1", "b:after-load 0/0"}));
}

// An instantiated copy: the original's components are stored (before-store, once each), the
// copy's are loaded (after-load, once each, references leading into the copy), and only then
// does the copy wake. The original does not load again.
TEST_F(SerializationSteps, AnInstantiatedCopyStoresTheOriginalAndLoadsTheCopyBeforeItWakes) {
  SceneObject* original = engine::TemplateFormat::Load("steps", Tree(), {});
  ASSERT_NE(original, nullptr);
  StepProbe::Journal().clear();
  SceneObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Count("a:before-store"), 1);
  EXPECT_EQ(Count("b:before-store"), 1);
  EXPECT_EQ(Count("a:after-load 1/1"), 1);
  EXPECT_EQ(Count("b:after-load 0/0"), 1);
  EXPECT_EQ(Count("a:wake"), 1);
  EXPECT_TRUE(AllBefore("before-store", "after-load"));
  EXPECT_TRUE(AllBefore("after-load", "wake"));
  EXPECT_EQ(copy->GetComponent<StepProbe>()->items[0].Get(), Child(copy, "B"));
}

// A load that fails builds nothing and loads nothing; a component added by code is neither
// stored nor loaded.
TEST_F(SerializationSteps, FailedLoadsAndComponentsAddedByCodeRunNoStep) {
  EXPECT_EQ(engine::TemplateFormat::Load("steps", Tree(R"({"label": "b", "wrong": 1})"), {}),
            nullptr);
  SceneObject* made = SceneObject::Create("Made");
  made->AddComponent<StepProbe>();  // wakes at once, unlabelled
  EXPECT_EQ(Steps(), (std::vector<std::string>{":wake"}));
}

// Whole-number pairs and optional values as template fields.
TEST_F(SerializationSteps, OptionalRangesReadAndWriteBack) {
  struct Case {
    const char* ranges;  // the field's JSON
    bool loads;
    std::optional<std::vector<engine::Vector2Int>> expected;
  };
  using Ranges = std::vector<engine::Vector2Int>;
  const Case cases[] = {
      {"null", true, std::nullopt},
      {"[]", true, Ranges{}},
      {"[[0, 3], [4, -7]]", true, Ranges{{0, 3}, {4, -7}}},
      {"[[1]]", false, std::nullopt},
      {"[[1, 2.5]]", false, std::nullopt},
      {"[[1, 2, 3]]", false, std::nullopt},
      {"[[1, 4294967296]]", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ranges);
    SceneObject* loaded = engine::TemplateFormat::Load(
        "ranges", Tree(std::string(R"({"label": "b", "ranges": )") + c.ranges + "}"), {});
    ASSERT_EQ(loaded != nullptr, c.loads);
    if (!loaded) continue;
    const StepProbe* probe = Child(loaded, "B")->GetComponent<StepProbe>();
    EXPECT_EQ(probe->ranges, c.expected);
    SceneObject* copy = engine::Instantiate(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Child(copy, "B")->GetComponent<StepProbe>()->ranges, c.expected);
  }
}

}  // namespace
