#include "camera/CameraSubsystem.h"

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterCameraSubsystem() {
  engine::TypeRegistry::Add(CameraManager::StaticType());
  engine::TypeRegistry::Add(CameraMoveXY::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterCameraManager);
  bindings.Add(RegisterCameraMoveXY);
}

}  // namespace orvessa
