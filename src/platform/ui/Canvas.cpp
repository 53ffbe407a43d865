/*
 * Lays out trees of interface elements and keeps the shared list of enabled canvases. Enabling a
 * canvas registers it and, if it is a root, lays it out at once; its late tick repeats the layout.
 * A nested canvas finds its root by walking up the parents at each query, so no cached root can go
 * stale when the tree or an enabled flag changes. A layout pass has a fixed order: scaler, root
 * rectangle, layout rebuild, then dirty graphics, each step using what the one before it set.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EnumCheck.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The enabled canvases, in the order they were enabled.
std::vector<Ref<Canvas>>& Enabled() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// Also drops references that have gone null, so entries of destroyed canvases leave the list at
// the next enable or disable of any canvas.
void Forget(const Canvas* canvas) {
  auto& canvases = Enabled();
  canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; }),
                 canvases.end());
}

// Walks the components in place: ray casts ask this for every graphic they test.
Canvas* EnabledCanvasOn(const SceneObject& object) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    auto* canvas = dynamic_cast<Canvas*>(object.ComponentAt(i));
    // A disabled canvas does not end the search, and the walks up the tree pass over it as if it
    // were absent.
    if (canvas && canvas->IsEnabled()) return canvas;
  }
  return nullptr;
}

}  // namespace

const TypeInfo& Canvas::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Canvas", &Behaviour::StaticType(), [] { return std::make_unique<Canvas>(); });
    // Render mode and scale factor are bound to the getters of the canvas's own values: the public
    // ones answer with the root's, which would be wrong for the field of a nested canvas.
    info.AddField(MakeProperty("renderMode", &Canvas::GetOwnRenderMode, &Canvas::SetRenderMode))
        .AddField(MakeField("worldCamera", &Canvas::worldCamera_))
        .AddField(MakeField("planeDistance", &Canvas::planeDistance_))
        .AddField(MakeField("sortingOrder", &Canvas::sortingOrder_))
        .AddField(MakeField("overrideSorting", &Canvas::overrideSorting_))
        .AddField(MakeProperty("scaleFactor", &Canvas::GetOwnScaleFactor, &Canvas::SetScaleFactor))
        .AddField(MakeField("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_));
    return info;
  }();
  return type;
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (!IsKnownValue(mode, RenderMode::WorldSpace, "Canvas", "render mode", GetName())) return;
  renderMode_ = mode;
}

RenderMode Canvas::GetRenderMode() const {
  return GetRootCanvas()->renderMode_;
}

Camera* Canvas::GetWorldCamera() const {
  return GetRootCanvas()->worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
}

int Canvas::GetSortingOrder() const {
  // The recursion stops at the first canvas that overrides sorting, or at the root. With order 5
  // and no override, under a parent that overrides with 3, the result is 3 and the 5 is ignored.
  if (overrideSorting_) return sortingOrder_;
  const Canvas* parent = ParentCanvas();
  return parent ? parent->GetSortingOrder() : sortingOrder_;
}

float Canvas::GetScaleFactor() const {
  return GetRootCanvas()->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // The negated comparison also catches NaN, which compares false with everything. The factor must
  // stay finite and above 0 because ApplyLayout divides by it.
  if (!(factor > 0.0f) || std::isinf(factor)) {
    Debug::LogWarning("Canvas: a scale factor must be above 0, not " + std::to_string(factor) +
                      " (on '" + GetName() + "')");
    return;
  }
  scaleFactor_ = factor;
}

bool Canvas::IsRootCanvas() const {
  return ParentCanvas() == nullptr;
}

Canvas* Canvas::GetRootCanvas() const {
  const Canvas* root = this;
  while (const Canvas* parent = root->ParentCanvas()) root = parent;
  return const_cast<Canvas*>(root);
}

Rect Canvas::GetPixelRect() const {
  const Canvas* root = GetRootCanvas();
  const Camera* camera = root->worldCamera_.Get();
  if (root->renderMode_ != RenderMode::ScreenSpaceOverlay && camera) return camera->PixelRect();
  return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Camera* Canvas::GetEventCamera() const {
  const Canvas* root = GetRootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera_.Get();
    case RenderMode::WorldSpace:
      // A world canvas without its own camera falls back to the main one, while camera mode above
      // gives null in that case.
      return root->worldCamera_ ? root->worldCamera_.Get() : Camera::Main();
  }
  return nullptr;
}

void Canvas::UpdateLayout() {
  Canvas* root = GetRootCanvas();
  SceneObject* object = root->GetSceneObject();
  if (!object) return;
  // The scaler must run before ApplyLayout, which reads the scale factor it sets.
  if (auto* scaler = object->GetComponent<CanvasScaler>()) scaler->Handle();
  RectTransform* rect = object->GetOrAddComponent<RectTransform>();
  root->ApplyLayout(*rect);
  // Needs the root's size from the line above, and comes before the graphics so that they rebuild
  // against the new rectangles.
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  for (Graphic* graphic : object->GetComponentsInChildren<Graphic>(true)) {
    if (graphic->IsDirty() && graphic->IsActiveAndEnabled()) graphic->Rebuild();
    graphic->ClearDirty();
  }
}

void Canvas::ApplyLayout(RectTransform& rect) {
  const Camera* camera = worldCamera_.Get();
  // Returns before anything is written, so a world canvas keeps the size and placement it was
  // given.
  if (renderMode_ == RenderMode::WorldSpace) return;
  const Rect pixels = GetPixelRect();
  const float factor = scaleFactor_;
  // With both anchors at the same point the size delta is the size itself, whatever the parent's
  // rectangle. A 1920 x 1080 area at factor 2 gives 960 x 540 units.
  rect.SetAnchorMin(Vector2::Zero());
  rect.SetAnchorMax(Vector2::Zero());
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({pixels.width / factor, pixels.height / factor});
  Transform* transform = rect.GetTransform();
  if (renderMode_ == RenderMode::ScreenSpaceCamera && camera) {
    const Transform* eye = camera->GetTransform();
    // Height of the camera's view in world units: fixed for an orthographic camera, growing with
    // the plane distance for a perspective one.
    const float viewHeight =
        camera->IsOrthographic()
            ? 2.0f * camera->OrthographicSize()
            : 2.0f * planeDistance_ * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // Makes the rectangle's height fill the view. With 1080 pixels, factor 2 and a view 10 high,
    // the rectangle is 540 units and the scale 20 / 1080, so 540 units span 10. A height of 0
    // would divide by zero, hence the 1.
    const float scale = pixels.height > 0.0f ? viewHeight * factor / pixels.height : 1.0f;
    transform->SetPositionAndRotation(eye->Position() + eye->Forward() * planeDistance_,
                                      eye->Rotation());
    transform->SetLocalScale({scale, scale, scale});
    return;
  }
  // Overlay, or camera mode without a camera. The pivot is the centre, so half the pixel size puts
  // the lower left corner at the origin, and scaling by the factor turns 960 units back into 1920
  // pixels.
  transform->SetPositionAndRotation({pixels.width * 0.5f, pixels.height * 0.5f, 0.0f},
                                    Quaternion::Identity());
  transform->SetLocalScale({factor, factor, factor});
}

void Canvas::ForceUpdateCanvases() {
  // Works on a copy of the list, so a canvas enabled or disabled during a layout cannot invalidate
  // the iteration.
  const std::vector<Canvas*> canvases = AllCanvases();
  for (Canvas* canvas : canvases) {
    if (canvas->IsRootCanvas()) canvas->UpdateLayout();
  }
}

Canvas* Canvas::FindCanvasOf(const Component& component) {
  // Starts at the component's own object, unlike ParentCanvas, which starts one level up so that a
  // canvas never finds itself.
  for (const Transform* node = component.GetTransform(); node; node = node->GetParent()) {
    if (Canvas* canvas = EnabledCanvasOn(*node->GetSceneObject())) return canvas;
  }
  return nullptr;
}

std::vector<Canvas*> Canvas::AllCanvases() {
  std::vector<Canvas*> all;
  AllCanvases(all);
  return all;
}

void Canvas::AllCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (const Ref<Canvas>& canvas : Enabled()) {
    if (canvas) out.push_back(canvas.Get());
  }
}

void Canvas::OnWake() {
  if (SceneObject* object = GetSceneObject()) object->GetOrAddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  // Removing first keeps each canvas in the list once and moves one that is enabled again to the
  // end.
  Forget(this);
  Enabled().emplace_back(this);
  if (IsRootCanvas()) UpdateLayout();
  // Sent after the layout, so receivers below a root find its rectangle and scale already set.
  NotifyHierarchy();
}

void Canvas::OnDisable() {
  Forget(this);
  NotifyHierarchy();
}

void Canvas::OnLateTick() {
  // Nested canvases skip this because the root's pass already covers the whole tree below it.
  if (IsRootCanvas()) UpdateLayout();
}

void Canvas::OnParentChanged() {
  NotifyHierarchy();
}

Canvas* Canvas::ParentCanvas() const {
  const Transform* transform = GetTransform();
  for (const Transform* node = transform ? transform->GetParent() : nullptr; node;
       node = node->GetParent()) {
    if (Canvas* canvas = EnabledCanvasOn(*node->GetSceneObject())) return canvas;
  }
  return nullptr;
}

void Canvas::NotifyHierarchy() {
  if (SceneObject* object = GetSceneObject()) {
    object->BroadcastMessage("OnCanvasHierarchyChanged", {}, false);
  }
}

}  // namespace engine::ui
