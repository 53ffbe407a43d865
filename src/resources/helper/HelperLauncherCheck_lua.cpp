/*
 * Adds the launcher script check to the Lua table "Helper", under the registrant name "resources".
 */
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/helper/HelperLauncherCheck.h"

namespace orvessa {

void RegisterHelperLauncherCheck(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Helper", lua::Registrant{"resources"})
      .Static("CheckAndDeleteFile", &HelperLauncherCheck::CheckAndDeleteFile);
}

}  // namespace orvessa
