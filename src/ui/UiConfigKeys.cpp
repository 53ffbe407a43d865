#include "core/helper/ConfigKeys.h"
#include "ui/UiSubsystem.h"
#include "ui/window/LuaUIController.h"

namespace orvessa {

// The window controllers' invoke loop.
void RegisterUiConfigKeys() {
  ConfigRegistrar("ui").Show("EnableInvokLoop",
                             config_keys::ShowKey(&LuaUIController::EnableInvokLoop));
}

}  // namespace orvessa
