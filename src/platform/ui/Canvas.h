#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of interface elements, or a nested canvas inside one. A root canvas
// decides how its tree reaches the screen:
//   - overlay: its rectangle covers the screen, (screen width, height) / scale factor in size,
//     centred on the screen in pixel space and scaled by the scale factor, so world space is
//     the screen's pixel space;
//   - camera: the same rectangle placed `plane distance` in front of the world camera, turned
//     with it and scaled to fill its view there (without a camera it is laid out as an overlay);
//   - world: left where it is.
// A nested canvas takes the render mode, world camera and scale factor of its root; its sort
// order is its own when it overrides sorting, else that of the canvas above it.
// The layout is applied when the canvas is enabled, in its late tick and by
// ForceUpdateCanvases; the layout groups and size fitters of its tree are rebuilt with it. A canvas
// scaler on the object sets the scale factor first. Switching a canvas on or off tells its object
// and every object below it through the message "OnCanvasHierarchyChanged" (no receiver needed), as
// does moving it to another parent. Scene fields: "renderMode" (0, 1, 2), "worldCamera" (a
// reference), "planeDistance", "sortingOrder", "overrideSorting", "scaleFactor",
// "referencePixelsPerUnit".
class Canvas : public Behaviour {
  ENGINE_COMPONENT(Canvas)

 public:
  RenderMode GetRenderMode() const;
  // A mode outside the three is refused with a log line.
  void SetRenderMode(RenderMode mode);
  // None in overlay mode (no camera draws it) and when no camera is set.
  Camera* GetWorldCamera() const;
  void SetWorldCamera(Camera* camera);
  float GetPlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }

  int GetSortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool GetOverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrideSorting) { overrideSorting_ = overrideSorting; }

  float GetScaleFactor() const;
  // A factor of 0 or less (or not a number) is refused with a log line.
  void SetScaleFactor(float factor);
  float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float pixelsPerUnit) { referencePixelsPerUnit_ = pixelsPerUnit; }

  // No enabled canvas above this one.
  bool IsRootCanvas() const;
  // The topmost enabled canvas of this one's tree (this one when it is the root).
  Canvas* GetRootCanvas() const;
  // The pixel area it draws into: the world camera's in camera and world mode when there is
  // one, else the screen.
  Rect GetPixelRect() const;
  // The camera screen points go through for its elements: the world camera, none for an
  // overlay (pixel space is world space there).
  Camera* GetEventCamera() const;

  // Applies the scaler (if any), the layout of this canvas's root and the layout rebuild of
  // its tree now.
  void UpdateLayout();
  // UpdateLayout on every enabled root canvas.
  static void ForceUpdateCanvases();
  // The nearest enabled canvas on the component's object or above it; none without one.
  static Canvas* FindCanvasOf(const Component& component);
  // The enabled canvases, in the order they were enabled.
  static std::vector<Canvas*> AllCanvases();
  // The same into `out` (cleared first), reusing its storage.
  static void AllCanvases(std::vector<Canvas*>& out);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateTick() override;
  void OnParentChanged() override;

 private:
  RenderMode GetOwnRenderMode() const { return renderMode_; }
  float GetOwnScaleFactor() const { return scaleFactor_; }
  Canvas* ParentCanvas() const;
  void ApplyLayout(RectTransform& rect);
  void NotifyHierarchy();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine::ui
