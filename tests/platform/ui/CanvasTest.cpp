/*
 * Checks how canvases size and place themselves, scale with the screen, nest, load from templates,
 * and pass group alpha and input flags down to their elements. The fixture supplies a screen of
 * known size and one root canvas, and tests hang child objects below it. Size changes show only
 * after a layout pass, run by UpdateLayout, ForceUpdateCanvases or a stepped frame, while sorting,
 * root and group queries are read straight after a setter. Screen settings are static, so the
 * fixture sets them up before the canvas exists and resets them at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::CanvasScaler;
using engine::ui::RectTransform;
using engine::ui::RenderMode;

// Counts the canvas hierarchy notices its object receives.
class HierarchyWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(HierarchyWatcher)

 public:
  int notices = 0;
};

// Builds the type description once, on the first call, with a factory and a handler for the
// hierarchy message. The cast in that handler relies on the component really being a
// HierarchyWatcher.
const engine::TypeInfo& HierarchyWatcher::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("HierarchyWatcher", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<HierarchyWatcher>(); });
    info.AddMessage("OnCanvasHierarchyChanged",
                    [](engine::Component& c, const engine::MessageArg&) {
                      ++static_cast<HierarchyWatcher&>(c).notices;
                    });
    return info;
  }();
  return type;
}

// The child is a plain object under the parent; a test that needs a rectangle adds the
// RectTransform itself.
SceneObject* Child(SceneObject* parent, const std::string& name) {
  SceneObject* child = SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

class CanvasTest : public testing_support::PlayerFixture {
 protected:
  // The UI types are registered before the canvas is added, and root_ carries no other component
  // that a test put there.
  CanvasTest() {
    engine::Screen::Configure({});  // 1280 x 720
    engine::ui::RegisterUiTypes();
    root_ = SceneObject::Create("UIRoot");
    canvas_ = root_->AddComponent<Canvas>();
  }
  // Without this the last screen size set by a test would stay in the static settings.
  ~CanvasTest() override { engine::Screen::Reset(); }

  SceneObject* root_ = nullptr;
  Canvas* canvas_ = nullptr;
};

TEST_F(CanvasTest, AnOverlayCanvasMakesWorldSpaceTheScreensPixels) {
  canvas_->SetScaleFactor(2.0f);
  canvas_->UpdateLayout();
  const RectTransform* rect = root_->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  // The size is in canvas units, pixels divided by the scale factor: 1280 / 2 = 640 and 720 / 2 =
  // 360.
  EXPECT_EQ(rect->GetRectSize(), Vector2(640.0f, 360.0f));
  // Here the same numbers are pixels: the canvas is centred on the screen, at half of 1280 and
  // half of 720.
  EXPECT_EQ(root_->GetTransform()->Position(), Vector3(640.0f, 360.0f, 0.0f));

  // An element at the canvas's bottom-left corner sits at the screen's.
  SceneObject* corner = Child(root_, "Corner");
  auto* cornerRect = corner->AddComponent<RectTransform>();
  cornerRect->SetAnchorMin({0.0f, 0.0f});
  cornerRect->SetAnchorMax({0.0f, 0.0f});
  cornerRect->SetPivot({0.0f, 0.0f});
  cornerRect->SetSizeDelta({50.0f, 25.0f});
  cornerRect->SetAnchoredPosition({0.0f, 0.0f});
  const std::array<Vector3, 4> corners = cornerRect->GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(0.0f, 0.0f, 0.0f));
  // Corner 0 is the bottom left and corner 2 the top right. 50 x 25 units at factor 2 cover 100 x
  // 50 pixels.
  EXPECT_EQ(corners[2], Vector3(100.0f, 50.0f, 0.0f));
  EXPECT_EQ(canvas_->GetEventCamera(), nullptr);
  // An overlay canvas has no event camera, so the null is passed on and the point is compared in
  // pixels. (99, 49) lies just inside the top right corner.
  EXPECT_TRUE(cornerRect->ContainsScreenPoint({99.0f, 49.0f}, canvas_->GetEventCamera()));

  // The layout follows the screen.
  engine::ScreenSettings wide;
  wide.width = 1920;
  wide.height = 1080;
  engine::Screen::Configure(wide);
  Canvas::ForceUpdateCanvases();
  // The factor is still 2, so 1920 x 1080 pixels become 960 x 540 units, while the pixel rectangle
  // stays undivided.
  EXPECT_EQ(rect->GetRectSize(), Vector2(960.0f, 540.0f));
  EXPECT_EQ(canvas_->GetPixelRect(), engine::Rect(0.0f, 0.0f, 1920.0f, 1080.0f));
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCamerasViewAtItsPlaneDistance) {
  struct Lens {
    const char* name;
    bool orthographic;
  };
  SceneObject* eye = SceneObject::Create("UICamera");
  // The camera is moved and turned, so a canvas that ignored its position or rotation would miss
  // the screen corners checked below.
  eye->GetTransform()->SetPosition({5.0f, 0.0f, -10.0f});
  eye->GetTransform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
  auto* camera = eye->AddComponent<engine::Camera>();
  // Matters only to the orthographic pass; the perspective one sizes the canvas from the view
  // angle and the plane distance.
  camera->SetOrthographicSize(4.0f);
  canvas_->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas_->SetWorldCamera(camera);
  canvas_->SetPlaneDistance(50.0f);
  for (const Lens& lens : {Lens{"Perspective", false}, Lens{"Orthographic", true}}) {
    SCOPED_TRACE(lens.name);
    camera->SetOrthographic(lens.orthographic);
    // The projection changes how large the view is at the plane, so the canvas must be laid out
    // again after each switch.
    canvas_->UpdateLayout();
    const std::array<Vector3, 4> corners = root_->GetComponent<RectTransform>()->GetWorldCorners();
    // Projecting the corners back through the camera must give the screen's own corners, (0, 0)
    // and (1280, 720), whichever projection is used.
    const Vector3 low = camera->WorldToScreenPoint(corners[0]);
    const Vector3 high = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(low.x, 0.0f, 0.01f);
    EXPECT_NEAR(low.y, 0.0f, 0.01f);
    EXPECT_NEAR(high.x, 1280.0f, 0.01f);
    EXPECT_NEAR(high.y, 720.0f, 0.01f);
    // The z of a screen point is its distance in front of the camera, so it equals the plane
    // distance.
    EXPECT_NEAR(low.z, 50.0f, 0.01f);
  }
  EXPECT_EQ(canvas_->GetEventCamera(), camera);

  // Screen points reach the canvas's elements through that camera.
  SceneObject* button = Child(root_, "Button");
  auto* rect = button->AddComponent<RectTransform>();
  rect->SetSizeDelta({100.0f, 100.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // The button sits at the middle of the canvas, which the camera shows at the middle of the
  // screen; (10, 10) is near the corner and far outside it.
  EXPECT_TRUE(rect->ContainsScreenPoint({640.0f, 360.0f}, camera));
  EXPECT_FALSE(rect->ContainsScreenPoint({10.0f, 10.0f}, camera));
}

TEST_F(CanvasTest, TheScalerMatchesWidthHeightOrBetween) {
  struct MatchCase {
    const char* name;
    engine::ui::ScreenMatchMode mode;
    float match;
    float factor;  // 1280 x 720 against 800 x 600: 1.6 wide, 1.2 high
  };
  // Halfway between width and height is the geometric mean, sqrt(1.6 * 1.2) or about 1.386, not
  // the plain average 1.4. Expand takes the smaller factor, so the canvas is never less than the
  // reference: about 1067 x 600. Shrink takes the larger, which gives 800 x 450.
  const MatchCase cases[] = {
      {"Width", engine::ui::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.6f},
      {"Between", engine::ui::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.6f * 1.2f)},
      {"Height", engine::ui::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.2f},
      {"Expand", engine::ui::ScreenMatchMode::Expand, 0.0f, 1.2f},
      {"Shrink", engine::ui::ScreenMatchMode::Shrink, 0.0f, 1.6f},
  };
  auto* scaler = root_->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({800.0f, 600.0f});
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    // The scaler's new settings reach the canvas in this pass, so the checks have to follow it.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas_->GetScaleFactor(), c.factor, 1e-5f);
    const Vector2 size = root_->GetComponent<RectTransform>()->GetRectSize();
    EXPECT_NEAR(size.x, 1280.0f / c.factor, 1e-3f);
    EXPECT_NEAR(size.y, 720.0f / c.factor, 1e-3f);
  }
  // The match value is clamped, so 7 is kept as 1.
  scaler->SetMatchWidthOrHeight(7.0f);
  EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), 1.0f);
  // A reference side of zero cannot be divided by; the factor falls back to 1.
  scaler->SetReferenceResolution({0.0f, 600.0f});
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({1280.0f, 720.0f}), 1.0f);

  scaler->SetUiScaleMode(engine::ui::ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(3.0f);
  StepFrames(1);  // the root canvas lays itself out each frame
  EXPECT_FLOAT_EQ(canvas_->GetScaleFactor(), 3.0f);
}

TEST_F(CanvasTest, NestedCanvasesTakeTheRootsModeAndSortUnlessTheyOverride) {
  // The expected results are what the getters report, not what was stored. The nested canvas keeps
  // its own order 9 and world space mode throughout, and they show only when it overrides sorting
  // or becomes a root itself.
  struct SortCase {
    const char* name;
    bool overrideSorting;
    bool rootEnabled;
    int order;
    bool isRoot;
  };
  const SortCase cases[] = {
      {"Inherits", false, true, 5, false},
      {"Overrides", true, true, 9, false},
      {"RootSwitchedOff", false, false, 9, true},
  };
  canvas_->SetSortingOrder(5);
  // "Middle" has no canvas, so the search for the root has to pass over plain objects.
  SceneObject* panel = Child(Child(root_, "Middle"), "Popup");
  auto* nested = panel->AddComponent<Canvas>();
  nested->SetSortingOrder(9);
  nested->SetRenderMode(RenderMode::WorldSpace);
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    nested->SetOverrideSorting(c.overrideSorting);
    // With the outer canvas off, the nested one counts as the root, so its own mode and order
    // apply even without the override.
    canvas_->SetEnabled(c.rootEnabled);
    EXPECT_EQ(nested->GetSortingOrder(), c.order);
    EXPECT_EQ(nested->IsRootCanvas(), c.isRoot);
    EXPECT_EQ(nested->GetRootCanvas(), c.isRoot ? nested : canvas_);
    EXPECT_EQ(nested->GetRenderMode(),
              c.isRoot ? RenderMode::WorldSpace : RenderMode::ScreenSpaceOverlay);
  }
  // The last case left this canvas disabled, yet it still reports itself as a root with its own
  // order.
  EXPECT_TRUE(canvas_->IsRootCanvas());
  EXPECT_EQ(canvas_->GetSortingOrder(), 5);
}

TEST_F(CanvasTest, BadModesAndFactorsAreRefused) {
  canvas_->SetRenderMode(static_cast<RenderMode>(7));
  canvas_->SetScaleFactor(0.0f);
  // NaN compares false with everything, so a bare "less than or equal to zero" test would let it
  // through.
  canvas_->SetScaleFactor(std::nanf(""));
  EXPECT_EQ(canvas_->GetRenderMode(), RenderMode::ScreenSpaceOverlay);
  EXPECT_FLOAT_EQ(canvas_->GetScaleFactor(), 1.0f);
  // One warning for each of the three refused calls.
  EXPECT_EQ(log_.Warnings().size(), 3u);
}

TEST_F(CanvasTest, SwitchingACanvasTellsItsObjectAndEverythingBelow) {
  // The test's own component type is registered here, since it is declared only in this file.
  engine::TypeRegistry::Add(HierarchyWatcher::StaticType());
  auto* own = root_->AddComponent<HierarchyWatcher>();
  auto* below = Child(Child(root_, "Middle"), "Leaf")->AddComponent<HierarchyWatcher>();
  canvas_->SetEnabled(false);
  canvas_->SetEnabled(true);
  // Switching off and switching on each send one notice, to the canvas's own object and to the
  // leaf two levels down.
  EXPECT_EQ(own->notices, 2);
  EXPECT_EQ(below->notices, 2);
  // Moving the canvas under another parent tells them too.
  root_->GetTransform()->SetParent(SceneObject::Create("Holder")->GetTransform());
  EXPECT_EQ(below->notices, 3);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(CanvasTest, FindsTheNearestCanvasAndListsTheEnabledOnes) {
  SceneObject* leaf = Child(Child(root_, "Middle"), "Leaf");
  auto* image = leaf->AddComponent<engine::ui::Image>();
  EXPECT_EQ(Canvas::FindCanvasOf(*image), canvas_);
  EXPECT_EQ(image->GetCanvas(), canvas_);
  EXPECT_EQ(Canvas::AllCanvases(), std::vector<Canvas*>{canvas_});
  canvas_->SetEnabled(false);
  // A disabled canvas is passed over, and there is none above it, so the search ends with null.
  EXPECT_EQ(Canvas::FindCanvasOf(*image), nullptr);
  EXPECT_TRUE(Canvas::AllCanvases().empty());
}

TEST_F(CanvasTest, TemplatesCarryTheCanvasAndItsScaler) {
  // Enum fields are written as numbers: renderMode 2 reads back as WorldSpace. The type names are
  // known because the fixture's constructor has registered them.
  SceneObject* loaded = engine::TemplateFormat::Load("window", R"({"format": 1, "root": {
      "name": "Window", "components": [
        {"type": "Canvas", "fields": {"renderMode": 2, "sortingOrder": 30, "overrideSorting": true}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [2560, 1440],
                                            "matchWidthOrHeight": 0.5}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << log_.Errors().size();
  const Canvas* canvas = loaded->GetComponent<Canvas>();
  const CanvasScaler* scaler = loaded->GetComponent<CanvasScaler>();
  ASSERT_TRUE(canvas && scaler);
  EXPECT_EQ(canvas->GetRenderMode(), RenderMode::WorldSpace);
  EXPECT_EQ(canvas->GetSortingOrder(), 30);
  EXPECT_EQ(scaler->GetReferenceResolution(), Vector2(2560.0f, 1440.0f));
  EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), 0.5f);
}

TEST_F(CanvasTest, GroupAlphasMultiplyDownTheHierarchy) {
  struct GroupCase {
    const char* name;
    bool middleIgnoresParents;
    bool middleEnabled;
    float alpha;
  };
  // With both groups the leaf gets 0.5 * 0.4 = 0.2, and its image, which has an alpha of 0.5
  // itself, is drawn at 0.1. A disabled group drops out of the product, and one that ignores its
  // parents cuts off everything above it.
  const GroupCase cases[] = {
      {"BothCount", false, true, 0.5f * 0.4f},
      {"MiddleIgnoresTheRoot", true, true, 0.4f},
      {"MiddleSwitchedOff", false, false, 0.5f},
  };
  auto* top = root_->AddComponent<CanvasGroup>();
  top->SetAlpha(0.5f);
  SceneObject* middle = Child(root_, "Middle");
  auto* group = middle->AddComponent<CanvasGroup>();
  group->SetAlpha(0.4f);
  SceneObject* leaf = Child(middle, "Leaf");
  auto* image = leaf->AddComponent<engine::ui::Image>();
  image->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    group->SetIgnoreParentGroups(c.middleIgnoresParents);
    group->SetEnabled(c.middleEnabled);
    EXPECT_NEAR(CanvasGroup::GroupAlphaOf(*leaf), c.alpha, 1e-6f);
    EXPECT_NEAR(image->GetDrawnColor().a, 0.5f * c.alpha, 1e-6f);
  }
  // The last case left the middle group disabled, and a disabled group would not pass on the flags
  // set next.
  group->SetEnabled(true);
  group->SetIgnoreParentGroups(false);
  top->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::InteractableOf(*leaf));
  EXPECT_FALSE(CanvasGroup::BlocksRaycastsOf(*leaf));
  // Flags work downwards only: the middle group's setting does not reach the root above it.
  EXPECT_TRUE(CanvasGroup::BlocksRaycastsOf(*root_));
  EXPECT_FALSE(image->CanBeHit());
  group->SetBlocksRaycasts(true);
  EXPECT_FALSE(image->CanBeHit());  // no rectangle yet
  leaf->AddComponent<RectTransform>();
  // The top group is still not interactable, so that flag alone does not stop an image from being
  // hit; blocking raycasts and having a rectangle are what count here.
  EXPECT_TRUE(image->CanBeHit());
  // Alpha is clamped at the bottom, so -2 becomes 0.
  top->SetAlpha(-2.0f);
  EXPECT_FLOAT_EQ(top->GetAlpha(), 0.0f);
}

}  // namespace
