/*
 * Lets Lua scripts create the input field sound component and call PlaySound with an id of their
 * own, still subject to the interactable check.
 */
#include <cstdint>

#include "device/DeviceSubsystem.h"
#include "device/sound/AddSoundInputField.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAddSoundInputField(lua::LuaState& state) {
  lua::ClassBinder<AddSoundInputField>(state, "AddSoundInputField")
      .Static("New", lua::ComponentConstructor<AddSoundInputField>())
      .Method("PlaySound", &AddSoundInputField::PlaySound);
}

}  // namespace orvessa
