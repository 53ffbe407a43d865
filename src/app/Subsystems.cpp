/*
 * Calls one registration function per subsystem in a fixed order, from core up to flow, and then
 * gives core its way into the flows. The order is kept by hand, so a new subsystem belongs after
 * those it builds on.
 */
#include "app/Subsystems.h"

#include <memory>

#include "battle/BattleSubsystem.h"
#include "camera/CameraSubsystem.h"
#include "core/CoreSubsystem.h"
#include "core/entry/FlowHook.h"
#include "device/DeviceSubsystem.h"
#include "flow/FlowSubsystem.h"
#include "flow/GameFlowHook.h"
#include "formations/FormationsSubsystem.h"
#include "marches/MarchesSubsystem.h"
#include "overlays/OverlaysSubsystem.h"
#include "resources/ResourcesSubsystem.h"
#include "sprites/SpritesSubsystem.h"
#include "ui/UiSubsystem.h"
#include "ui/components/UiComponentsSubsystem.h"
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
  RegisterUiComponentsSubsystem();
  RegisterDeviceSubsystem();
  // The flows on top of them all, and the hook through which core reaches them.
  RegisterFlowSubsystem();
  // The hook is handed over as a temporary unique_ptr, so this function keeps no pointer to it.
  FlowHook::Install(std::make_unique<GameFlowHook>());
}

}  // namespace orvessa::app
