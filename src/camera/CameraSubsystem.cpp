#include "camera/CameraSubsystem.h"

#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterCameraSubsystem() {
  engine::TypeRegistry::Add(CameraZoom::StaticType());
  engine::TypeRegistry::Add(CameraManager::StaticType());
  engine::TypeRegistry::Add(CameraMoveXY::StaticType());
  engine::TypeRegistry::Add(CameraBounceHelper::StaticType());
  engine::TypeRegistry::Add(SightManager::StaticType());
  engine::TypeRegistry::Add(SceneManager::StaticType());
  engine::TypeRegistry::Add(ZoomCurveDefine::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterCameraZoom);
  bindings.Add(RegisterCameraManager);
  bindings.Add(RegisterCameraMoveXY);
  bindings.Add(RegisterCameraBounceHelper);
  bindings.Add(RegisterSightManager);
  bindings.Add(RegisterSceneManager);
  bindings.Add(RegisterZoomCurveDefine);
}

}  // namespace orvessa
