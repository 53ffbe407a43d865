// An interface element placed by a zoom curve, checked frame by frame over a real zoom-level
// manager, a real curve registry and real interface rectangles, set up from a real Lua state.

#include <string>

#include <gtest/gtest.h>

#include "camera/ZoomCurveType.h"
#include "overlays/LodUIElement.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UIFollowObject.h"

namespace {

using engine::Keyframe;
using engine::Vector2;
using orvessa::ZoomCurveType;

constexpr float kNear = 1e-4f;

class LodUIElementTest : public zoom_testing::ZoomFixture {
 protected:
  LodUIElementTest() {
    // The value is the sight distance itself.
    SetCurve(ZoomCurveType::MapElemLabelUIOffset,
             {Keyframe(0, 0, 1, 1), Keyframe(1000, 1000, 1, 1)});
    SetCurve(ZoomCurveType::CityLabelScale, {Keyframe(0, 0, 2, 2), Keyframe(1000, 2000, 2, 2)});
    MoveTo(30.0f);
  }

  // "Label" with an interface rectangle at anchored (7, 1) and a zoom element on curve 109,
  // which the chunk may set up further (`element`).
  engine::ui::RectTransform* MakeLabel(const std::string& chunk) {
    engine::SceneObject* label = Make("Label");
    auto* rect = label->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchoredPosition(Vector2(7, 1));
    Run("local element = LodUIElement.New(Label) element._curveType = 109 " + chunk);
    return rect;
  }
  void FrameAt(float distance) {
    MoveTo(distance);
    Step();
  }
};

TEST_F(LodUIElementTest, WithAZeroOffsetTheElementKeepsItsXAndTakesTheCurveAsY) {
  engine::ui::RectTransform* rect = MakeLabel("");
  Step();
  EXPECT_NEAR(rect->GetAnchoredPosition().x, 7.0f, kNear);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 30.0f, kNear) << "the first frame always applies";
  // Someone else moves it across; the next change keeps that x.
  rect->SetAnchoredPosition(Vector2(9, 1));
  FrameAt(40.0f);
  EXPECT_NEAR(rect->GetAnchoredPosition().x, 9.0f, kNear);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 40.0f, kNear);
}

// The offset is added to the element's own place once: many distance changes do not carry it
// further each time.
TEST_F(LodUIElementTest, ANonZeroOffsetIsAddedOnceNotAtEachChange) {
  engine::ui::RectTransform* rect = MakeLabel("element._offset = {x = 2, y = 5}");
  for (const float distance : {30.0f, 35.0f, 50.0f, 20.0f}) {
    FrameAt(distance);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 9.0f, kNear) << distance;
    EXPECT_NEAR(rect->GetAnchoredPosition().y, distance + 5.0f, kNear) << distance;
  }
}

// The follower is the UIFollowObject on the element's object or the nearest above it; its x and
// y keep their own value plus the offset, once, and its z takes the curve.
TEST_F(LodUIElementTest, InFollowModeTheFollowersOffsetTakesTheCurveAsZ) {
  engine::SceneObject* hud = Make("Hud");
  auto* follower = hud->AddComponent<orvessa::UIFollowObject>();
  follower->SetOffset(engine::Vector3(1, 1, 1));
  MakeLabel(R"(
    element._drawType = LodUIElement.DrawType.FollowTargetOffsetZ
    element._offset = {x = 0.5, y = 0}
  )");
  engine::SceneObject::Find("Label")->GetTransform()->SetParent(hud->GetTransform(), false);
  for (const float distance : {30.0f, 45.0f, 60.0f}) {
    FrameAt(distance);
    EXPECT_NEAR(follower->Offset().x, 1.5f, kNear) << distance;
    EXPECT_NEAR(follower->Offset().y, 1.0f, kNear) << distance;
    EXPECT_NEAR(follower->Offset().z, distance, kNear) << distance;
  }
}

// Nothing is read again while the distance stays; a new curve waits for the next frame whose
// distance differs. A number that is no curve type is refused.
TEST_F(LodUIElementTest, TheElementReactsOnlyToFramesWithANewDistance) {
  engine::ui::RectTransform* rect = MakeLabel("");
  Step();
  rect->SetAnchoredPosition(Vector2(7, -3));
  Run("Label:GetComponent('LodUIElement'):ChangeCurve(ZoomCurveType.CityLabelScale)");
  Step();
  EXPECT_NEAR(rect->GetAnchoredPosition().y, -3.0f, kNear);
  Run("KEGUITools.SetUIElemCurve(Label, 1234)");
  EXPECT_TRUE(log_.Contains("LodUIElement.ChangeCurve: there is no zoom curve type 1234"));
  FrameAt(31.0f);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 62.0f, kNear);
}

TEST_F(LodUIElementTest, WithoutARectangleOrAZoomLevelManagerNothingMoves) {
  engine::SceneObject* bare = Make("Bare");
  bare->GetTransform()->SetLocalPosition(engine::Vector3(1, 2, 3));
  Run("LodUIElement.New(Bare)._curveType = 109");
  engine::ui::RectTransform* rect = MakeLabel("");
  Step();
  EXPECT_TRUE(bare->GetTransform()->LocalPosition().Equals(engine::Vector3(1, 2, 3)));
  rect->SetAnchoredPosition(Vector2(7, 1));
  engine::DestroyImmediate(world_);
  Step();
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 1.0f, kNear);
}

}  // namespace
