/*
 * Registers the static post-processing switches with the scripts: the flags go through
 * BindVariable and the functions are bound directly, so a script call to EnableBloom or SetAnti
 * passes the same noPP check as a native one.
 */
#include "core/CoreSubsystem.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterPPV2Manager(lua::LuaState& state) {
  // No class type is given to the binder, since PPV2Manager cannot be constructed.
  lua::ClassBinder<> binder(state, "PPV2Manager");
  script_values::BindVariable(binder, "needApply", PPV2Manager::needApply);
  script_values::BindVariable(binder, "enableAnti", PPV2Manager::enableAnti);
  script_values::BindVariable(binder, "enableBloom", PPV2Manager::enableBloom);
  script_values::BindVariable(binder, "noPP", PPV2Manager::noPP);
  binder.Static("IsEnablePP", &PPV2Manager::IsEnablePP)
      .Static("EnablePP", &PPV2Manager::EnablePP)
      .Static("EnableBloom", &PPV2Manager::EnableBloom)
      .Static("IsEnabledBloom", &PPV2Manager::IsEnabledBloom)
      .Static("GetAnti", &PPV2Manager::GetAnti)
      .Static("SetAnti", &PPV2Manager::SetAnti)
      .Static("Apply", &PPV2Manager::Apply);
}

}  // namespace orvessa
