#include "camera/CameraManager.h"
#include "camera/CameraSubsystem.h"
#include "core/helper/ConfigKeys.h"

namespace orvessa {

// The camera rig's dynamic window camera.
void RegisterCameraConfigKeys() {
  ConfigRegistrar("camera").Game("DynmaicUICamera",
                                 config_keys::OnBool(&CameraManager::SetDynmaicUICamera));
}

}  // namespace orvessa
