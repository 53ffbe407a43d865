#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/EngineConfigKeys.h"
#include "core/entry/IniData.h"

namespace orvessa {

// The engine configuration: the built-in default text with the game's "AppConfigs" text laid
// over it, so the game's text only needs the keys it changes or adds.
//
// One configuration serves the whole process. It is built on the first lookup and then only
// read; PreloadConfigs(true) builds a new one from scratch (the game's text may only become
// reachable later, once the expansion files are in place). The engine host's configuration
// lookups forward to the static functions here. Main thread only; no locking.
class EngineConfigs {
 public:
  // The built-in configuration. Secrets of a deployment (the cipher key "CryptKey") are not
  // here: only the game's "AppConfigs" text supplies them.
  static constexpr std::string_view DefaultEngineConfigs =
      "[Corvane]\n"
      "; product folder of the resource layer\n"
      "ProductRelPath = Product\n"
      "; bundle folder used inside the editor\n"
      "AssetBundleBuildRelPath = Product/Bundles\n"
      "; folder of the bundles inside the application's assets and the hot-update folder\n"
      "StreamingBundlesFolderName = Bundles\n"
      "; extension appended to bundle and script paths\n"
      "AssetBundleExt = .bytes\n"
      "IsLoadAssetBundle = 1\n"
      "; editor only: take assets from the project folders instead of bundles\n"
      "IsEditorLoadAsset = 0\n"
      "\n"
      "[Corvane.Setting]\n"
      "SettingSourcePath = Product/SettingSource\n"
      "SettingCompiledPath = Product/Setting\n"
      "SettingResourcesPath = Setting\n"
      "SettingCodeIgnorePattern = (I18N/.*)|(StringsTable.*)\n"
      "\n"
      "[Corvane.UI]\n"
      "; full type name of the window-loading bridge\n"
      "UIModuleBridge = Corvane.UI.WindowBridge\n";

  // The name under which lines of the built-in text are reported.
  static constexpr const char* DefaultSourceName = "built-in default";

  // Parses the built-in text and, when `customText` holds more than white space, lays it over
  // the defaults. Lines of either text that cannot be read are skipped with a warning naming
  // `customSourceName` or DefaultSourceName and the line number.
  explicit EngineConfigs(const std::optional<std::string>& customText,
                         const std::string& customSourceName = "AppConfigs");

  // The value, or none when the section or the key is missing. Never logs.
  std::optional<std::string> GetConfig(const std::string& section, const std::string& key) const;
  const std::vector<IniSection>& GetSections() const { return iniData_.Sections(); }
  // The merged configuration as INI text.
  std::string ToIniString() const;

  // --- the process-wide configuration ---

  // Builds the configuration when there is none yet or `forceReload` is set, replacing the
  // old one; returns the current one. The game's text is, inside the editor, the file
  // "Resources/AppConfigs.txt" of the data folder (the project's "Assets" folder) when it
  // exists, elsewhere the text resource "AppConfigs" of the resources folder when it exists.
  // A loaded configuration also tells the logger whether "NoEditor" is set.
  static std::shared_ptr<const EngineConfigs> PreloadConfigs(bool forceReload);

  // The value, or none; with `showLog` a missing value writes the error
  // "Cannot get config, section: <section>, key: <key>".
  static std::optional<std::string> GetConfig(const std::string& section, const std::string& key,
                                              bool showLog);
  // The value, or `defalutValue` when it is missing. Never logs.
  static std::string GetConfig(const std::string& section, const std::string& key,
                               const std::string& defalutValue);
  // Keeps a literal default from turning into the bool overload above.
  static std::string GetConfig(const std::string& section, const std::string& key,
                               const char* defalutValue);
  // The value as a decimal integer (optional sign, white space around it allowed), or
  // `defalutValue` when it is missing or not such a number ("4x", out of range). Never logs.
  static int GetConfigInt(const std::string& section, const std::string& key, int defalutValue);
  // The value as "true" or "false" in any letter case (white space around it allowed), or
  // `defalutValue` for a missing value and any other text, "1" and "0" included. Never logs.
  static bool GetConfigBool(const std::string& section, const std::string& key, bool defalutValue);
  // The logging lookup of section "Corvane" with the member's name as key.
  static std::optional<std::string> GetConfig(CorvaneDefaultConfigs key);

  // --- the client's own settings (engine_config_keys), with the defaults of that table ---

  // The value, or the setting's default when it is missing. Never logs.
  static std::string GetConfig(const EngineConfigKey<const char*>& setting);
  // The value, or none; with `showLog` a missing value writes the error above.
  static std::optional<std::string> GetConfig(const EngineConfigKey<const char*>& setting,
                                              bool showLog);
  // As GetConfigInt and GetConfigBool above, with the setting's default.
  static int GetConfigInt(const EngineConfigKey<int>& setting);
  static bool GetConfigBool(const EngineConfigKey<bool>& setting);

 private:
  IniData iniData_;
};

}  // namespace orvessa
