#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "ui/components/GuidePageLoop.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Positions of the ring's five places, from Pos_1 (-300, 10) and Pos_2 (-150, 5).
const Vector3 kPlaces[5] = {{-300, 10, 0}, {-150, 5, 0}, {0, 0, 0}, {150, 5, 0}, {300, 10, 0}};

std::string Button(int i) {
  const Vector3& p = kPlaces[i];
  return R"({"name": "B)" + std::to_string(i) + R"(", "transform": {"position": [)" +
         std::to_string(p.x) + ", " + std::to_string(p.y) + ", 0]}}";
}

// A guide ring from a template: five buttons B0..B4 on their places under "Feet", a leaving
// parent "Old" at the same place, and the two indicator roots. Its callbacks write into the
// script's list `heard`.
class GuidePageLoopTest : public ScriptFixture {
 protected:
  GuidePageLoopTest() {
    std::string feet;
    for (int i = 0; i < 5; ++i) feet += (i ? ", " : "") + Button(i);
    Build(feet);
  }
  void TearDown() override {
    // The ring holds the script's callbacks: it goes before the check for left references.
    for (SceneObject* object : made_) engine::DestroyImmediate(object);
    made_.clear();
    Run("ring = nil heard = nil collectgarbage()");
    ScriptFixture::TearDown();
  }

  void Build(const std::string& feet) {
    const std::string text = R"({"format": 1, "root": {"name": "Ring",
      "components": [{"type": "GuidePageLoop", "fields": {
        "_footContent": {"ref": "Feet"}, "_oldContent": {"ref": "Old"},
        "Pos_1": [-300, 10], "Pos_2": [-150, 5], "middleScale": 1.3, "otherScale": 1.0,
        "moveTime": 0.5, "animInRoot": {"ref": "AnimIn"}, "animOutRoot": {"ref": "AnimOut"}}}],
      "children": [{"name": "Feet", "children": [)" +
                             feet + R"(]}, {"name": "Old"},
        {"name": "AnimIn", "active": false}, {"name": "AnimOut"}]}})";
    SceneObject* loaded = engine::TemplateAsset::Load("Ring", "template 'Ring'", text, {});
    ASSERT_NE(loaded, nullptr);
    made_.push_back(loaded);
    ring_ = engine::Instantiate(loaded);
    made_.push_back(ring_);
    loop_ = ring_->GetComponent<orvessa::GuidePageLoop>();
    state_.SetGlobal("ring", lua::Value(loop_));
    Run(R"(
      heard = {}
      ring.FuncClickDetail = function(b) heard[#heard + 1] = 'detail:' .. b.Name end
      ring.FuncSelectChange = function(b) heard[#heard + 1] = 'select:' .. b.Name end
    )");
  }
  engine::Transform* Part(const std::string& name) const {
    engine::Transform* own = ring_->GetTransform();
    for (int i = 0; i < own->ChildCount(); ++i) {
      if (own->GetChild(i)->GetSceneObject()->GetName() == name) return own->GetChild(i);
    }
    return nullptr;
  }
  static std::vector<std::string> Names(engine::Transform* parent) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(parent->ChildCount()));
    for (int i = 0; i < parent->ChildCount(); ++i) {
      names.push_back(parent->GetChild(i)->GetSceneObject()->GetName());
    }
    return names;
  }
  std::string Heard() { return Run("return table.concat(heard, ' ')")[0].AsString(); }
  void Choose(const std::string& name) {
    Run("ring:SetChooseBtnPage(ring.FootContent:Find('" + name + "').SceneObject)");
  }
  bool Shown(const std::string& name) const { return Part(name)->GetSceneObject()->ActiveSelf(); }

  std::vector<SceneObject*> made_;
  SceneObject* ring_ = nullptr;
  orvessa::GuidePageLoop* loop_ = nullptr;
};

// At wake the middle button is the chosen one and the large one.
TEST_F(GuidePageLoopTest, WakeChoosesTheMiddleButton) {
  ASSERT_NE(loop_->CurrentChoose(), nullptr);
  EXPECT_EQ(loop_->CurrentChoose()->GetName(), "B2");
  engine::Transform* feet = Part("Feet");
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(feet->GetChild(i)->LocalScale().x, i == 2 ? 1.3f : 1.0f) << "button " << i;
  }
}

// Choosing the middle button again asks for its detail and starts no move.
TEST_F(GuidePageLoopTest, TheMiddleButtonCallsForItsDetail) {
  Choose("B2");
  EXPECT_EQ(Heard(), "detail:B2");
  EXPECT_EQ(Names(Part("Feet")), (std::vector<std::string>{"B0", "B1", "B2", "B3", "B4"}));
  EXPECT_TRUE(Names(Part("Old")).empty());
  EXPECT_FALSE(Shown("AnimIn"));
  EXPECT_TRUE(Shown("AnimOut"));
}

// Each choice shifts the ring by k = 2 - its place. The buttons falling off one end are copied
// to the other, just beyond it, while they slide out under "Old"; after the move time every
// button stands on its place, the chosen one in the middle, and the leaving ones are gone.
TEST_F(GuidePageLoopTest, AChoiceMovesTheRingAndWrapsTheButtonsThatFallOff) {
  struct Case {
    const char* chosen;
    std::vector<std::string> order;
    std::vector<std::string> leaving;
    // Where the copies start, in the order they stand after the move.
    std::vector<Vector3> copiesAt;
  };
  const std::vector<Case> cases = {
      {"B1", {"B4", "B0", "B1", "B2", "B3"}, {"B4"}, {{-450, 20, 0}}},
      {"B4", {"B2", "B3", "B4", "B0", "B1"}, {"B0", "B1"}, {{450, 15, 0}, {600, 15, 0}}},
      {"B3", {"B1", "B2", "B3", "B4", "B0"}, {"B0"}, {{450, 20, 0}}},
      {"B0", {"B3", "B4", "B0", "B1", "B2"}, {"B3", "B4"}, {{-600, 15, 0}, {-450, 15, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    for (SceneObject* object : made_) engine::DestroyImmediate(object);
    made_.clear();
    std::string feet;
    for (int i = 0; i < 5; ++i) feet += (i ? ", " : "") + Button(i);
    Build(feet);
    engine::Transform* feetParent = Part("Feet");
    engine::Transform* old = Part("Old");

    Choose(c.chosen);
    EXPECT_EQ(Heard(), std::string("select:") + c.chosen);
    EXPECT_EQ(Names(feetParent), c.order);
    EXPECT_EQ(Names(old), c.leaving);
    const size_t copies = c.copiesAt.size();
    const int first = c.order[0] == c.leaving[0] ? 0 : 5 - static_cast<int>(copies);
    for (size_t n = 0; n < copies; ++n) {
      engine::Transform* copy = feetParent->GetChild(first + static_cast<int>(n));
      EXPECT_EQ(copy->LocalPosition(), c.copiesAt[n]) << copy->GetSceneObject()->GetName();
      EXPECT_EQ(copy->LocalScale(), Vector3(1, 1, 1));
    }
    EXPECT_TRUE(Shown("AnimIn"));
    EXPECT_FALSE(Shown("AnimOut"));
    // Choices during the move are ignored.
    Choose(c.order[1]);
    EXPECT_EQ(Heard(), std::string("select:") + c.chosen);

    StepFrames(27);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(feetParent->GetChild(i)->LocalPosition(), kPlaces[i]) << "place " << i;
      EXPECT_FLOAT_EQ(feetParent->GetChild(i)->LocalScale().x, i == 2 ? 1.3f : 1.0f);
    }
    EXPECT_EQ(feetParent->GetChild(2)->GetSceneObject(), loop_->CurrentChoose());
    EXPECT_TRUE(Names(old).empty());
    EXPECT_FALSE(Shown("AnimIn"));
    EXPECT_TRUE(Shown("AnimOut"));
  }
}

// The wrap rules hold for five buttons only: a ring of four warns once and answers no choice.
TEST_F(GuidePageLoopTest, ARingOfAnotherSizeWarnsOnceAndDoesNothing) {
  for (SceneObject* object : made_) engine::DestroyImmediate(object);
  made_.clear();
  log_.Clear();
  Build(Button(0) + ", " + Button(1) + ", " + Button(2) + ", " + Button(3));
  Choose("B0");
  Choose("B1");
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(log_.CountContaining("GuidePageLoop on Ring(Clone) needs 5 buttons"), 1);
  EXPECT_EQ(Names(Part("Feet")), (std::vector<std::string>{"B0", "B1", "B2", "B3"}));
}

}  // namespace
}  // namespace orvessa_testing
