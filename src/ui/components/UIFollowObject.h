#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace orvessa {

// An interface element placed, after each frame's updates, over a world point: the followed
// transform's position (a fixed point while there is none) plus `Offset`, projected by the world
// camera and un-projected by the interface camera. While the point is off screen the element's
// children are hidden (through their UIFollowRevisable when they carry one) and the element is
// parked two screen widths to the right. It can nudge the world camera once so that the point
// comes well into view, and in pulse mode it places itself once on screen and then switches
// itself off.
class UIFollowObject : public engine::Behaviour {
  ENGINE_COMPONENT(UIFollowObject)

 public:
  // The followed scene object; while it is set and alive `targetPoint` is ignored.
  engine::Ref<engine::Transform> target;
  // The followed world point while there is no target; (0, 0, 0) means no point.
  engine::Vector3 targetPoint;
  // The world camera that projects the point and the interface camera that places the element;
  // when missing at enable the default cameras are looked up.
  engine::Ref<engine::Camera> camera3D;
  engine::Ref<engine::Camera> cameraUI;
  // Hide and show the direct children when the point leaves or enters the screen.
  bool disableIfInvisible = true;
  // Place once on screen, then disable the component.
  bool pulse = false;
  // Move the world camera once so that the point lies inside the view's central box.
  bool adjustCarema = false;
  // Park the element at two screen widths to the right while its point is off screen; without
  // it the element stays at its projected place beyond the edge.
  bool useOutRangePos = true;

  // The world-space offset added to the followed point before projection.
  const engine::Vector3& Offset() const { return offset_; }
  void SetOffset(const engine::Vector3& offset) { offset_ = offset; }
  // Whether the point was on screen at the last placement; true before the first one.
  ORVESSA_PROPERTY bool IsVisibled() const { return isVisibled_; }
  // Stores both cameras; the follower places itself only while both are present.
  void SetCamera(engine::Camera* cam3D, engine::Camera* camUI);
  // The enable step and one placement now, enabled or not.
  void PulseUpdate();

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  void Prepare();
  void Place();
  void AdjustCamera();
  // The followed point without the offset; false when there is none.
  bool FollowedPoint(engine::Vector3& point) const;

  engine::Ref<engine::Transform> tr_;
  bool inited_ = false;
  bool isVisibled_ = true;
  bool hasAdjustCarema_ = false;
  engine::Vector3 offset_;
  engine::Vector3 outRangePos_;
  bool isZeroScale_ = false;
};

}  // namespace orvessa
