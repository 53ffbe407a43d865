#include "core/entry/AppEngine.h"
#include "core/entry/EngineConfigs.h"

namespace orvessa {

// The host's configuration lookups are those of the process-wide EngineConfigs.

std::shared_ptr<const EngineConfigs> AppEngine::PreloadConfigs(bool forceReload) {
  return EngineConfigs::PreloadConfigs(forceReload);
}

std::optional<std::string> AppEngine::GetConfig(const std::string& section, const std::string& key,
                                                bool showLog) {
  return EngineConfigs::GetConfig(section, key, showLog);
}

std::string AppEngine::GetConfig(const std::string& section, const std::string& key,
                                 const std::string& defalutValue) {
  return EngineConfigs::GetConfig(section, key, defalutValue);
}

std::string AppEngine::GetConfig(const std::string& section, const std::string& key,
                                 const char* defalutValue) {
  return EngineConfigs::GetConfig(section, key, defalutValue);
}

int AppEngine::GetConfigInt(const std::string& section, const std::string& key, int defalutValue) {
  return EngineConfigs::GetConfigInt(section, key, defalutValue);
}

bool AppEngine::GetConfigBool(const std::string& section, const std::string& key,
                              bool defalutValue) {
  return EngineConfigs::GetConfigBool(section, key, defalutValue);
}

std::optional<std::string> AppEngine::GetConfig(CorvaneDefaultConfigs key) {
  return EngineConfigs::GetConfig(key);
}

}  // namespace orvessa
