/*
 * Moves positions between world, screen and canvas spaces and places interface elements, effects
 * and markers with the results. Many conversions meet at a screen point: a position is projected
 * through the camera that shows it, then cast back onto a canvas rectangle through a camera for
 * that canvas. The helpers at the top turn a script's value into a rectangle, a canvas and its
 * camera, and the members return early, often with a log line, when one of these is missing. No
 * state is kept here between calls: results are returned or written into transforms, the sync
 * component's target, the minimap's viewPos or the multi-point image.
 */
#include "ui/toolkit/KEGUIToolsPositions.h"

// The positions family of the toolkit: positions between world, screen and canvas spaces, the
// placement of markers and arrows over world objects and other controls, copied placement and
// the minimap.

#include <cmath>
#include <optional>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/KEGUIToolsCamera.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "overlays/MinMapTriggerListener.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UIDummyComp.h"
#include "ui/components/UIImageMultiPoints.h"
#include "ui/components/UILayoutOffset.h"
#include "ui/components/UISyncPostionComp.h"
#include "ui/layers/EngineLayerDef.h"
#include "ui/toolkit/KEGUIToolsKinds.h"
#include "ui/toolkit/KEGUIToolsNumbers.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "world/World.h"

namespace orvessa {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::RectTransform;

// Half the box that SetIndexIconPos puts its indicator on, and the slope of its corners
// (356 / 903 in single precision).
constexpr float kIconBoxHalfWidth = 903.0f;
constexpr float kIconBoxHalfHeight = 356.0f;
// Must change together with the two half sizes: SetIndexIconPos picks a side of the box by this
// slope but computes the point from the half sizes. With a half height of 300 and this slope, a
// direction of slope 0.39 would give y = 0.39 * 903 = 352, above the box's top.
constexpr float kIconBoxSlope = 0.39424142f;
// How far below the arrow a tutorial effect sits, in local units.
constexpr float kEffectDrop = 87.0f;
// How far short of the control an arrow on a camera canvas stands.
constexpr float kArrowDistance = 90.0f;

// The rectangle behind a script's value (itself, or the one on the object of a transform,
// scene object or script component).
RectTransform* RectOf(engine::Object* object) {
  return KEGUIToolsObjects::GetComponentByObj<RectTransform>(object);
}

// The canvas on the element's object or above it; none outside every canvas.
Canvas* CanvasOf(const engine::Component& element) {
  return Canvas::FindCanvasOf(element);
}

// The rectangle a canvas lays out (on the canvas's object); none when it has none.
RectTransform* CanvasRect(const Canvas& canvas) {
  // The canvas's object is dereferenced without a test, so the canvas must be alive. The members
  // that take a Canvas* straight from a script therefore check IsAlive before they call this.
  return canvas.GetSceneObject()->GetComponent<RectTransform>();
}

// A screen point in a rectangle's local space through `camera`; zero when the ray misses.
Vector2 ToLocal(const RectTransform& rect, const Vector2& screen, const engine::Camera* camera) {
  // A miss is not told apart from a hit on the rectangle's local origin; callers that add an
  // offset then place the element at the offset alone.
  return rect.ScreenPointToLocalPoint(screen, camera).value_or(Vector2::Zero());
}

// A screen point on a rectangle's plane through `camera`; zero when the ray misses.
Vector3 ToWorld(const RectTransform& rect, const Vector2& screen, const engine::Camera* camera) {
  return rect.ScreenPointToWorldPoint(screen, camera).value_or(Vector3::Zero());
}

Vector2 ScreenOf(const engine::Camera* camera, const Vector3& world) {
  // The camera may be null here: that is what an overlay canvas hands on, whose world positions
  // are already pixels. Members that need a real view of the world test their camera before
  // calling.
  return RectTransform::WorldToScreenPoint(camera, world);
}

// An element's canvas and that canvas's rectangle; none, after the warning line naming the
// member, when the element has no canvas above it or the canvas no rectangle.
struct CanvasView {
  // Both pointers are set in a view that CanvasViewOf returns, so its callers use them untested.
  // They are borrowed and meant for the duration of one call. camera() dereferences the canvas, so
  // it must not be called on a default-made view, and its result is still null for an overlay
  // canvas.
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  engine::Camera* camera() const { return canvas->GetWorldCamera(); }
};

std::optional<CanvasView> CanvasViewOf(const engine::Component& element, const char* member,
                                       const char* param) {
  Canvas* canvas = CanvasOf(element);
  // A missing canvas also ends up as a null rectangle, so the one test below covers both failures
  // with the same warning.
  RectTransform* rect = canvas ? CanvasRect(*canvas) : nullptr;
  if (!rect) {
    engine::Debug::LogWarning(Format("{0} failed, no canvas above {1}: {2}", member, param,
                                     KEGUITools::GetHierarchy(element.GetSceneObject())));
    return std::nullopt;
  }
  return CanvasView{canvas, rect};
}

// A rectangle argument that the member needs; none, after a warning line, when it is missing.
RectTransform* RequiredRect(engine::Object* object, const char* member, const char* param) {
  // For members where a missing rectangle deserves the standard warning. Those that stay silent or
  // write their own line call RectOf instead.
  RectTransform* rect = RectOf(object);
  if (!rect) {
    engine::Debug::LogWarning(Format("{0} failed, {1} is no RectTransform.", member, param));
  }
  return rect;
}

// The direction on the map plane from one grid point to another (grid y is world z),
// normalised; zero for equal points.
Vector3 MapDirection(const Vector2& from, const Vector2& to) {
  // From (10, 10) to (13, 14) the difference is (3, 0, 4), which gives (0.6, 0, 0.8).
  return Vector3(to.x - from.x, 0.0f, to.y - from.y).Normalized();
}

// Turns the transform so that its up axis points along `direction` (nothing for zero).
void SetUp(engine::Transform& transform, const Vector3& direction) {
  const Vector3 up = direction.Normalized();
  // Zero has no direction to turn to. It happens in AttachTransform when the control falls on the
  // canvas's local origin; the arrow then keeps the rotation it had.
  if (up.Equals(Vector3::Zero())) return;
  transform.SetUp(up);
}

}  // namespace

// Projects the element to the screen and casts it back through the same canvas camera, so the
// answer lies on the canvas's plane even if the element stands in front of it or behind it.
// Neither empty answer is logged, and both can also be real positions, so the value alone does not
// prove a failure.
Vector2 KEGUIToolsPositions::GetCtrlPosInCanvas(engine::Object* rectTrans) {
  const RectTransform* rect = RectOf(rectTrans);
  if (!rect) return {-1.0f, -1.0f};
  const Canvas* canvas = CanvasOf(*rect);
  const RectTransform* canvasRect = canvas ? CanvasRect(*canvas) : nullptr;
  if (!canvasRect) return Vector2::Zero();
  const engine::Camera* camera = canvas->GetWorldCamera();
  return ToLocal(*canvasRect, ScreenOf(camera, rect->GetTransform()->Position()), camera);
}

Vector3 KEGUIToolsPositions::GetWorldSpacePos(engine::Object* rectTrans, engine::Camera* camera) {
  const RectTransform* rect = RequiredRect(rectTrans, "GetWorldSpacePos", "param 1#");
  if (!rect) return Vector3::Zero();
  const std::optional<CanvasView> view = CanvasViewOf(*rect, "GetWorldSpacePos", "param 1#");
  if (!view) return Vector3::Zero();
  // A destroyed camera counts as not given, so a script that still holds one gets the main
  // camera's view. The element itself is projected below through its own canvas's camera; this one
  // serves only for the way back.
  const engine::Camera* through = toolkit_detail::IsAlive(camera) ? camera : CameraManager::main();
  const Vector2 screen = ScreenOf(view->camera(), rect->GetTransform()->Position());
  return ToWorld(*view->rect, screen, through);
}

// The reverse pairing of GetWorldSpacePos: out through the main camera, back through the canvas's
// own. The result is a world position on the canvas's plane, fit for a transform's world position;
// WorldPosToCanvasPos gives the local counterpart.
Vector3 KEGUIToolsPositions::GetUIPosByWorldPos(engine::Object* rectTrans,
                                                const Vector3& worldPos) {
  const RectTransform* rect = RequiredRect(rectTrans, "GetUIPosByWorldPos", "param 1#");
  if (!rect) return Vector3::Zero();
  const std::optional<CanvasView> view = CanvasViewOf(*rect, "GetUIPosByWorldPos", "param 1#");
  if (!view) return Vector3::Zero();
  const engine::Camera* mainCamera = CameraManager::main();
  // Tested before projecting, because ScreenOf reads a null camera as the overlay case and would
  // not project the world point through any view.
  if (!mainCamera) {
    engine::Debug::LogWarning("GetUIPosByWorldPos failed, there is no main camera.");
    return Vector3::Zero();
  }
  return ToWorld(*view->rect, ScreenOf(mainCamera, worldPos), view->camera());
}

// Takes the canvas itself and does not search upwards, so the rectangle must be on the canvas's
// own object. The result is in that rectangle's local space, not a world position.
Vector2 KEGUIToolsPositions::WorldPosToCanvasPos(Canvas* canvas, const Vector3& worldPos) {
  const RectTransform* rect = toolkit_detail::IsAlive(canvas) ? CanvasRect(*canvas) : nullptr;
  if (!rect) {
    engine::Debug::LogWarning(
        "WorldPosToCanvasPos failed, param 1# is no canvas with a rectangle.");
    return Vector2::Zero();
  }
  const engine::Camera* mainCamera = CameraManager::main();
  if (!mainCamera) {
    engine::Debug::LogWarning("WorldPosToCanvasPos failed, there is no main camera.");
    return Vector2::Zero();
  }
  return ToLocal(*rect, ScreenOf(mainCamera, worldPos), canvas->GetWorldCamera());
}

Vector2 KEGUIToolsPositions::ScreenPosToCanvasPos(Canvas* canvas, const Vector3& screenPos) {
  const RectTransform* rect = toolkit_detail::IsAlive(canvas) ? CanvasRect(*canvas) : nullptr;
  if (!rect) {
    engine::Debug::LogWarning(
        "ScreenPosToCanvasPos failed, param 1# is no canvas with a rectangle.");
    return Vector2::Zero();
  }
  // The z of the screen point is dropped. No main camera is involved, as the point is already on
  // the screen.
  return ToLocal(*rect, Vector2(screenPos.x, screenPos.y), canvas->GetWorldCamera());
}

void KEGUIToolsPositions::SetScreenPos(engine::Object* rectTrans, const Vector2& pos) {
  RectTransform* rect = RectOf(rectTrans);
  if (!rect) return;
  // The point is stored as it comes, without any conversion from the screen;
  // SetAnchoredPosByScreenPos is the member that converts. Pointing the up axis at world down then
  // leaves the element upside down.
  rect->SetAnchoredPosition(pos);
  rect->GetTransform()->SetUp(Vector3::Down());
}

void KEGUIToolsPositions::SetAnchoredPosByScreenPos(engine::Object* object,
                                                    const Vector2& screenPos,
                                                    const Vector2& offset) {
  RectTransform* rect = RectOf(object);
  if (!rect) {
    KEGUITools::LuaLog("SetAnchoredPosition failed. not found RectTransform.");
    return;
  }
  const Canvas* canvas = CanvasOf(*rect);
  const RectTransform* canvasRect = canvas ? CanvasRect(*canvas) : nullptr;
  const engine::Camera* camera = canvas ? canvas->GetWorldCamera() : nullptr;
  // An overlay canvas has no camera, so its elements stop here without a log line and keep their
  // place, as do elements outside every canvas.
  if (!canvasRect || !camera) return;
  // The offset is added after the conversion and so counts in the canvas's local units, not in
  // pixels: a local point (100, 50) with offset (0, 20) gives (100, 70).
  rect->SetAnchoredPosition(ToLocal(*canvasRect, screenPos, camera) + offset);
}

void KEGUIToolsPositions::SetAnchoredPosByWorldPos(engine::Object* arrow, const Vector3& worldPos,
                                                   const Vector2& offset) {
  RectTransform* rect = RequiredRect(arrow, "SetAnchoredPosByWorldPos", "param 1#");
  if (!rect) return;
  // Looks at the direct parent alone, unlike the members that search upwards with CanvasOf. The
  // final position is computed in the parent's rectangle, so canvas, camera and rectangle must all
  // be found there.
  const engine::Transform* parent = rect->GetTransform()->GetParent();
  const engine::SceneObject* parentObject = parent ? parent->GetSceneObject() : nullptr;
  const Canvas* canvas = parentObject ? parentObject->GetComponent<Canvas>() : nullptr;
  const RectTransform* parentRect =
      parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
  const engine::Camera* uiCamera = canvas ? canvas->GetWorldCamera() : nullptr;
  if (!parentRect || !uiCamera) {
    engine::Debug::LogWarning(
        Format("SetAnchoredPosByWorldPos failed, the parent of {0}carries no canvas with a camera.",
               KEGUITools::GetHierarchy(rect->GetSceneObject())));
    return;
  }
  // The rig's current camera is a fallback for when no main camera is found, so the order of the
  // two lookups decides which view the element follows.
  const engine::Camera* worldCamera = engine::Camera::Main();
  if (!worldCamera) worldCamera = CameraManager::GetCurrentActiveCamera();
  if (!worldCamera) {
    engine::Debug::LogWarning("Not found MainCamera Tag!\n");
    return;
  }
  // Viewport coordinates are fractions of a camera's view, so a point at (0.25, 0.5) of the world
  // camera's view lands at (0.25, 0.5) of the interface camera's, whatever their projections. The
  // screen point is then taken through the interface camera, the same one ToLocal casts through;
  // mixing the two cameras there would shift the element.
  const Vector3 viewport = worldCamera->WorldToViewportPoint(worldPos);
  const Vector3 onInterface = uiCamera->ViewportToWorldPoint(viewport);
  const Vector2 screen = ScreenOf(uiCamera, onInterface);
  rect->SetAnchoredPosition(ToLocal(*parentRect, screen, uiCamera) + offset);
}

void KEGUIToolsPositions::AttachTransform(engine::Object* arrow, engine::Object* control) {
  // Both arguments are resolved before the test, so a call with two bad ones writes a warning for
  // each. The same goes for the two canvases below.
  RectTransform* arrowRect = RequiredRect(arrow, "AttachTransform", "param 1#");
  const RectTransform* controlRect = RequiredRect(control, "AttachTransform", "param 2#");
  if (!arrowRect || !controlRect) return;
  const std::optional<CanvasView> a = CanvasViewOf(*arrowRect, "AttachTransform", "param 1#");
  const std::optional<CanvasView> k = CanvasViewOf(*controlRect, "AttachTransform", "param 2#");
  if (!a || !k) return;
  const Vector2 screen = ScreenOf(k->camera(), controlRect->GetTransform()->Position()) +
                         controlRect->GetRect().Center();
  const Vector2 p = ToLocal(*a->rect, screen, a->camera());
  Vector2 position;
  Vector2 direction;
  if (a->canvas->GetRenderMode() == engine::ui::RenderMode::ScreenSpaceOverlay) {
    // On an overlay canvas the control's place is carried over as a fraction of its canvas's
    // pixels, then measured from the centre of the arrow's canvas. With an arrow canvas of 1920 x
    // 1080, control pixels of 960 x 540 and a screen point (720, 135), the fractions are 0.75 and
    // 0.25 and the position is (480, -270).
    const Vector2 aSize = a->rect->GetRectSize();
    const engine::Rect kPixels = k->canvas->GetPixelRect();
    // Both sizes are divisors below; a canvas without pixels would give infinite or NaN positions.
    if (kPixels.width <= 0.0f || kPixels.height <= 0.0f) {
      engine::Debug::LogWarning("AttachTransform failed, the control's canvas has no pixels.");
      return;
    }
    position = {aSize.x * (screen.x / kPixels.width) - aSize.x * 0.5f,
                aSize.y * (screen.y / kPixels.height) - aSize.y * 0.5f};
    direction = position;
  } else {
    // The arrow stands short of the control's centre, on the line from the canvas centre.
    direction = p;
    // For p = (300, 400) the unit direction is (0.6, 0.8), so the arrow stands at (246, 328). A
    // control nearer to the origin than 90 puts the arrow on the origin's other side: (30, 40)
    // gives (-24, -32), still pointing at the control.
    position = p - p.Normalized() * kArrowDistance;
  }
  arrowRect->SetAnchoredPosition(position);
  SetUp(*arrowRect->GetTransform(), Vector3(direction.x, direction.y, 0.0f));
}

void KEGUIToolsPositions::AttachEffectTransform(engine::Object* arrow, engine::Object* effect) {
  const RectTransform* arrowRect = RequiredRect(arrow, "AttachEffectTransform", "param 1#");
  engine::Transform* effectTrans = KEGUIToolsObjects::GetObjTransform(effect);
  if (!arrowRect) return;
  if (!effectTrans) {
    engine::Debug::LogWarning("AttachEffectTransform failed, param 2# is null.");
    return;
  }
  const engine::Camera* effectCamera =
      KEGUIToolsCamera::FindCameraForLayer(static_cast<int>(EngineLayerDef::GUIDEEFFECT));
  if (!effectCamera) {
    engine::Debug::LogWarning("AttachEffectTransform failed, no camera renders the guide effects.");
    return;
  }
  const std::optional<CanvasView> a = CanvasViewOf(*arrowRect, "AttachEffectTransform", "param 1#");
  if (!a) return;
  const Vector3 c = effectCamera->GetTransform()->LocalPosition();
  // The world position must be set before the local one is read: e is then the arrow's place in
  // the space of the effect's parent. Read earlier, e would be the effect's old place and the drop
  // would start from there.
  effectTrans->SetPosition(arrowRect->GetTransform()->Position());
  const Vector3 e = effectTrans->LocalPosition();
  Vector3 offset(0.0f, kEffectDrop, 0.0f);
  if (a->canvas->GetRenderMode() == engine::ui::RenderMode::ScreenSpaceOverlay) {
    const engine::Rect r = a->rect->GetRect();
    const engine::Rect pixels = a->canvas->GetPixelRect();
    const Vector3 l = a->canvas->GetTransform()->LocalPosition();
    // Corrects for the canvas's own position, the difference between its rectangle and its pixels,
    // and the effect camera's position. With l = (480, 270), a 1920 x 1080 rectangle, 960 x 540
    // pixels and c = (10, 0), the offset is (480 - 480 - 10, 270 - 270 - 0 + 87) = (-10, 87).
    offset = {l.x + (r.width - pixels.width) * -0.5f - c.x,
              l.y + (r.height - pixels.height) * -0.5f - c.y + kEffectDrop, 0.0f};
  }
  // The offset is subtracted, so its positive y moves the effect down, and its zero z leaves the
  // depth alone: e = (100, 200, 0) with offset (-10, 87, 0) gives (110, 113, 0).
  effectTrans->SetLocalPosition(e - offset);
}

Vector3 KEGUIToolsPositions::GetDummyPos(engine::Object* object, const Vector3& defaultPos) {
  const auto* dummyComp = KEGUIToolsObjects::GetComponentByObj<UIDummyComp>(object);
  const RectTransform* dummy = dummyComp ? dummyComp->dummy.Get() : nullptr;
  // Covers a missing component as well as a component whose dummy is unset; neither is logged.
  if (!dummy) return defaultPos;
  const Vector3 position = dummy->GetTransform()->Position();
  const Canvas* canvas = CanvasOf(*dummy);
  // Only the canvas's position is taken off, not its rotation or scale, so the result stays in
  // world units and is not a canvas-local position like that of GetCtrlPosInCanvas.
  return canvas ? position - canvas->GetTransform()->Position() : position;
}

void KEGUIToolsPositions::SyncPosition(engine::Object* obdst, engine::Object* obsrc,
                                       engine::Object* offsetter) {
  engine::Transform* destination = KEGUIToolsObjects::GetObjTransform(obdst);
  const engine::Transform* source = KEGUIToolsObjects::GetObjTransform(obsrc);
  if (!destination) {
    engine::Debug::LogWarning("Not is Transform in param 2#");
    return;
  }
  if (!source) {
    engine::Debug::LogWarning("Not found Transform in param 1#");
    return;
  }
  // The offsetter is optional: null, or an object without the component, copies the position
  // unchanged and logs nothing. A source at (10, 5, 0) with an offset of (2, 0, 0) gives (8, 5,
  // 0).
  const auto* offset = KEGUIToolsObjects::GetComponentByObj<UILayoutOffset>(offsetter);
  const Vector3 position = source->Position();
  destination->SetPosition(offset ? position - offset->GetOffsetPos() : position);
}

void KEGUIToolsPositions::SyncRectTransform(engine::Object* obdst, engine::Object* obsrc) {
  const engine::Transform* destination = KEGUIToolsObjects::GetObjTransform(obdst);
  const engine::Transform* source = KEGUIToolsObjects::GetObjTransform(obsrc);
  if (!destination) {
    engine::Debug::LogWarning("Not is Transform in param 2#");
    return;
  }
  if (!source) {
    engine::Debug::LogWarning("Not found Transform in param 1#");
    return;
  }
  // Unlike in SyncPosition, a transform is not enough here: both objects must carry a rectangle,
  // and nothing is written until both are found, so a failed call leaves the destination
  // untouched.
  const auto* sourceRect = source->GetSceneObject()->GetComponent<RectTransform>();
  auto* destinationRect = destination->GetSceneObject()->GetComponent<RectTransform>();
  if (!sourceRect) {
    Log::Warning("Not is RectTransform in param 2# {0}", source->GetSceneObject()->GetName());
    return;
  }
  if (!destinationRect) {
    Log::Warning("Not found RectTransform in param 1# {0}, {1}",
                 destination->GetSceneObject()->GetName(),
                 KEGUITools::GetHierarchy(destination->GetSceneObject()));
    return;
  }
  // These values are relative to each element's own parent and are copied as they are, so under
  // different parents the two can still end up in different places. The size is not copied.
  destinationRect->SetAnchoredPosition3D(sourceRect->GetAnchoredPosition3D());
  engine::Transform& to = *destinationRect->GetTransform();
  to.SetLocalScale(source->LocalScale());
  to.SetLocalRotation(source->LocalRotation());
}

void KEGUIToolsPositions::SyncViewportPosition(engine::Object* obdst, engine::Object* obsrc) {
  engine::Transform* destination = KEGUIToolsObjects::GetObjTransform(obdst);
  if (!destination || !toolkit_detail::IsAlive(obsrc)) {
    engine::Debug::LogWarning("Not is Transform in param 2#");
    return;
  }
  const engine::Camera* baseCamera = nullptr;
  // The loop does not stop at a match, so with several cameras of this tag the last one in the
  // list is used.
  for (const engine::Camera* camera : engine::Camera::AllCameras()) {
    if (camera->GetSceneObject()->CompareTag("UIBaseCamera")) baseCamera = camera;
  }
  engine::Transform* target = nullptr;
  Vector3 position;
  auto* sourceObject = dynamic_cast<engine::SceneObject*>(obsrc);
  auto* sourceTransform = dynamic_cast<engine::Transform*>(obsrc);
  // Decides which way the source is read. A scene object always counts as a world object, even if
  // it carries a rectangle; a transform does so only when its object has none. To have a control
  // treated as one, pass its transform, rectangle or interface component rather than its scene
  // object.
  const bool plainTransform =
      sourceTransform && !sourceTransform->GetSceneObject()->GetComponent<RectTransform>();
  if (sourceObject || plainTransform) {
    // A world object: its point in the main camera's view, at the same place of the interface
    // base camera's view.
    target = sourceObject ? sourceObject->GetTransform() : sourceTransform;
    // Without a main camera the call ends before the destination or its sync target is touched.
    const engine::Camera* mainCamera = CameraManager::GetMainCamera();
    if (!mainCamera) {
      engine::Debug::LogWarning("SyncViewportPosition failed, there is no camera rig.");
      return;
    }
    const Vector3 viewport = mainCamera->WorldToViewportPoint(target->Position());
    // The viewport point carries the same view fractions from one camera to the other, as in
    // SetAnchoredPosByWorldPos. With no tagged base camera the destination goes to the world
    // origin.
    position = baseCamera ? baseCamera->ViewportToWorldPoint(viewport) : Vector3::Zero();
  } else if (sourceTransform || dynamic_cast<RectTransform*>(obsrc) ||
             toolkit_detail::IsInterfaceComponent(obsrc)) {
    // A control (rectangle or interface component): its own world position.
    target = static_cast<engine::Component*>(obsrc)->GetTransform();
    position = target->Position();
  } else {
    return;
  }
  destination->SetPosition(position);
  // The sync component is optional. Its target is replaced only after the position was set, so
  // every early return above keeps the old target.
  if (auto* sync = destination->GetSceneObject()->GetComponent<UISyncPostionComp>()) {
    sync->syncTarget = engine::Ref<engine::Transform>(target);
  }
}

void KEGUIToolsPositions::SetFaceTo2D(engine::Object* object, const Vector2& from,
                                      const Vector2& to) {
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) {
    KEGUITools::LuaLog("SetFaceTo2D failed, param 1# is null.");
    return;
  }
  // The downward axis flips the sign to suit a rotation about z: from (0, 0) to (1, 0) the map
  // direction is (1, 0, 0) and the angle is -90, which turns an upward-pointing icon to the right.
  const float angle =
      Vector3::SignedAngle(Vector3::Forward(), MapDirection(from, to), Vector3::Down());
  trans->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void KEGUIToolsPositions::SetIndexIconPos(engine::Object* object, const Vector2& from,
                                          const Vector2& to) {
  RectTransform* rect = RectOf(object);
  if (!rect) {
    KEGUITools::LuaLog("SetIndexIconPos failed, param 1# is null.");
    return;
  }
  const Vector3 d = MapDirection(from, to);
  // The ratio is unaffected by the normalising, so k is the plain grid slope. Its special values
  // need no branch of their own: infinity goes to the top or bottom side, NaN fails every
  // comparison and reaches the return.
  const float k = d.z / d.x;  // infinite for a direction along z, NaN for none
  float x = 0.0f;
  float y = 0.0f;
  if (-kIconBoxSlope < k && k < kIconBoxSlope) {
    // A flat direction leaves through the left or right side, and k keeps the sign right for y:
    // from (0, 0) to (4, 1), k = 0.25 gives (903, 225.75).
    x = d.x < 0.0f ? -kIconBoxHalfWidth : kIconBoxHalfWidth;
    y = k * x;
  } else if (k > kIconBoxSlope || k < -kIconBoxSlope) {
    // A steep direction leaves through the top or bottom: from (0, 0) to (1, 2), k = 2 gives (178,
    // 356). Straight along z the division by infinity makes x zero.
    y = d.z > 0.0f ? kIconBoxHalfHeight : -kIconBoxHalfHeight;
    x = y / k;
  } else {
    return;
  }
  rect->SetAnchoredPosition({x, y});
}

void KEGUIToolsPositions::SetUIPosByMiniMap(engine::Object* object, int coordX, int coordZ,
                                            engine::Object* mapOwner) {
  const RectTransform* rect = RectOf(object);
  auto* miniMap = KEGUIToolsObjects::GetComponentByObj<MinMapTriggerListener>(mapOwner);
  if (!rect || !miniMap) {
    KEGUITools::LuaWarning("Not found miniMap Or target!");
    return;
  }
  const Vector3 p = World::Coord2Pos(coordX, coordZ, 0);
  rect->GetTransform()->SetPosition(miniMap->World2UIPos(p, true));
  // Stores the world position, not the interface one, and does so last, so World2UIPos runs while
  // viewPos still holds its previous value.
  miniMap->viewPos = p;
}

void KEGUIToolsPositions::SetPosListToMiniMap(engine::Object* target, const lua::LuaTable& args,
                                              engine::Object* mapOwner) {
  auto* image = KEGUIToolsObjects::GetComponentByObj<UIImageMultiPoints>(target);
  auto* miniMap = KEGUIToolsObjects::GetComponentByObj<MinMapTriggerListener>(mapOwner);
  if (!image) {
    engine::Debug::LogWarning("Not found UIImageMultiPoints!\n");
    return;
  }
  // Returns before SetPoints, so the image keeps the points it had.
  if (args.IsEmpty()) {
    engine::Debug::LogWarning("Not found points in UIImageMultiPoints!\n");
    return;
  }
  if (!miniMap) {
    engine::Debug::LogWarning("SetPosListToMiniMap failed, param 3# has no MinMapTriggerListener.");
    return;
  }
  // Read once before the loop, since every point is made relative to this same position.
  const Vector3 b = image->GetTransform()->Position();
  std::vector<Vector2> points;
  args.ForEach([&](const lua::Value& /*key*/, const lua::Value& value) {
    // Entries that are not tables are skipped without a log line, so there can be fewer points
    // than entries.
    if (value.GetKind() != lua::Value::Kind::Table) return;
    const lua::LuaTable entry = value.AsTable();
    const lua::Value x = entry.Get(int64_t{1});
    const lua::Value z = entry.Get(int64_t{2});
    const auto coord = [](const lua::Value& v) {
      // A missing or non-numeric coordinate counts as 0 and the entry is still used: {12} is read
      // as (12, 0).
      return v.IsNumber() ? toolkit_detail::TruncToInt32(v.AsNumber()) : 0;
    };
    const Vector3 q = miniMap->World2UIPos(World::Coord2Pos(coord(x), coord(z), 0), false) - b;
    points.emplace_back(q.x, q.y);
  });
  // Replaces the points even if no entry qualified, in which case the image receives an empty
  // list.
  image->SetPoints(points);
}

}  // namespace orvessa
