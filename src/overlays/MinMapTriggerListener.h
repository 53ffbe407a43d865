#pragma once

#include <array>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// The minimap's input component, on the minimap's interface rectangle. The minimap camera
// (`dummyCamera`, the rig's CameraManager::MiniMapCamera unless set) sees the whole map; the
// projection set-up fits the map's picture through that camera into this rectangle, less
// `space` on each side, so that world points and points on the rectangle convert both ways.
// Taps and drags on the rectangle reach the scripts as the map coordinates under the finger
// ("CS.MiniMap.Dragging"), held to the home map block. The projection is set up by the first
// World2UIPos or tap, and again only on ResetCameraProp or RefreshPointToGroup.
//
// Without a camera the projection keeps its defaults (centre 0, scale 1, offset 0) and a world
// point's screen point is its (x, z) seen from straight above (and back). A set-up whose map
// picture or rectangle has no area to fit leaves the projection as it was (the defaults at
// first) with a warning, so no conversion divides by zero.
class MinMapTriggerListener : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(MinMapTriggerListener)

 public:
  // The marker shown where the user tapped or dragged; the first child's rectangle when unset.
  engine::Ref<engine::ui::RectTransform> targetRect;
  // The world point the toolkit last placed a marker for; the projections do not read it.
  engine::Vector3 viewPos;
  // The margin kept free on each side of the rectangle, in its own units.
  engine::Vector2 space{10.0f, 10.0f};
  engine::Ref<engine::Camera> dummyCamera;
  // The projection: the centre of the map's picture on the camera's screen, the factors from
  // screen pixels to interface world units (with the canvas scale) and to the rectangle's own
  // units (without it), and the shift from that centre to the rectangle's position.
  engine::Vector3 fullCenter;
  engine::Vector2 fullScale{1.0f, 1.0f};
  engine::Vector3 fullOffset;
  engine::Vector3 fullScaleNoCanvas{1.0f, 1.0f, 1.0f};
  // The box of the map's four corners on the camera's screen (x, y in pixels, z their depth).
  engine::Bounds fullBounds;
  // The map's corners (0, 0, 0), (W, 0, 0), (W, 0, H), (0, 0, H): their screen points, after the
  // set-up their places on the rectangle (interface world space).
  std::array<engine::Vector3, 4> box{};
  bool cameraInited = false;
  // Also silences the set-up's log lines.
  bool updateEveryFrame = false;

  // Pointer click, begin drag, drag and end drag each report the point under the finger.
  unsigned HandledPointerEvents() const override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

  // The interface position of a world point on the minimap, after a first set-up:
  // WorldToMinMapPos with `scaleByCanvas`, else WorldToMinMapPosNoCanvas.
  engine::Vector3 World2UIPos(const engine::Vector3& worldPos, bool scaleByCanvas);
  // Sets the projection up again.
  void ResetCameraProp();
  void RefreshPointToGroup();
  void SwitchUpdateEveryFrame();

  // A point on the rectangle (interface world space) to the world point the camera sees there,
  // at the depth CalcauteZ gives for its screen height.
  engine::Vector3 MinMapToWorldPos(const engine::Vector3& uiPos) const;
  // A world point, folded into the home block, to its place on the rectangle in interface world
  // space (canvas scale included) or in the rectangle's own units.
  engine::Vector3 WorldToMinMapPos(const engine::Vector3& worldPos) const;
  engine::Vector3 WorldToMinMapPosNoCanvas(const engine::Vector3& worldPos) const;
  // The depth at screen height `y`: linear from the near to the far edge of the map's picture
  // (`fullBounds`), held to those edges; the near depth when the picture has no height.
  float CalcauteZ(float y) const;
  // Folds a world position into the home map block, per axis with Dock2MapValue.
  static engine::Vector3 WorldPos2MapPos(const engine::Vector3& worldPos);
  // v at or past maxV (the blocks' extent): v + tileV - maxV; 0 <= v < maxV: v mod tileV (one
  // block's extent); a negative v stays.
  static float Dock2MapValue(float v, float tileV, float maxV);

 protected:
  void OnWake() override;

 private:
  void InitCamreaProp(bool forceUpdate);
  void LogSetUp(float canvasScaleFactor, const engine::Vector2& pictureSize) const;
  void SetTargetPos(const engine::ui::PointerEventData& data);
  // The camera's screen point of a world point, and the world point at a screen point and
  // depth; from straight above without a camera.
  engine::Vector3 ScreenPointOf(const engine::Vector3& worldPos) const;
  engine::Vector3 WorldPointAt(const engine::Vector3& screenPoint) const;
  engine::Vector3 ToMinMap(const engine::Vector3& worldPos, float scaleX, float scaleY) const;
};

}  // namespace orvessa
