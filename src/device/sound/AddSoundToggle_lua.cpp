/*
 * Lets Lua scripts create the toggle sound component and call PlaySound directly; the toggle must
 * still be on for anything to play.
 */
#include <cstdint>

#include "device/DeviceSubsystem.h"
#include "device/sound/AddSoundToggle.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAddSoundToggle(lua::LuaState& state) {
  lua::ClassBinder<AddSoundToggle>(state, "AddSoundToggle")
      .Static("New", lua::ComponentConstructor<AddSoundToggle>())
      .Method("PlaySound", &AddSoundToggle::PlaySound);
}

}  // namespace orvessa
