#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Internal.h"

namespace orvessa {

// The live place of a user setting that a higher subsystem owns (the sound manager's switches
// and volumes, the interface language, the march manager's display thresholds): how the value
// is written there, read back, and what its default is. The owning subsystem provides it from
// its registration function; the settings registry takes it in its own fixed order when it
// registers its settings. Main thread only.
struct ORVESSA_INTERNAL SettingActions {
  std::function<void(int32_t)> set;
  std::function<int32_t()> get;
  std::function<int32_t()> defaultValue;
};

// Provides (or replaces) the actions of the setting with that script key.
void ProvideSetting(const std::string& cfgName, SettingActions actions);
// The provided actions of the setting with that script key; null when none were provided.
const SettingActions* ProvidedSetting(const std::string& cfgName);

}  // namespace orvessa
