/*
 * Lets Lua scripts create the drop-down sound component and call PlaySound directly, under the
 * same interactable check as the message route.
 */
#include <cstdint>

#include "device/DeviceSubsystem.h"
#include "device/sound/AddSoundDropdown.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAddSoundDropdown(lua::LuaState& state) {
  lua::ClassBinder<AddSoundDropdown>(state, "AddSoundDropdown")
      .Static("New", lua::ComponentConstructor<AddSoundDropdown>())
      .Method("PlaySound", &AddSoundDropdown::PlaySound);
}

}  // namespace orvessa
