#include "core/entry/EngineConfigs.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/entry/IniText.h"
#include "core/helper/InvariantNumbers.h"
#include "core/helper/Log.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa {

namespace {

constexpr const char* kCustomResource = "AppConfigs";

std::shared_ptr<const EngineConfigs>& Current() {
  static std::shared_ptr<const EngineConfigs> current;
  return current;
}

struct CustomText {
  std::optional<std::string> text;
  std::string sourceName = kCustomResource;
};

// Inside the editor the project's copy of the resource is read directly, so an edit takes
// effect without rebuilding anything; the editor's data folder is the project's "Assets".
CustomText ReadEditorFile() {
  CustomText custom;
  const std::filesystem::path path =
      std::filesystem::path(engine::Application::DataPath()) / "Resources" / "AppConfigs.txt";
  custom.sourceName = path.string();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return custom;
  std::ifstream stream(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (!stream || stream.bad()) {
    engine::Debug::LogWarning("EngineConfigs: cannot read '" + custom.sourceName +
                              "'; the built-in configuration is used");
    return custom;
  }
  custom.text = std::move(text);
  return custom;
}

// The loaded asset is given back at once: the configuration keeps its own parsed copy, and a
// forced reload must see the resource as it is then, not a cached earlier version.
CustomText ReadResource() {
  CustomText custom;
  if (engine::Resources::GetFolder().empty()) return custom;
  engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>(kCustomResource);
  if (!asset) return custom;
  custom.text = asset->GetText();
  engine::Resources::UnloadAsset(asset);
  return custom;
}

}  // namespace

EngineConfigs::EngineConfigs(const std::optional<std::string>& customText,
                             const std::string& customSourceName)
    : iniData_(IniText::Parse(DefaultEngineConfigs, DefaultSourceName)) {
  if (customText && !engine::ascii::Trim(*customText).empty()) {
    iniData_.Merge(IniText::Parse(*customText, customSourceName));
  }
}

std::optional<std::string> EngineConfigs::GetConfig(const std::string& section,
                                                    const std::string& key) const {
  return iniData_.Get(section, key);
}

std::string EngineConfigs::ToIniString() const {
  return IniText::Write(iniData_);
}

std::shared_ptr<const EngineConfigs> EngineConfigs::PreloadConfigs(bool forceReload) {
  std::shared_ptr<const EngineConfigs>& current = Current();
  if (current && !forceReload) return current;
  const CustomText custom = engine::Application::IsEditor() ? ReadEditorFile() : ReadResource();
  current = std::make_shared<const EngineConfigs>(custom.text, custom.sourceName);
  // The logger works out its editor-host flag again from the configuration now in force.
  Log::SetNoEditorLookup([] { return GetConfigBool(engine_config_keys::NoEditor); });
  return current;
}

std::optional<std::string> EngineConfigs::GetConfig(const std::string& section,
                                                    const std::string& key, bool showLog) {
  std::optional<std::string> value = PreloadConfigs(false)->GetConfig(section, key);
  if (!value && showLog) Log::Error("Cannot get config, section: {0}, key: {1}", section, key);
  return value;
}

std::string EngineConfigs::GetConfig(const std::string& section, const std::string& key,
                                     const std::string& defalutValue) {
  return PreloadConfigs(false)->GetConfig(section, key).value_or(defalutValue);
}

std::string EngineConfigs::GetConfig(const std::string& section, const std::string& key,
                                     const char* defalutValue) {
  return GetConfig(section, key, std::string(defalutValue ? defalutValue : ""));
}

int EngineConfigs::GetConfigInt(const std::string& section, const std::string& key,
                                int defalutValue) {
  const std::optional<std::string> value = PreloadConfigs(false)->GetConfig(section, key);
  int32_t parsed = 0;
  if (!value || !TryParseInt(*value, parsed)) return defalutValue;
  return parsed;
}

bool EngineConfigs::GetConfigBool(const std::string& section, const std::string& key,
                                  bool defalutValue) {
  const std::optional<std::string> value = PreloadConfigs(false)->GetConfig(section, key);
  if (!value) return defalutValue;
  const std::string_view word = engine::ascii::Trim(*value);
  if (engine::ascii::EqualsIgnoringCase(word, "true")) return true;
  if (engine::ascii::EqualsIgnoringCase(word, "false")) return false;
  return defalutValue;
}

std::optional<std::string> EngineConfigs::GetConfig(CorvaneDefaultConfigs key) {
  return GetConfig(engine_config_keys::kCorvaneSection, CorvaneDefaultConfigsName(key), true);
}

std::string EngineConfigs::GetConfig(const EngineConfigKey<const char*>& setting) {
  return GetConfig(setting.section, setting.key, setting.defaultValue);
}

std::optional<std::string> EngineConfigs::GetConfig(const EngineConfigKey<const char*>& setting,
                                                    bool showLog) {
  return GetConfig(setting.section, setting.key, showLog);
}

int EngineConfigs::GetConfigInt(const EngineConfigKey<int>& setting) {
  return GetConfigInt(setting.section, setting.key, setting.defaultValue);
}

bool EngineConfigs::GetConfigBool(const EngineConfigKey<bool>& setting) {
  return GetConfigBool(setting.section, setting.key, setting.defaultValue);
}

}  // namespace orvessa
