/*
 * Flies the main camera between two points with a tween and holds other scene parts back
 * meanwhile. PlayCameraAnimation mutes the sound, disables the mover and starts the tween, whose
 * completion calls Land to undo both and run the callback. CheckCameraAnimation ends the flight
 * early without going through Land. The playingCamera flag and _flight are set together at the
 * start and cleared together at either end.
 */
#include "camera/CameraAnim.h"

#include <memory>
#include <utility>

#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CameraAnim::StaticType() {
  // Built once, on the first call, and shared by later ones. The playingCamera flag is run-time
  // state and is left out of the field list.
  static const engine::TypeInfo type = [] {
    using A = CameraAnim;
    engine::TypeInfo info("CameraAnim", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<A>(); });
    info.AddField(engine::MakeField("source", &A::source))
        .AddField(engine::MakeField("startEffect", &A::startEffect))
        .AddField(engine::MakeField("cameraZoom", &A::cameraZoom))
        .AddField(engine::MakeField("cameraMove", &A::cameraMove))
        .AddField(engine::MakeField("cameraMain", &A::cameraMain))
        .AddField(engine::MakeField("CameraFarPoint", &A::CameraFarPoint))
        .AddField(engine::MakeField("CameraPerfectPoint", &A::CameraPerfectPoint))
        .AddField(MakeEnumField("CameraEase", &A::CameraEase, engine::tween::Ease::InOutFlash,
                                "ease type"))
        .AddField(engine::MakeField("CameraDeltaTime", &A::CameraDeltaTime));
    return info;
  }();
  return type;
}

void CameraAnim::PlayCameraAnimation(std::function<void()> endCall) {
  engine::Camera* camera = cameraMain.Get();
  // Tested before anything is changed, so a refused start leaves the sound and the mover as they
  // were.
  if (!camera) {
    engine::Debug::LogWarning("CameraAnim: no main camera to fly.");
    return;
  }
  if (engine::AudioSource* sound = source.Get()) sound->SetVolume(0.0f);
  if (CameraMoveXY* mover = cameraMove.Get()) mover->SetEnabled(false);
  engine::Transform* transform = camera->GetTransform();
  transform->SetPosition(CameraFarPoint);
  if (engine::SceneObject* effect = startEffect.Get()) effect->SetActive(true);
  playingCamera = true;
  // A flight started over a running one replaces it; the older one lands nowhere.
  if (_flight) _flight->Kill(false);
  // The tween's callbacks hold handles and test them on each use, because the transform or this
  // component may be destroyed while the tween still exists.
  engine::Ref<engine::Transform> moved(transform);
  engine::Ref<CameraAnim> self(this);
  _flight = engine::tween::Tweens::ToVector3(
      [moved] { return moved ? moved->Position() : engine::Vector3(); },
      [moved](engine::Vector3 p) {
        if (moved) moved->SetPosition(p);
      },
      CameraPerfectPoint, CameraDeltaTime);
  _flight->SetEase(CameraEase)
      .SetTarget(transform)
      .OnComplete([self, endCall = std::move(endCall)] {
        if (self) self->Land(endCall);
      });
}

void CameraAnim::Land(const std::function<void()>& endCall) {
  // State is cleared before endCall runs as the last step, so the callback sees no flight in
  // progress and may start another.
  _flight.reset();
  playingCamera = false;
  if (CameraMoveXY* mover = cameraMove.Get()) mover->SetEnabled(true);
  if (engine::AudioSource* sound = source.Get()) {
    sound->Play();
    engine::Ref<engine::AudioSource> faded(sound);
    // The volume rises to 1 from the 0 set at take-off. This tween is not kept in _flight, so
    // stopping the flight does not stop the fade.
    engine::tween::Tweens::To([faded] { return faded ? faded->Volume() : 0.0f; },
                              [faded](float v) {
                                if (faded) faded->SetVolume(v);
                              },
                              1.0f, 1.0f)
        ->SetTarget(sound);
  }
  if (endCall) endCall();
}

void CameraAnim::CheckCameraAnimation() {
  if (!playingCamera) return;
  if (_flight) _flight->Kill(false);
  _flight.reset();
  if (engine::Camera* camera = cameraMain.Get()) {
    camera->GetTransform()->SetPosition(CameraPerfectPoint);
  }
  playingCamera = false;
}

void CameraAnim::OnDestroy() {
  // Drops the flight with the component, so that it does not go on moving the camera.
  if (_flight) _flight->Kill(false);
  _flight.reset();
}

}  // namespace orvessa
