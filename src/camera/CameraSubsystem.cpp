#include "camera/CameraSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterCameraSubsystem() {
  [[maybe_unused]] ScriptBindingList& bindings = ScriptBindingList::Shared();
}

}  // namespace orvessa
