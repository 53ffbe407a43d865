/*
 * Exposes the sound manager as a table without instances; IsResourceReady reads and writes the C++
 * flag itself, so both sides agree.
 */
#include "device/DeviceSubsystem.h"
#include "device/SoundManager.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSoundManager(lua::LuaState& state) {
  lua::ClassBinder<>(state, "SoundManager")
      .Static("OnLateUpdate", &SoundManager::OnLateUpdate)
      .StaticField(
          "IsResourceReady", [] { return SoundManager::IsResourceReady; },
          [](bool ready) { SoundManager::IsResourceReady = ready; });
}

}  // namespace orvessa
