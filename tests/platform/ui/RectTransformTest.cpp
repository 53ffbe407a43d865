#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using Axis = RectTransform::Axis;

void ExpectSize(const Vector2& actual, const Vector2& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
}

// A 400 x 200 parent rectangle and a child rectangle under it.
class RectTransformTest : public testing_support::PlayerFixture {
 protected:
  RectTransformTest() {
    engine::ui::RegisterUiTypes();
    parent_ = engine::SceneObject::Create("Panel")->AddComponent<RectTransform>();
    parent_->SetSizeDelta({400.0f, 200.0f});
    engine::SceneObject* child = engine::SceneObject::Create("Item");
    child->GetTransform()->SetParent(parent_->GetTransform(), false);
    child_ = child->AddComponent<RectTransform>();
  }

  RectTransform* parent_ = nullptr;
  RectTransform* child_ = nullptr;
};

struct AnchorCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 rectSize;  // with a size delta of (10, 20)
};

const AnchorCase kAnchorCases[] = {
    {"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 20.0f}},
    {"StretchedAcross", {0.0f, 0.5f}, {1.0f, 0.5f}, {410.0f, 20.0f}},
    {"StretchedOverHalfEachWay", {0.25f, 0.0f}, {0.75f, 0.5f}, {210.0f, 120.0f}},
};

TEST_F(RectTransformTest, RectSizeIsSizeDeltaPlusTheAnchoredShareOfTheParent) {
  for (const AnchorCase& c : kAnchorCases) {
    SCOPED_TRACE(c.name);
    child_->SetAnchorMin(c.anchorMin);
    child_->SetAnchorMax(c.anchorMax);
    child_->SetSizeDelta({10.0f, 20.0f});
    ExpectSize(child_->GetRectSize(), c.rectSize);
  }
}

TEST_F(RectTransformTest, SetSizeAlongOneAxisKeepsTheOtherAndTheAnchors) {
  for (const AnchorCase& c : kAnchorCases) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
      SCOPED_TRACE(std::string(c.name) + (axis == Axis::Horizontal ? " across" : " up"));
      child_->SetAnchorMin(c.anchorMin);
      child_->SetAnchorMax(c.anchorMax);
      child_->SetSizeDelta({10.0f, 20.0f});
      child_->SetSizeWithCurrentAnchors(axis, 50.0f);
      const Vector2 expected =
          axis == Axis::Horizontal ? Vector2(50.0f, c.rectSize.y) : Vector2(c.rectSize.x, 50.0f);
      ExpectSize(child_->GetRectSize(), expected);
      ExpectSize(child_->GetAnchorMin(), c.anchorMin);
      ExpectSize(child_->GetAnchorMax(), c.anchorMax);
    }
  }
}

TEST_F(RectTransformTest, WithoutAParentRectangleTheSizeIsTheSizeDelta) {
  child_->GetTransform()->SetParent(nullptr);
  child_->SetAnchorMin({0.0f, 0.0f});
  child_->SetAnchorMax({1.0f, 1.0f});
  child_->SetSizeDelta({10.0f, 20.0f});
  ExpectSize(child_->GetRectSize(), {10.0f, 20.0f});
}

TEST_F(RectTransformTest, SitsBesideTheTransformAndIsFoundByName) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("RectTransform");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(child_->GetSceneObject()->GetComponent("RectTransform"), child_);
  EXPECT_EQ(child_->GetTransform(), child_->GetSceneObject()->GetTransform());
  EXPECT_EQ(child_->GetTransform()->GetParent(), parent_->GetTransform());
}

TEST_F(RectTransformTest, TemplatesAndCopiesCarryAnchorsAndSizeDelta) {
  engine::SceneObject* root = engine::TemplateFormat::Load("panel", R"({"format": 1, "root": {
      "name": "Panel", "components": [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 0.25], "anchorMax": [1, 0.75], "sizeDelta": [-20, 30]}}]}})",
                                                           {});
  ASSERT_NE(root, nullptr) << log_.Errors().size();
  engine::SceneObject* copy = engine::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  for (const engine::SceneObject* object : {root, copy}) {
    const RectTransform* rect = object->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    ExpectSize(rect->GetAnchorMin(), {0.0f, 0.25f});
    ExpectSize(rect->GetAnchorMax(), {1.0f, 0.75f});
    ExpectSize(rect->GetSizeDelta(), {-20.0f, 30.0f});
  }
}

}  // namespace
