#include "device/DeviceSubsystem.h"
#include "device/sound/AddSoundUIAndEffect.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAddSoundUIAndEffect(lua::LuaState& state) {
  lua::ClassBinder<AddSoundUIAndEffect>(state, "AddSoundUIAndEffect")
      .Static("New", lua::ComponentConstructor<AddSoundUIAndEffect>())
      .Property(
          "isOpenPlay", [](const AddSoundUIAndEffect& sound) { return sound.isOpenPlay; },
          [](AddSoundUIAndEffect& sound, bool open) { sound.isOpenPlay = open; })
      .Property(
          "openSoundID", [](const AddSoundUIAndEffect& sound) { return sound.openSoundID; },
          [](AddSoundUIAndEffect& sound, int id) { sound.openSoundID = id; });
}

}  // namespace orvessa
