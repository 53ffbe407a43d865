#pragma once

#include <functional>
#include <memory>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace orvessa {

class CameraMoveXY;
class CameraZoom;

// The intro flight: flies the main camera once from a far point down to the playing position,
// with the pivot mover held off and the intro sound silent until it lands. Main thread only.
class CameraAnim : public engine::Behaviour {
  ENGINE_COMPONENT(CameraAnim)

 public:
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::SceneObject> startEffect;
  engine::Ref<CameraZoom> cameraZoom;
  engine::Ref<CameraMoveXY> cameraMove;
  engine::Ref<engine::Camera> cameraMain;
  engine::Vector3 CameraFarPoint{0.0f, 1147.0f, -892.0f};
  engine::Vector3 CameraPerfectPoint{0.0f, 10.0f, -144.0f};
  engine::tween::Ease CameraEase = engine::tween::Ease::InExpo;
  float CameraDeltaTime = 1.0f;
  bool playingCamera = false;

  // Starts the flight; endCall (may be empty) runs when it lands. Without a main camera: a
  // warning and nothing.
  void PlayCameraAnimation(std::function<void()> endCall);
  // Skips a running flight: the camera lands at once, the pivot mover stays off, the sound
  // silent and endCall is not called. Nothing when no flight runs.
  void CheckCameraAnimation();

 protected:
  void OnDestroy() override;

 private:
  void Land(const std::function<void()>& endCall);

  std::shared_ptr<engine::tween::Tween> _flight;
};

}  // namespace orvessa
