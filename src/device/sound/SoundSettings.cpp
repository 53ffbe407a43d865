#include "device/sound/SoundSettings.h"

#include <cmath>
#include <cstdint>

#include "core/settings/SettingProviders.h"
#include "device/sound/SoundManager.h"

namespace orvessa {
namespace {

// A volume setting's percent as the stored 0..1 volume, and back. The way back rounds: dropping
// the fraction would turn a stored 53 or 59 into 52 or 58, since 0.53 and 0.59 have no exact
// float and their product with 100 lands just below the whole number.
float VolumeOfPercent(int32_t percent) {
  const float volume = static_cast<float>(percent) / 100.0f;
  return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}
int32_t PercentOfVolume(float volume) {
  return static_cast<int32_t>(std::lround(volume * 100.0f));
}

}  // namespace

void ProvideSoundSettings() {
  ProvideSetting(
      "EnableMusic",
      {[](int32_t value) { value == 1 ? SoundManager::OpenMusic() : SoundManager::CloseMusic(); },
       [] { return SoundManager::isOpenMusic ? 1 : 0; }, [] { return 1; }});
  ProvideSetting(
      "EnableSound",
      {[](int32_t value) { value == 1 ? SoundManager::OpenSound() : SoundManager::CloseSound(); },
       [] { return SoundManager::isOpenSound ? 1 : 0; }, [] { return 1; }});
  ProvideSetting("VolMusic",
                 {[](int32_t percent) {
                    SoundManager::volMusic = VolumeOfPercent(percent);
                    SoundManager::UpdateAllAudioSource();
                  },
                  [] { return PercentOfVolume(SoundManager::volMusic); }, [] { return 100; }});
  ProvideSetting("VolSound",
                 {[](int32_t percent) {
                    SoundManager::volSound = VolumeOfPercent(percent);
                    SoundManager::UpdateAllAudioSource();
                  },
                  [] { return PercentOfVolume(SoundManager::volSound); }, [] { return 100; }});
}

}  // namespace orvessa
