/*
 * Gives scripts a New constructor for the AddSoundUIAndEffect component; this binding adds no
 * access to its two audio sources.
 */
#include "device/AddSoundUIAndEffect.h"
#include "device/DeviceSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAddSoundUIAndEffect(lua::LuaState& state) {
  lua::ClassBinder<AddSoundUIAndEffect>(state, "AddSoundUIAndEffect")
      .Static("New", lua::ComponentConstructor<AddSoundUIAndEffect>());
}

}  // namespace orvessa
