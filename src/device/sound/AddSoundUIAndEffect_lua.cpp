/*
 * Gives Lua scripts creation of the open and close sound component, read and write access to its
 * settings, and StopSfx. The setters only store values; playback reads them when the component is
 * next enabled, disabled or stopped.
 */
#include <cstdint>

#include "device/DeviceSubsystem.h"
#include "device/sound/AddSoundUIAndEffect.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAddSoundUIAndEffect(lua::LuaState& state) {
  using S = AddSoundUIAndEffect;
  // Setting volume, delay or isLoopSound does not touch a sound already started, because OnEnable
  // passed the old values on. Changing openSoundID also redirects the stop: if 7 was started and
  // the id is then set to 9, StopSfx asks for 9 to be stopped and 7 is left alone.
  lua::ClassBinder<S>(state, "AddSoundUIAndEffect")
      .Static("New", lua::ComponentConstructor<S>())
      .Property(
          "isOpenPlay", [](const S& sound) { return sound.isOpenPlay; },
          [](S& sound, bool open) { sound.isOpenPlay = open; })
      .Property(
          "openSoundID", [](const S& sound) { return sound.openSoundID; },
          [](S& sound, int32_t id) { sound.openSoundID = id; })
      .Property(
          "volume", [](const S& sound) { return sound.volume; },
          [](S& sound, float volume) { sound.volume = volume; })
      .Property(
          "delay", [](const S& sound) { return sound.delay; },
          [](S& sound, float seconds) { sound.delay = seconds; })
      .Property(
          "isLoopSound", [](const S& sound) { return sound.isLoopSound; },
          [](S& sound, bool loop) { sound.isLoopSound = loop; })
      .Property(
          "isClosePlay", [](const S& sound) { return sound.isClosePlay; },
          [](S& sound, bool close) { sound.isClosePlay = close; })
      .Property(
          "closeSoundID", [](const S& sound) { return sound.closeSoundID; },
          [](S& sound, int32_t id) { sound.closeSoundID = id; })
      .Property(
          "isChangVolume", [](const S& sound) { return sound.isChangVolume; },
          [](S& sound, bool follow) { sound.isChangVolume = follow; })
      .Method("StopSfx", &S::StopSfx);
}

}  // namespace orvessa
