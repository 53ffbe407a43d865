#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SkillRangeBehaviour.h"
#include "battle/SkillRangeSource.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/ResourceMgrFixture.h"

namespace {

using engine::SceneObject;
using orvessa::SkillRangeBehaviour;
using orvessa::SkillRangeSource;

constexpr const char* kRangeTemplate = "prefabs/skillrange.prefab.json";
constexpr const char* kLoadFailed = "Error: LoadSkillRangeObj Fail!";

class SkillRangeSourceTest : public cache_test::ResourceMgrFixture {
 protected:
  SkillRangeSourceTest() {
    WriteFile(CacheSource() / kRangeTemplate, R"({"format": 1, "root": {
      "name": "SkillRange",
      "components": [{"type": "MeshRenderer"},
                     {"type": "SkillRangeBehaviour",
                      "fields": {"Radius": 4, "s1": {"ref": "S1"}, "s2": {"ref": "S2"}}}],
      "children": [{"name": "S1"}, {"name": "S2"}]}})");
    packed_ = PackCacheBundles(true, std::string(R"(, {"name": ")") + kRangeTemplate +
                                         R"(", "files": [")" + kRangeTemplate + R"("]})");
    skillRoot_ = engine::Ref<SceneObject>(SceneObject::Create("SkillRoot"));
  }

  SkillRangeSource::RootLookup Root() {
    return [this] { return skillRoot_.Get(); };
  }

  // Keeps every copy it is handed, in order.
  SkillRangeSource::CopyCallback Keep() {
    return [this](SceneObject* copy) { copies_.emplace_back(copy); };
  }

  // How many live scene objects of the loaded scenes have the name, inactive ones included.
  static int Named(const std::string& name) {
    int count = 0;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
      for (SceneObject* root : engine::SceneManager::GetSceneAt(i).GetRootObjects()) {
        if (root) count += NamedBelow(*root->GetTransform(), name);
      }
    }
    return count;
  }

 private:
  static int NamedBelow(const engine::Transform& transform, const std::string& name) {
    const SceneObject* object = transform.GetSceneObject();
    int count = object->GetName() == name && !object->IsDestroyPending() ? 1 : 0;
    for (int i = 0; i < transform.ChildCount(); ++i) {
      count += NamedBelow(*transform.GetChild(i), name);
    }
    return count;
  }

 protected:
  bool packed_ = false;
  engine::Ref<SceneObject> skillRoot_;
  std::vector<engine::Ref<SceneObject>> copies_;
};

// Requests made while the source loads share that one load and each get a copy; the source
// waits inactive under the skill root, and later requests are served from it at once.
TEST_F(SkillRangeSourceTest, OneLoadServesEveryWaitingRequest) {
  ASSERT_TRUE(packed_);
  SkillRangeSource source;
  for (int i = 0; i < 3; ++i) source.GetCopy(kRangeTemplate, Root(), Keep());
  EXPECT_TRUE(copies_.empty());
  ASSERT_TRUE(StepUntil([this] { return copies_.size() == 3; }));

  SceneObject* loaded = source.Source();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Named("skillrangesrcobj"), 1);
  EXPECT_EQ(loaded->GetName(), "skillrangesrcobj");
  EXPECT_FALSE(loaded->ActiveSelf());
  EXPECT_EQ(loaded->GetTransform()->GetParent(), skillRoot_.Get()->GetTransform());
  for (const engine::Ref<SceneObject>& copy : copies_) {
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), loaded);
    EXPECT_FALSE(copy.Get()->ActiveSelf());
    // Each copy's wedges are its own children, and the template's values came along.
    auto* range = copy.Get()->GetComponent<SkillRangeBehaviour>();
    ASSERT_NE(range, nullptr);
    EXPECT_FLOAT_EQ(range->Radius, 4.0f);
    ASSERT_TRUE(range->s1);
    EXPECT_EQ(range->s1.Get()->GetTransform()->GetParent(), copy.Get()->GetTransform());
  }

  source.GetCopy(kRangeTemplate, Root(), Keep());
  EXPECT_EQ(copies_.size(), 4u);
  EXPECT_EQ(source.Source(), loaded);
}

// A load that brings nothing, or arrives before the skill root is known, drops the waiting
// requests with one error line and leaves no instance behind; a path out of the assets is never
// loaded; the next request loads again.
TEST_F(SkillRangeSourceTest, AFailedLoadDropsItsRequestsAndTheNextOneLoadsAgain) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* name;
    const char* path;
    bool withRoot;
    // Error lines for the two requests: one for a load both wait for, one each for a path
    // refused before any load.
    int failures;
  };
  // The template first, while the cache holds no record of it: its load is then one that
  // arrives later for both requests.
  const std::vector<Case> cases = {
      {"no skill root yet", kRangeTemplate, false, 1},
      {"no such template", "prefabs/none.prefab.json", true, 1},
      {"a path out of the assets", "../prefabs/skillrange.prefab.json", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    copies_.clear();
    SkillRangeSource source;
    SceneObject* root = skillRoot_.Get();
    const SkillRangeSource::RootLookup noRoot = [] { return static_cast<SceneObject*>(nullptr); };
    for (int i = 0; i < 2; ++i) source.GetCopy(c.path, c.withRoot ? Root() : noRoot, Keep());
    ASSERT_TRUE(StepUntil([this] { return log_.Contains(kLoadFailed); }));
    StepFrames(2);
    EXPECT_EQ(log_.CountContaining(kLoadFailed), c.failures);
    EXPECT_TRUE(copies_.empty());
    EXPECT_EQ(source.Source(), nullptr);
    EXPECT_EQ(Named("SkillRange(Clone)") + Named("skillrangesrcobj"), 0);

    source.GetCopy(kRangeTemplate, Root(), Keep());
    ASSERT_TRUE(StepUntil([this] { return copies_.size() == 1; }));
    ASSERT_NE(source.Source(), nullptr);
    EXPECT_EQ(source.Source()->GetTransform()->GetParent(), root->GetTransform());
    engine::DestroyImmediate(source.Source());
    for (const engine::Ref<SceneObject>& copy : copies_) engine::DestroyImmediate(copy.Get());
  }
}

// An owner gone before its load arrives leaves no instance in the scene.
TEST_F(SkillRangeSourceTest, AnOwnerGoneBeforeTheLoadLeavesNothing) {
  ASSERT_TRUE(packed_);
  auto source = std::make_unique<SkillRangeSource>();
  source->GetCopy(kRangeTemplate, Root(), Keep());
  source.reset();
  StepFrames(20);
  EXPECT_TRUE(copies_.empty());
  EXPECT_EQ(Named("SkillRange(Clone)") + Named("skillrangesrcobj"), 0);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
