/*
 * Runs the KEGUITools calls that place, turn and sync UI elements from Lua, then checks the
 * resulting transforms in C++. Each test builds a small scene with the fixture's helpers, which
 * publish the objects as Lua globals, runs script snippets against them, and reads back positions,
 * rotations or returned values. Complaints arrive by two routes: the scripts' own channels, read
 * with Said(), and the captured log in log_. A failure test therefore has to look at the route its
 * call uses. The screen settings and the managers' statics are process-wide, so the fixture sets
 * or resets them around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "overlays/MinMapTriggerListener.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/LogCapture.h"
#include "ui/components/UIImageMultiPoints.h"
#include "ui/components/UISyncPostionComp.h"
#include "world/World.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::RectTransform;
using engine::ui::RenderMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scripts call the positions family in a real state over a 1280 x 720 screen; "printd" and
// "warning" record the scripts' log as "<channel>:<text>".
class KEGUIToolsPositions : public ScriptFixture {
 protected:
  KEGUIToolsPositions() {
    engine::Screen::Configure({});
    engine::ui::RegisterUiTypes();
    testing_support::RecordComplaintChannels(state_);
  }
  // Screen settings and manager statics outlive a fixture object, so without these resets a later
  // test in the same process would start from this one's state. The body runs before the members
  // and the base class are destroyed, so state_ still exists here.
  ~KEGUIToolsPositions() override {
    engine::Screen::Reset();
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  // Taking the lines also removes them, so a list holds just what was said since the previous
  // call. An exact match on it therefore also proves that the other calls in that span were
  // silent.
  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }

  // A new object under `parent` (a root when none) with a 100 x 100 rectangle, known to the
  // scripts by its name.
  RectTransform* MakeRect(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    // The global holds the scene object, not the rectangle; a test that wants to pass a component
    // must publish it itself, as AnchorRect does. Reusing a name replaces the earlier global.
    state_.SetGlobal(name, lua::Value(object));
    return rect;
  }
  // A root canvas "<name>" (overlay, or drawn by a camera 100 units in front of it).
  Canvas* MakeCanvas(const std::string& name, bool withCamera) {
    SceneObject* root = SceneObject::Create(name);
    auto* canvas = root->AddComponent<Canvas>();
    // Without a camera the canvas keeps its initial render mode and has no world camera, which is
    // the case the screen placement test relies on.
    if (withCamera) {
      SceneObject* eye = SceneObject::Create(name + "Camera");
      eye->GetTransform()->SetPosition({0.0f, 0.0f, -500.0f});
      canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(eye->AddComponent<engine::Camera>());
    }
    canvas->UpdateLayout();
    state_.SetGlobal(name, lua::Value(root));
    return canvas;
  }

  // Captures the log that is separate from the "printd" and "warning" channels. It accumulates
  // over a test, so a test that checks several messages in turn must clear it between them.
  testing_support::LogCapture log_;
};

TEST_F(KEGUIToolsPositions, CanvasPositionOfNoElementAndOfOneOutsideEveryCanvas) {
  MakeRect("Loose");
  // The results stay in Lua globals so that the later Run calls can read their fields. No element
  // answers (-1, -1), which a script can tell apart from the zero answer for an element without a
  // canvas.
  Run(R"(
    none = KEGUITools.GetCtrlPosInCanvas(nil)
    loose = KEGUITools.GetCtrlPosInCanvas(Loose)
  )");
  EXPECT_EQ(Run("return none.x")[0].AsNumber(), -1.0);
  EXPECT_EQ(Run("return none.y")[0].AsNumber(), -1.0);
  EXPECT_EQ(Run("return loose.x + loose.y")[0].AsNumber(), 0.0);
}

TEST_F(KEGUIToolsPositions, CanvasPositionOfAnElementOnACameraCanvas) {
  Canvas* canvas = MakeCanvas("Hud", true);
  RectTransform* marker = MakeRect("Marker", canvas->GetSceneObject());
  marker->SetAnchoredPosition({120.0f, -40.0f});
  const std::vector<lua::Value> pos =
      Run("local p = KEGUITools.GetCtrlPosInCanvas(Marker) return p.x, p.y");
  EXPECT_NEAR(pos[0].AsNumber(), 120.0, 1e-3);
  EXPECT_NEAR(pos[1].AsNumber(), -40.0, 1e-3);
}

TEST_F(KEGUIToolsPositions, FaceTo2DTurnsFromTheMapsForwardAboutTheDownAxis) {
  engine::Transform* arrow = MakeRect("Arrow")->GetTransform();
  struct Case {
    Vector2 to;
    float angle;
  };
  // Straight up is angle 0 and the angle falls clockwise, so a target to the right gives -90 and
  // one to the left 90. Two equal points have no direction and must give the unrotated state.
  for (const Case& c : {Case{{5, 0}, -90}, Case{{-5, 0}, 90}, Case{{0, 5}, 0}, Case{{0, -5}, 180},
                        Case{{0, 0}, 0}}) {
    state_.SetGlobal("tx", lua::Value(c.to.x));
    state_.SetGlobal("ty", lua::Value(c.to.y));
    Run("KEGUITools.SetFaceTo2D(Arrow, {x = 0, y = 0}, {x = tx, y = ty})");
    const engine::Quaternion want = engine::Quaternion::Euler(0.0f, 0.0f, c.angle);
    const engine::Quaternion got = arrow->LocalRotation();
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components one by one.
    EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(got, want)), 1.0f, 1e-5f)
        << "to (" << c.to.x << ", " << c.to.y << ")";
  }
  Run("KEGUITools.SetFaceTo2D(nil, {x = 0, y = 0}, {x = 1, y = 0})");
  // This is the first read of the channels in the test, so the single line also shows that the
  // loop's calls, the zero direction included, complained about nothing.
  EXPECT_THAT(Said(), ElementsAre("printd:SetFaceTo2D failed, param 1# is null."));
}

TEST_F(KEGUIToolsPositions, IndexIconLeavesTheBoxWhereTheDirectionMeetsItsBorder) {
  RectTransform* icon = MakeRect("Icon");
  struct Case {
    Vector2 direction;
    Vector2 position;
  };
  // The box reaches 903 to each side and 356 up and down. Direction (-5, 1) has slope 0.2, flatter
  // than the corner's 356 / 903 (about 0.394), so it meets the left side at x = -903 and y = 903 *
  // 0.2 = 180.6. Direction (-1, -1) is steeper and meets the bottom at (-356, -356).
  for (const Case& c : {Case{{1, 0}, {903, 0}}, Case{{0, 1}, {0, 356}}, Case{{0, -1}, {0, -356}},
                        Case{{-1, -1}, {-356, -356}}, Case{{-5, 1}, {-903, 180.6f}}}) {
    // The starting point is none of the expected answers, so a call that moves nothing cannot
    // pass.
    icon->SetAnchoredPosition({7, 7});
    state_.SetGlobal("dx", lua::Value(c.direction.x));
    state_.SetGlobal("dy", lua::Value(c.direction.y));
    // The start point is away from zero to show that only the difference between the two points
    // counts.
    Run("KEGUITools.SetIndexIconPos(Icon, {x = 10, y = 20}, {x = 10 + dx, y = 20 + dy})");
    const Vector2 got = icon->GetAnchoredPosition();
    EXPECT_NEAR(got.x, c.position.x, 1e-3f) << c.direction.x << ", " << c.direction.y;
    EXPECT_NEAR(got.y, c.position.y, 1e-3f) << c.direction.x << ", " << c.direction.y;
  }
  // Equal points, and a direction whose slope is exactly the corner's, leave it where it is.
  icon->SetAnchoredPosition({7, 7});
  Run("KEGUITools.SetIndexIconPos(Icon, {x = 3, y = 3}, {x = 3, y = 3})");
  EXPECT_EQ(icon->GetAnchoredPosition(), Vector2(7, 7));
  const Vector3 corner = Vector3(903.0f, 0.0f, 356.0f).Normalized();
  // Normalizing rounds, so the computed slope may miss the constant by a last digit. The corner
  // case is checked only where the arithmetic gives exactly this float; elsewhere the icon would
  // be placed on a side.
  if (corner.z / corner.x == 0.39424142f) {
    Run("KEGUITools.SetIndexIconPos(Icon, {x = 0, y = 0}, {x = 903, y = 356})");
    EXPECT_EQ(icon->GetAnchoredPosition(), Vector2(7, 7));
  }
  Run("KEGUITools.SetIndexIconPos(nil, {x = 0, y = 0}, {x = 1, y = 0})");
  EXPECT_THAT(Said(), ElementsAre("printd:SetIndexIconPos failed, param 1# is null."));
}

TEST_F(KEGUIToolsPositions, ViewportSyncOfAWorldObjectWithoutABaseCameraGoesToTheOrigin) {
  ASSERT_NE(camera_test::MakeSightRig(), nullptr);
  Step();
  RectTransform* label = MakeRect("Label");
  // A position other than the origin makes the expected zero visible as a write. The target must
  // be recorded even though no base camera is there to project the tree.
  label->GetTransform()->SetPosition({4, 5, 6});
  auto* sync = label->GetSceneObject()->AddComponent<orvessa::UISyncPostionComp>();
  SceneObject* tree = SceneObject::Create("Tree");
  tree->GetTransform()->SetPosition({30, 0, 40});
  state_.SetGlobal("Tree", lua::Value(tree));
  Run("KEGUITools.SyncViewportPosition(Label, Tree)");
  EXPECT_EQ(label->GetTransform()->Position(), Vector3::Zero());
  EXPECT_EQ(sync->syncTarget.Get(), tree->GetTransform());

  // A rectangle source is copied as it stands and becomes the target.
  RectTransform* anchor = MakeRect("Anchor");
  anchor->GetTransform()->SetPosition({-3, 8, 1});
  // This global holds the RectTransform component itself, whereas Tree holds a scene object; the
  // call accepts both and stores the transform as target.
  state_.SetGlobal("AnchorRect", lua::Value(anchor));
  Run("KEGUITools.SyncViewportPosition(Label, AnchorRect)");
  EXPECT_EQ(label->GetTransform()->Position(), Vector3(-3, 8, 1));
  EXPECT_EQ(sync->syncTarget.Get(), anchor->GetTransform());

  Run("KEGUITools.SyncViewportPosition(Label, nil)");
  EXPECT_TRUE(log_.Contains("Not is Transform in param 2#"));
}

TEST_F(KEGUIToolsPositions, ScreenPlacementNeedsACanvasCamera) {
  Canvas* overlay = MakeCanvas("Overlay", false);
  RectTransform* flat = MakeRect("Flat", overlay->GetSceneObject());
  flat->SetAnchoredPosition({11, 12});
  Canvas* hud = MakeCanvas("Hud", true);
  RectTransform* mark = MakeRect("Mark", hud->GetSceneObject());
  Run(R"(
    KEGUITools.SetAnchoredPosByScreenPos(Flat, {x = 640, y = 360}, {x = 0, y = 0})
    KEGUITools.SetAnchoredPosByScreenPos(Mark, {x = 740, y = 360}, {x = 0, y = 5})
    KEGUITools.SetAnchoredPosByScreenPos(nil, {x = 0, y = 0}, {x = 0, y = 0})
  )");
  EXPECT_EQ(flat->GetAnchoredPosition(), Vector2(11, 12)) << "an overlay canvas has no camera";
  // The screen's centre is (640, 360), so x = 740 lies 100 to its right, while y = 360 leaves just
  // the offset of 5.
  EXPECT_NEAR(mark->GetAnchoredPosition().x, 100.0f, 1e-2f);
  EXPECT_NEAR(mark->GetAnchoredPosition().y, 5.0f, 1e-2f);
  // Only the nil element complains; the overlay call returns silently with the position untouched.
  EXPECT_THAT(Said(), ElementsAre("printd:SetAnchoredPosition failed. not found RectTransform."));
}

TEST_F(KEGUIToolsPositions, EffectSitsBelowTheArrowOnACameraCanvas) {
  SceneObject* eye = SceneObject::Create("GuideCamera");
  eye->AddComponent<engine::Camera>()->SetCullingMask(1 << 20);
  Canvas* hud = MakeCanvas("Hud", true);
  RectTransform* arrow = MakeRect("Arrow", hud->GetSceneObject());
  arrow->SetAnchoredPosition({50, 60});
  SceneObject* effect = SceneObject::Create("Effect");
  effect->GetTransform()->SetParent(hud->GetTransform(), false);
  state_.SetGlobal("Effect", lua::Value(effect));
  Run("KEGUITools.AttachEffectTransform(Arrow, Effect)");
  const Vector3 local = effect->GetTransform()->LocalPosition();
  EXPECT_NEAR(local.x, 50.0f, 1e-3f);
  // The effect keeps the arrow's x and lands 87 units lower: 60 - 87 = -27. It has a plain
  // transform, so its local position is read, not an anchored one.
  EXPECT_NEAR(local.y, 60.0f - 87.0f, 1e-3f);
}

TEST_F(KEGUIToolsPositions, MinimapPlacementNeedsBothObjects) {
  SceneObject* owner = SceneObject::Create("MiniMap");
  auto* miniMap = owner->AddComponent<orvessa::MinMapTriggerListener>();
  miniMap->fullScale = Vector2(2, 2);
  miniMap->fullScaleNoCanvas = Vector3(0.5f, 0.5f, 0);
  miniMap->fullOffset = Vector3(1, 1, 0);
  state_.SetGlobal("MiniMap", lua::Value(owner));
  RectTransform* dot = MakeRect("Dot");
  Run(R"(
    KEGUITools.SetUIPosByMiniMap(nil, 1000, 2000, MiniMap)
  )");
  EXPECT_THAT(Said(), ElementsAre("warning:Not found miniMap Or target!"));
  EXPECT_EQ(miniMap->viewPos, Vector3::Zero()) << "nothing recorded without both objects";
  Run("KEGUITools.SetUIPosByMiniMap(Dot, 1000, 2000, MiniMap)");
  // Without a dummy camera the point's x and z are its screen point.
  EXPECT_EQ(miniMap->viewPos, Vector3(6, 0, 12));
  // The recorded view point is multiplied by fullScale and moved by fullOffset: 6 * 2 + 1 = 13 and
  // 12 * 2 + 1 = 25, with the view point's z becoming the screen y.
  EXPECT_EQ(dot->GetTransform()->Position(), Vector3(13, 25, 0));

  SceneObject* route = SceneObject::Create("Route");
  route->AddComponent<RectTransform>();
  auto* points = route->AddComponent<orvessa::UIImageMultiPoints>();
  route->GetTransform()->SetPosition({1, 2, 0});
  state_.SetGlobal("Route", lua::Value(route));
  Run("KEGUITools.SetPosListToMiniMap(Route, {{1000, 2000}, 'skip', {0, 0}}, MiniMap)");
  // Points use fullScaleNoCanvas and are relative to the route's own position (1, 2). The first is
  // 6 * 0.5 + 1 - 1 = 3 and 12 * 0.5 + 1 - 2 = 5; {0, 0} gives (0, -1). The string entry adds no
  // point and does not end the list.
  EXPECT_THAT(points->points, ElementsAre(Vector2(3, 5), Vector2(0, -1)));
  Run("KEGUITools.SetPosListToMiniMap(Route, nil, MiniMap)");
  EXPECT_TRUE(log_.Contains("Not found points in UIImageMultiPoints!"));
  // Coordinates beyond the 32-bit range are held to it, never an undefined conversion.
  Run("KEGUITools.SetPosListToMiniMap(Route, {{1e300, -1e300}, {0/0, 5}}, MiniMap)");
  // The size is asserted, not just expected, because the lines below index both elements.
  ASSERT_EQ(points->points.size(), 2u);
  EXPECT_TRUE(std::isfinite(points->points[0].x) && std::isfinite(points->points[0].y));
  // A NaN coordinate counts as 0, so x becomes 0 * 0.5 + 1 - 1 = 0.
  EXPECT_EQ(points->points[1].x, 0.0f);
}

// Arguments the members leave to their callers end with a warning line and the empty answer.
TEST_F(KEGUIToolsPositions, MissingElementsCanvasesAndCamerasEndWithALogLine) {
  MakeRect("Loose");
  struct Case {
    const char* call;
    const char* line;
  };
  // Each expected line is matched as a part of the log, so an entry may give just the fixed
  // beginning of a longer message.
  for (const Case& c : {
           Case{"KEGUITools.GetUIPosByWorldPos(nil, {x = 1, y = 2, z = 3})",
                "GetUIPosByWorldPos failed, param 1# is no RectTransform."},
           Case{"KEGUITools.GetUIPosByWorldPos(Loose, {x = 1, y = 2, z = 3})",
                "GetUIPosByWorldPos failed, no canvas above param 1#"},
           Case{"KEGUITools.GetWorldSpacePos(Loose, nil)",
                "GetWorldSpacePos failed, no canvas above param 1#"},
           Case{"KEGUITools.WorldPosToCanvasPos(nil, {x = 1, y = 2, z = 3})",
                "WorldPosToCanvasPos failed, param 1# is no canvas with a rectangle."},
           Case{"KEGUITools.SetAnchoredPosByWorldPos(Loose, {x = 1, y = 2, z = 3}, {x = 0, y = 0})",
                "SetAnchoredPosByWorldPos failed, the parent of"},
           Case{"KEGUITools.AttachTransform(Loose, Loose)",
                "AttachTransform failed, no canvas above param 1#"},
           Case{"KEGUITools.AttachEffectTransform(Loose, nil)",
                "AttachEffectTransform failed, param 2# is null."},
       }) {
    // Without clearing, a line left by an earlier case could satisfy a later one.
    log_.Clear();
    Run(c.call);
    EXPECT_TRUE(log_.Contains(c.line)) << c.call;
  }
  // The empty answer is still a vector whose fields a script can read, not nil.
  EXPECT_EQ(Run("local p = KEGUITools.GetUIPosByWorldPos(nil, {x = 1, y = 2, z = 3}) "
                "return p.x + p.y + p.z")[0]
                .AsNumber(),
            0.0);
  // A nil canvas gets through to the member and is only logged, but an object of the wrong type
  // raises a Lua argument error, so this case needs ErrorOf instead of the table above.
  EXPECT_THAT(ErrorOf("KEGUITools.WorldPosToCanvasPos(Loose, {x = 1, y = 2, z = 3})"),
              ::testing::HasSubstr("bad argument #1 to 'WorldPosToCanvasPos'"));
}

}  // namespace
}  // namespace orvessa_testing
