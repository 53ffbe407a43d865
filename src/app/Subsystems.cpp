#include "app/Subsystems.h"

#include "battle/BattleSubsystem.h"
#include "camera/CameraSubsystem.h"
#include "core/CoreSubsystem.h"
#include "device/DeviceSubsystem.h"
#include "formations/FormationsSubsystem.h"
#include "marches/MarchesSubsystem.h"
#include "overlays/OverlaysSubsystem.h"
#include "resources/ResourcesSubsystem.h"
#include "sprites/SpritesSubsystem.h"
#include "ui/UiSubsystem.h"
#include "world/WorldSubsystem.h"

namespace orvessa::app {

void RegisterSubsystems() {
  RegisterCoreSubsystem();
  RegisterResourcesSubsystem();
  RegisterSpritesSubsystem();
  RegisterUiSubsystem();
  RegisterCameraSubsystem();
  RegisterWorldSubsystem();
  RegisterMarchesSubsystem();
  RegisterFormationsSubsystem();
  RegisterOverlaysSubsystem();
  RegisterBattleSubsystem();
  RegisterDeviceSubsystem();
}

}  // namespace orvessa::app
