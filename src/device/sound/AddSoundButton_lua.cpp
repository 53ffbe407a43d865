/*
 * Gives scripts the class "AddSoundButton", with "New" to construct the component and PlaySound to
 * call on it.
 */
#include <cstdint>

#include "device/DeviceSubsystem.h"
#include "device/sound/AddSoundButton.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAddSoundButton(lua::LuaState& state) {
  lua::ClassBinder<AddSoundButton>(state, "AddSoundButton")
      .Static("New", lua::ComponentConstructor<AddSoundButton>())
      .Method("PlaySound", &AddSoundButton::PlaySound);
}

}  // namespace orvessa
