#include "camera/CameraSubsystem.h"

#include "camera/CameraZoom.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterCameraSubsystem() {
  engine::TypeRegistry::Add(CameraZoom::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterCameraZoom);
}

}  // namespace orvessa
