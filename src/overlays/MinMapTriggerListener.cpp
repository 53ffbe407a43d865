#include "overlays/MinMapTriggerListener.h"

#include <memory>

#include "camera/CameraManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MinMapTriggerListener::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MinMapTriggerListener", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MinMapTriggerListener>(); });
    info.AddField(engine::MakeField("viewPos", &MinMapTriggerListener::viewPos))
        .AddField(engine::MakeField("fullCenter", &MinMapTriggerListener::fullCenter))
        .AddField(engine::MakeField("fullScale", &MinMapTriggerListener::fullScale))
        .AddField(engine::MakeField("fullScaleNoCanvas", &MinMapTriggerListener::fullScaleNoCanvas))
        .AddField(engine::MakeField("fullOffset", &MinMapTriggerListener::fullOffset))
        .AddField(engine::MakeField("_dummyCamera", &MinMapTriggerListener::_dummyCamera));
    return info;
  }();
  return type;
}

void MinMapTriggerListener::PrepareCamera() {
  engine::Camera* dummy = _dummyCamera.Get();
  const CameraManager* rig = CameraManager::Instance();
  const engine::Camera* miniMap = rig ? rig->MiniMapCamera() : nullptr;
  if (!dummy || !miniMap || miniMap == dummy) return;
  engine::Transform& to = *dummy->GetTransform();
  const engine::Transform& from = *miniMap->GetTransform();
  to.SetPosition(from.Position());
  to.SetRotation(from.Rotation());
  dummy->SetOrthographic(miniMap->IsOrthographic());
  dummy->SetOrthographicSize(miniMap->OrthographicSize());
  dummy->SetFieldOfView(miniMap->FieldOfView());
}

engine::Vector3 MinMapTriggerListener::World2UIPos(bool withCanvas,
                                                   const engine::Vector3& worldPos) {
  PrepareCamera();
  const engine::Camera* dummy = _dummyCamera.Get();
  engine::Vector3 screen =
      dummy ? dummy->WorldToScreenPoint(worldPos) : engine::Vector3(worldPos.x, worldPos.z, 0.0f);
  screen.z = 0.0f;
  const float scale = withCanvas ? fullScale : fullScaleNoCanvas;
  return fullCenter + (screen - fullCenter) * scale + fullOffset;
}

}  // namespace orvessa
