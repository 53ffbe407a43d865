#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/entry/EngineConfigKeys.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa::script_values {

// The process-wide configuration lookups, which the engine host and EngineConfigs both offer
// under the same names: GetConfig(section, key, showLog) (nil for a missing value),
// GetConfig(section, key, default), GetConfig(CorvaneDefaultConfigs value), GetConfigInt,
// GetConfigBool and PreloadConfigs(forceReload) (the configuration object).
template <class Configs, class Binder>
void BindConfigLookups(Binder& binder) {
  binder
      .Static(
          "GetConfig",
          [](const std::string& section, const std::string& key, bool showLog) {
            return Configs::GetConfig(section, key, showLog);
          },
          [](const std::string& section, const std::string& key, const std::string& fallback) {
            return Configs::GetConfig(section, key, fallback);
          },
          [](CorvaneDefaultConfigs key) { return Configs::GetConfig(key); })
      .Static("GetConfigInt",
              [](const std::string& section, const std::string& key, int fallback) {
                return Configs::GetConfigInt(section, key, fallback);
              })
      .Static("GetConfigBool",
              [](const std::string& section, const std::string& key, bool fallback) {
                return Configs::GetConfigBool(section, key, fallback);
              })
      .Static("PreloadConfigs",
              [](bool forceReload) { return Configs::PreloadConfigs(forceReload); });
}

}  // namespace orvessa::script_values
