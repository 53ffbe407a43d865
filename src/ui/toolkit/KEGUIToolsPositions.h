#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace engine {
class Camera;
class Object;
namespace ui {
class Canvas;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// The static toolkit's positions family: conversions between world, screen and canvas positions,
// and placing interface elements over them. Its members are statics of the scripts' "KEGUITools"
// table, bound in KEGUIToolsPositions_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsPositions {
 public:
  KEGUIToolsPositions() = delete;

  // --- world, screen and canvas positions ---
  // The canvas of an element is the nearest enabled one on it or above it; its camera is none
  // for an overlay canvas, whose world space is the screen's pixel space. A conversion whose
  // ray misses the canvas's plane gives zero. An element without the canvas (or camera) a
  // member needs ends that member with a warning line and the stated empty answer.

  // The element's position in the canvas's local space: (-1, -1) for none, (0, 0) outside
  // every canvas.
  static engine::Vector2 GetCtrlPosInCanvas(engine::Object* rectTrans);
  // The element's screen point (through its canvas's camera) on its canvas's plane as seen
  // through `camera` (none: the main camera).
  static engine::Vector3 GetWorldSpacePos(engine::Object* rectTrans, engine::Camera* camera);
  // The world point's screen point (main camera) on the plane of the element's canvas.
  static engine::Vector3 GetUIPosByWorldPos(engine::Object* rectTrans,
                                            const engine::Vector3& worldPos);
  // The world point's (screen point's) place in the canvas's local space.
  static engine::Vector2 WorldPosToCanvasPos(engine::ui::Canvas* canvas,
                                             const engine::Vector3& worldPos);
  static engine::Vector2 ScreenPosToCanvasPos(engine::ui::Canvas* canvas,
                                              const engine::Vector3& screenPos);
  // Anchored position = the point, up direction = world down.
  static void SetScreenPos(engine::Object* rectTrans, const engine::Vector2& pos);
  // Anchored position = the screen point in the canvas's local space plus the offset; nothing
  // without a canvas camera. No rectangle: "SetAnchoredPosition failed. not found
  // RectTransform." to the scripts' log.
  static void SetAnchoredPosByScreenPos(engine::Object* object, const engine::Vector2& screenPos,
                                        const engine::Vector2& offset);
  // Places the element (whose parent carries the canvas) over the world point seen by the
  // camera tagged "MainCamera" (else the rig's current camera), plus the offset.
  static void SetAnchoredPosByWorldPos(engine::Object* arrow, const engine::Vector3& worldPos,
                                       const engine::Vector2& offset);
  // Points the arrow at the control, which may live on another canvas.
  static void AttachTransform(engine::Object* arrow, engine::Object* control);
  // Puts the effect 87 units below the arrow in its local space (with the overlay correction).
  static void AttachEffectTransform(engine::Object* arrow, engine::Object* effect);
  // The world position of the object's UIDummyComp dummy relative to the dummy's canvas; the
  // default without one.
  static engine::Vector3 GetDummyPos(engine::Object* object, const engine::Vector3& defaultPos);
  // The destination's world position = the source's, minus the offsetter's UILayoutOffset.
  static void SyncPosition(engine::Object* obdst, engine::Object* obsrc, engine::Object* offsetter);
  // Copies anchored position, local scale and local rotation between two rectangles.
  static void SyncRectTransform(engine::Object* obdst, engine::Object* obsrc);
  // Places the destination over a world object (through the main and the "UIBaseCamera"
  // cameras) or another element, and makes the source its UISyncPostionComp's target.
  static void SyncViewportPosition(engine::Object* obdst, engine::Object* obsrc);
  // Local rotation (0, 0, angle), the angle from the map's forward to the direction from `from`
  // to `to` (grid x as world x, grid y as world z) about the downward axis.
  static void SetFaceTo2D(engine::Object* object, const engine::Vector2& from,
                          const engine::Vector2& to);
  // Anchored position where the ray in the map direction from `from` to `to` leaves the box
  // 1806 x 712 around the parent's origin; nothing for equal points or a slope on a corner.
  static void SetIndexIconPos(engine::Object* object, const engine::Vector2& from,
                              const engine::Vector2& to);
  // The element over the minimap point of the coordinates (home block); the minimap shows it.
  static void SetUIPosByMiniMap(engine::Object* object, int coordX, int coordZ,
                                engine::Object* mapOwner);
  // The minimap points of the coordinate entries {x, y} of the table, relative to the image,
  // become the points of the object's UIImageMultiPoints.
  static void SetPosListToMiniMap(engine::Object* target, const lua::LuaTable& args,
                                  engine::Object* mapOwner);
};

}  // namespace orvessa
