/*
 * Gives Lua scripts creation, settings, playing and stopping of the start-up music player.
 */
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/sound/SelfAudioPlayer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSelfAudioPlayer(lua::LuaState& state) {
  // FadeOutSeconds is bound with a getter alone because it is a compile-time constant. A new
  // audioPath does not change the clip already playing; it is used by the next PlaySound.
  lua::ClassBinder<SelfAudioPlayer>(state, "SelfAudioPlayer")
      .Static("New", lua::ComponentConstructor<SelfAudioPlayer>())
      .StaticField("FadeOutSeconds", [] { return SelfAudioPlayer::FadeOutSeconds; })
      .Property(
          "audioPath", [](const SelfAudioPlayer& player) { return player.audioPath; },
          [](SelfAudioPlayer& player, const std::string& path) { player.audioPath = path; })
      .Property(
          "destroyOnStop", [](const SelfAudioPlayer& player) { return player.destroyOnStop; },
          [](SelfAudioPlayer& player, bool destroy) { player.destroyOnStop = destroy; })
      .Method("PlaySound", &SelfAudioPlayer::PlaySound)
      .Method("StopSound", &SelfAudioPlayer::StopSound);
}

}  // namespace orvessa
