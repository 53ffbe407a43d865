/*
 * Checks how a rectangle in a tree of scene objects gets its size, place and world corners from
 * anchors, pivot, size delta and anchored position, and how screen points map onto its plane. The
 * first fixture builds a parent and child, and its tests set the child's inputs and compare the
 * derived values with tables worked out by hand. The second fixture adds a camera and a configured
 * screen, and its tests run the same queries with the camera and with null, which stands for an
 * overlay. Both fixtures register the UI types before adding components or loading templates. The
 * loops reuse one rectangle, so each pass sets again whatever the previous pass changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using Axis = RectTransform::Axis;

// Also used for anchors, pivots and positions, since it simply compares two floats. The comparison
// allows a few units in the last place, so it suits values reached by a short sum or product.
void ExpectSize(const Vector2& actual, const Vector2& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
}

// Uses an absolute tolerance, because world points that went through a chain of transforms or a
// projection gather more rounding error than ExpectSize would accept.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 400 x 200 parent rectangle and a child rectangle under it.
class RectTransformTest : public testing_support::PlayerFixture {
 protected:
  // The parent has no rectangle above it, so its size delta is its whole size. The child is
  // attached with false, which keeps its local values instead of its world placement, and gets its
  // RectTransform only once it already hangs under the panel.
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

// One anchor setting and the size it must give. The anchors are fractions of the parent, and the
// gap between them is the share of the parent that is added to the size delta.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 rectSize;  // with a size delta of (10, 20)
};

// For a 400 x 200 parent, the last case spans 0.75 - 0.25 = 0.5 of the width and 0.5 of the
// height, so its size is 200 + 10 by 100 + 20. Where both anchors are equal on an axis, the parent
// adds nothing.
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

// Asking for a final size has to be answered through the size delta, as the anchors must stay put.
// In the StretchedAcross case the parent already gives 400 across, so a width of 50 needs a size
// delta of 50 - 400 = -350.
TEST_F(RectTransformTest, SetSizeAlongOneAxisKeepsTheOtherAndTheAnchors) {
  for (const AnchorCase& c : kAnchorCases) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
      SCOPED_TRACE(std::string(c.name) + (axis == Axis::Horizontal ? " across" : " up"));
      child_->SetAnchorMin(c.anchorMin);
      child_->SetAnchorMax(c.anchorMax);
      // Needed in each pass, since the call below changes the size delta and the next axis would
      // otherwise start from the altered value.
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
  // Once detached, the full-stretch anchors set below have nothing to stretch over. Under the
  // panel the same settings would give 410 x 220.
  child_->GetTransform()->SetParent(nullptr);
  child_->SetAnchorMin({0.0f, 0.0f});
  child_->SetAnchorMax({1.0f, 1.0f});
  child_->SetSizeDelta({10.0f, 20.0f});
  ExpectSize(child_->GetRectSize(), {10.0f, 20.0f});
}

// The RectTransform is a component of its own and does not replace the object's Transform. Parent
// links therefore run through GetTransform(), and the lookup by name must return the very pointer
// that AddComponent gave.
TEST_F(RectTransformTest, SitsBesideTheTransformAndIsFoundByName) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("RectTransform");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(child_->GetSceneObject()->GetComponent("RectTransform"), child_);
  EXPECT_EQ(child_->GetTransform(), child_->GetSceneObject()->GetTransform());
  EXPECT_EQ(child_->GetTransform()->GetParent(), parent_->GetTransform());
}

// The fields must survive two steps, reading from the template and copying the loaded object. The
// negative width in the size delta must come through unchanged, because it is how a stretched
// rectangle gets a margin.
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

// The inputs and the two results that follow from them. The rect starts at minus pivot times size.
// The local position is the point between the anchors picked by the pivot, plus the anchored
// position. In the last case the width is 400, so the rect starts at -0.25 * 400 = -100, and the
// position is -200 + 0.25 * 400 = -100.
struct PlacementCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 sizeDelta;
  Vector2 anchoredPosition;
  // Given as x, y, width and height, with the pivot at the origin. A pivot of (1, 1) therefore
  // puts the whole rectangle at negative coordinates.
  Rect rect;              // in the child's own space
  // Measured from the parent's pivot, not from its corner. For BottomLeftCornerPivot that is -200
  // + 10 = -190 across and -100 + 20 = -80 up.
  Vector2 localPosition;  // in the parent's space
};

// The parent's rectangle is (-200, -100) to (200, 100).
const PlacementCase kPlacementCases[] = {
    {"CentredOnTheParent",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100.0f, 50.0f},
     {10.0f, 20.0f},
     {-50.0f, -25.0f, 100.0f, 50.0f},
     {10.0f, 20.0f}},
    {"BottomLeftCornerPivot",
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {100.0f, 50.0f},
     {10.0f, 20.0f},
     {0.0f, 0.0f, 100.0f, 50.0f},
     {-190.0f, -80.0f}},
    {"StretchedWithAMargin",
     {0.0f, 0.0f},
     {1.0f, 1.0f},
     {0.5f, 0.5f},
     {-20.0f, -40.0f},
     {0.0f, 0.0f},
     {-190.0f, -80.0f, 380.0f, 160.0f},
     {0.0f, 0.0f}},
    {"TopRightCornerPivot",
     {1.0f, 1.0f},
     {1.0f, 1.0f},
     {1.0f, 1.0f},
     {100.0f, 50.0f},
     {-5.0f, -5.0f},
     {-100.0f, -50.0f, 100.0f, 50.0f},
     {195.0f, 95.0f}},
    {"StretchedAcrossThePivotOffCentre",
     {0.0f, 0.5f},
     {1.0f, 0.5f},
     {0.25f, 0.0f},
     {0.0f, 30.0f},
     {0.0f, 0.0f},
     {-100.0f, 0.0f, 400.0f, 30.0f},
     {-100.0f, 0.0f}},
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectThePositionAndTheWorldCorners) {
  // A parent moved and scaled, so world corners show the whole chain.
  parent_->GetTransform()->SetPosition({100.0f, 50.0f, 0.0f});
  // The scale affects world corners only. The rect and the local position are still expected in
  // unscaled units, so the table holds for any parent placement.
  parent_->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  for (const PlacementCase& c : kPlacementCases) {
    SCOPED_TRACE(c.name);
    child_->SetAnchorMin(c.anchorMin);
    child_->SetAnchorMax(c.anchorMax);
    child_->SetPivot(c.pivot);
    child_->SetSizeDelta(c.sizeDelta);
    child_->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(child_->GetRect(), c.rect);
    const Vector3& local = child_->GetTransform()->LocalPosition();
    ExpectSize({local.x, local.y}, c.localPosition);
    // Reading the anchored position back must undo the anchor and pivot offset that went into the
    // local position.
    ExpectSize(child_->GetAnchoredPosition(), c.anchoredPosition);

    const std::array<Vector3, 4> corners = child_->GetWorldCorners();
    // The corners of the rectangle in the parent's space. For BottomLeftCornerPivot, low is (-190,
    // -80) and high is (-90, -30), which the parent's scale and offset turn into (-280, -110) and
    // (-80, -10).
    const Vector2 low = c.localPosition + c.rect.Min();
    const Vector2 high = c.localPosition + c.rect.Max();
    const auto world = [](float x, float y) { return Vector3(100.0f + 2 * x, 50.0f + 2 * y, 0); };
    // The corner order is part of the contract: bottom left, top left, top right, bottom right.
    ExpectNear(corners[0], world(low.x, low.y));
    ExpectNear(corners[1], world(low.x, high.y));
    ExpectNear(corners[2], world(high.x, high.y));
    ExpectNear(corners[3], world(high.x, low.y));
  }
}

// The anchored position is the value that is kept, and the local position is worked out again when
// the parent's size or pivot changes. Code that reads a child's local position must expect it to
// move with the parent's rectangle.
TEST_F(RectTransformTest, ChangingARectangleKeepsTheAnchoredPositionsAtAndBelowIt) {
  // The child hangs at the parent's bottom-left corner, 10 in from each edge.
  child_->SetAnchorMin({0.0f, 0.0f});
  child_->SetAnchorMax({0.0f, 0.0f});
  child_->SetAnchoredPosition({10.0f, 10.0f});
  // Widening the parent to 600 moves its left edge from -200 to -300, so the child's local x goes
  // from -190 to -290 while its anchored position stays at 10.
  parent_->SetSizeDelta({600.0f, 200.0f});
  ExpectSize(child_->GetAnchoredPosition(), {10.0f, 10.0f});
  EXPECT_FLOAT_EQ(child_->GetTransform()->LocalPosition().x, -290.0f);

  // With the pivot in the corner, the parent's rectangle starts at its own origin, so the child's
  // local x is simply 0 + 10. The parent's own anchored position must not shift to make up for the
  // new pivot.
  parent_->SetPivot({0.0f, 0.0f});
  ExpectSize(parent_->GetAnchoredPosition(), {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(child_->GetTransform()->LocalPosition().x, 10.0f);

  // The third component goes straight to the local z. The two-component setter below must leave
  // that depth alone.
  child_->SetAnchoredPosition3D({1.0f, 2.0f, -5.0f});
  EXPECT_FLOAT_EQ(child_->GetTransform()->LocalPosition().z, -5.0f);
  child_->SetAnchoredPosition({3.0f, 4.0f});
  EXPECT_EQ(child_->GetAnchoredPosition3D(), Vector3(3.0f, 4.0f, -5.0f));
}

// Loading a pivot must not move the object. With no parent rectangle, the anchored position equals
// the template's transform position of (5, 6), whatever the pivot.
TEST_F(RectTransformTest, TemplatesCarryThePivotAsGiven) {
  engine::SceneObject* root = engine::TemplateFormat::Load("pivoted", R"({"format": 1, "root": {
      "name": "Panel", "transform": {"position": [5, 6, 0]}, "components": [
        {"type": "RectTransform", "fields": {"pivot": [0, 1], "sizeDelta": [10, 10]}}]}})",
                                                           {});
  ASSERT_NE(root, nullptr) << log_.Errors().size();
  const RectTransform* rect = root->GetComponent<RectTransform>();
  ExpectSize(rect->GetPivot(), {0.0f, 1.0f});
  ExpectSize(rect->GetAnchoredPosition(), {5.0f, 6.0f});
}

// A 200 x 100 rectangle, rotated a little about its vertical axis so the plane is not square to
// the view, seen by an overlay (no camera) and by a perspective camera 500 in front of it.
class ScreenPointTest : public testing_support::PlayerFixture {
 protected:
  ScreenPointTest() {
    engine::Screen::Configure({});  // 1280 x 720
    engine::ui::RegisterUiTypes();
    rect_ = engine::SceneObject::Create("Panel")->AddComponent<RectTransform>();
    rect_->SetSizeDelta({200.0f, 100.0f});
    engine::SceneObject* eye = engine::SceneObject::Create("Eye");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -500.0f});
    camera_ = eye->AddComponent<engine::Camera>();
  }
  // The screen settings are shared by the whole process, so they are put back here. Otherwise the
  // configured size would carry over into later tests.
  ~ScreenPointTest() override { engine::Screen::Reset(); }

  RectTransform* rect_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

// Each local point goes to the world, then to the screen, and back through both inverse queries.
// The point (300, 10) lies outside the 200 x 100 rectangle on purpose: the conversion works on the
// unbounded plane, and only ContainsScreenPoint looks at the edges.
TEST_F(ScreenPointTest, LocalPointsRoundTripThroughTheScreen) {
  struct Setup {
    const char* name;
    bool withCamera;
    Vector3 position;
  };
  const Setup setups[] = {{"Overlay", false, {640.0f, 360.0f, 0.0f}},
                          {"Camera", true, {20.0f, -10.0f, 0.0f}}};
  const Vector2 points[] = {{0.0f, 0.0f}, {-90.0f, 40.0f}, {75.0f, -45.0f}, {300.0f, 10.0f}};
  for (const Setup& setup : setups) {
    // Without a camera, world x and y serve directly as screen coordinates, so the overlay case is
    // moved to the middle of the screen. With the camera, a position near the world origin is
    // already in view.
    rect_->GetTransform()->SetPosition(setup.position);
    rect_->GetTransform()->SetEulerAngles({0.0f, 20.0f, 0.0f});
    const engine::Camera* camera = setup.withCamera ? camera_ : nullptr;
    for (const Vector2& local : points) {
      SCOPED_TRACE(std::string(setup.name) + " " + std::to_string(local.x));
      const Vector3 world = rect_->GetTransform()->TransformPoint({local.x, local.y, 0.0f});
      const Vector2 screen = RectTransform::WorldToScreenPoint(camera, world);
      const std::optional<Vector2> back = rect_->ScreenPointToLocalPoint(screen, camera);
      ASSERT_TRUE(back.has_value());
      EXPECT_NEAR(back->x, local.x, 0.01f);
      EXPECT_NEAR(back->y, local.y, 0.01f);
      const std::optional<Vector3> onPlane = rect_->ScreenPointToWorldPoint(screen, camera);
      ASSERT_TRUE(onPlane.has_value());
      ExpectNear(*onPlane, world, 0.01f);
      // The expected answer comes from the local rect, so the check holds for points inside and
      // outside alike.
      EXPECT_EQ(rect_->ContainsScreenPoint(screen, camera), rect_->GetRect().Contains(local));
    }
  }
}

// There is no point to return when the line of sight runs along the plane or meets it only behind
// the eye. The result is then an empty optional, and ContainsScreenPoint answers false.
TEST_F(ScreenPointTest, APlaneSeenEdgeOnOrBehindTheCameraGivesNoPoint) {
  rect_->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_FALSE(rect_->ScreenPointToLocalPoint({640.0f, 360.0f}, camera_).has_value());
  EXPECT_FALSE(rect_->ScreenPointToLocalPoint({640.0f, 360.0f}, nullptr).has_value());
  rect_->GetTransform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
  // The camera stands at z = -500 and looks towards larger z, so a plane at -900 is behind it.
  rect_->GetTransform()->SetPosition({0.0f, 0.0f, -900.0f});
  EXPECT_FALSE(rect_->ScreenPointToLocalPoint({640.0f, 360.0f}, camera_).has_value());
  EXPECT_FALSE(rect_->ContainsScreenPoint({640.0f, 360.0f}, camera_));
}

// A flap folded flat by a scale of 0 along one axis (or a rectangle of no size) covers nothing:
// no point of the screen line it lies on falls inside it, with or without a camera.
TEST_F(ScreenPointTest, ARectangleFoldedFlatContainsNoPoint) {
  struct Case {
    const char* name;
    Vector3 scale;
    Vector2 sizeDelta;
  };
  const Case cases[] = {
      {"no height", {1.0f, 0.0f, 1.0f}, {200.0f, 100.0f}},
      {"no width", {0.0f, 1.0f, 1.0f}, {200.0f, 100.0f}},
      {"no size", {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f}},
  };
  // A scale of 0 cannot be inverted, so mapping the point back into local space has no proper
  // answer in the first two cases. The third has a sound transform but an empty rect.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rect_->GetTransform()->SetLocalScale(c.scale);
    rect_->SetSizeDelta(c.sizeDelta);
    // Through the camera the rectangle lies around the screen's centre; without one, around
    // the screen's origin.
    for (const Vector2 screen :
         {Vector2(640.0f, 360.0f), Vector2(640.0f, 100.0f), Vector2(700.0f, 360.0f)}) {
      EXPECT_FALSE(rect_->ContainsScreenPoint(screen, camera_));
    }
    for (const Vector2 screen :
         {Vector2(0.0f, 0.0f), Vector2(50.0f, 30.0f), Vector2(50.0f, -300.0f)}) {
      EXPECT_FALSE(rect_->ContainsScreenPoint(screen, nullptr));
    }
  }
  // Unfolded again it is hit where it lies.
  rect_->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  rect_->SetSizeDelta({200.0f, 100.0f});
  // The same two points were refused while the rectangle was flat, which shows that folding leaves
  // no lasting state behind.
  EXPECT_TRUE(rect_->ContainsScreenPoint({640.0f, 360.0f}, camera_));
  EXPECT_TRUE(rect_->ContainsScreenPoint({50.0f, 30.0f}, nullptr));
}

TEST_F(ScreenPointTest, TheScreenRectBoundsTheCornersOnTheScreen) {
  rect_->GetTransform()->SetPosition({640.0f, 360.0f, 0.0f});
  // The centre (640, 360) less half the size, (100, 50), gives the lower corner (540, 310).
  EXPECT_EQ(rect_->GetScreenRect(nullptr), Rect(540.0f, 310.0f, 200.0f, 100.0f));
  rect_->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
  // The world origin lies straight ahead of the camera and so projects to the screen's centre. The
  // size on the screen depends on the distance, so only its 200 : 100 proportion is checked.
  const Rect seen = rect_->GetScreenRect(camera_);
  EXPECT_NEAR(seen.Center().x, 640.0f, 0.01f);
  EXPECT_NEAR(seen.Center().y, 360.0f, 0.01f);
  EXPECT_GT(seen.width, 0.0f);
  EXPECT_NEAR(seen.width / seen.height, 2.0f, 0.01f);
}

}  // namespace
