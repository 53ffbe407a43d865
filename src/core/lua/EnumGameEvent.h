#pragma once

#include <cstdint>

namespace orvessa {

// The events of the internal event bus (GameEventMgr). The raising and handling subsystems
// fix what each one carries: a typed argument object or an array read by position.
enum class EnumGameEvent : int32_t {
  MapTroopsFingerDown = 0,
  MapSelfBuidFingerDown = 1,
  MapTroopsStartDrag = 2,
  MapTroopsFingerUp = 3,
  MapPreviewPathCreateForGuide = 4,
  MapPreviewPathCreateForMainUIFormatin = 5,
  StartEmptyLandForMainFormation = 6,
  MapPreviewPathCreate = 7,
  MapPreviewMultiPathCreate = 8,
  MapPreviewPathRemove = 9,
  MapPreviewMultiPathRemove = 10,
  MapPreviewPathColor = 11,
  MapPreviewPathsCreate = 12,
  MapPreviewPathsRemove = 13,
  SetMultiSelectTroops = 14,
  ClearMultiSelectTroops = 15,
  MapCameraStartDrag = 16,
  MapCameraEndDrag = 17,
  MapCameraOnPinch = 18,
  MapTroopsCreate = 19,
  MapTroopsRemove = 20,
  SkillCreate = 21,
  SkillCreateDone = 22,
  SkillDestroy = 23,
};

}  // namespace orvessa
