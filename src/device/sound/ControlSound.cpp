#include "device/sound/ControlSound.h"

#include <exception>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/app/Debug.h"

namespace orvessa::control_sound {

namespace {

// The level above which the components write their lines.
constexpr int32_t kComponentLogLevel = 1;

void LogPlay(int32_t soundID) {
  if (SoundManager::DebugLog > kComponentLogLevel) {
    engine::Debug::LogWarning(Format("-- PlaySound {0} \n", soundID));
  }
}

}  // namespace

void PlayById(int32_t soundID) {
  LogPlay(soundID);
  SoundManager::PlayeSoundByID(soundID);
}

void PlayById(int32_t soundID, bool isChangVolume, float volume, float delay, bool isLoop) {
  LogPlay(soundID);
  SoundManager::PlayeSoundByID(soundID, isChangVolume, volume, delay, isLoop);
}

void LogStop(const std::string& what, int32_t soundID, const engine::SceneObject* object) {
  if (SoundManager::DebugLog <= kComponentLogLevel) return;
  const std::string line = Format("{0} {1}, {2}", what, soundID, KEGUITools::GetHierarchy(object));
  // The scripts' log exists only once their common functions are loaded.
  try {
    KEGUITools::LuaLog(line);
  } catch (const std::exception&) {
    engine::Debug::Log(line);
  }
}

}  // namespace orvessa::control_sound
