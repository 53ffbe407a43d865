#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/settings/Singleton.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The player's device-local settings: quality and detail levels, frame rate, post-processing,
// music and sound switches and volumes, the interface language, the scripts' two
// device-recommendation markers, the two thresholds of the simplified march display and the
// code of the build that last wrote the file. Every setting is an integer that lives where it
// takes effect (a quality field, the sound manager, the language module, the march manager);
// the registry reads and writes it there, so the live value is always the one in effect.
//
// The settings are stored in the persistent data folder as "usersettingdata.json", a key=value
// text holding one "NAME=value" line for each setting away from its default, and mirrored into
// Lua integer globals of the same names. Main thread only.
class SettingHelper : public Singleton<SettingHelper> {
 public:
  static constexpr const char* FileName = "usersettingdata.json";
  // The delay of SaveDelay, in seconds of game time.
  static constexpr float SaveDelaySeconds = 3.0f;

  // The scripts' device-recommendation markers: 0 and -1 until the scripts have stored them.
  static inline int32_t hashCode = 0;
  static inline int32_t devicesRecommID = -1;
  // A delayed save is pending.
  static inline bool wattingBusying = false;

  // Registers the settings in their fixed order; nothing once they are registered. A setting
  // registered under a script key already present is an error line and ignored.
  void Init();

  // Reads the file (a missing file applies every default; an empty one is a warning; a value
  // that is not an integer is a warning naming the file and the key, and that setting takes its
  // default), applies it through the live places, sets the Lua globals "DEVICEMODEL",
  // "DEVICENAME" and "DEVICEGPU", and mirrors every setting into Lua.
  static void Load();
  // Stores the code of the Lua global "APP_BUILDNAME" as the build code, writes the file
  // (replacing it atomically, so a failed write leaves the old file) and mirrors every setting
  // into Lua. A write that fails is one error line.
  static void Save();
  // Applies the entries of the scripts' table whose keys are registered script keys; asks for a
  // delayed save when one changed and applies the quality levels at once when one of them needs
  // it. Other keys are ignored; a value that is not an integer is a warning and changes nothing.
  static void Chang(const lua::LuaTable& table);
  // Schedules one Save SaveDelaySeconds later; nothing when one is pending already.
  static void SaveDelay();
  // True while the scripts have not stored both device-recommendation markers.
  static bool IsNeedReset();

  // The live value of the setting with that script key; 0 for an unregistered key.
  int32_t Get(const std::string& cfgName) const;
  // Writes the value through the setting; false for an unregistered key.
  bool Change(const std::string& cfgName, int32_t value);
  // The same with the table's value under the key; false also when it is not an integer.
  bool Change(const std::string& cfgName, const lua::LuaTable& table);
  // Whether a change of the setting needs the quality levels applied again; false for an
  // unregistered key.
  bool IsNeedApply(const std::string& cfgName) const;

  // The settings file's full path.
  static std::string FilePath();
  // The file's text for the current values: "NAME=value\n" for every setting away from its
  // default, in registration order.
  std::string SaveString() const;

 private:
  // One registered setting.
  struct SettingItem {
    bool isNeedApply = false;
    std::string cfgName;  // the key of the scripts' tables and lookups
    std::string name;     // the key in the file and the name of the Lua global
    std::function<void(int32_t)> setAction;
    std::function<int32_t()> getAction;
    std::function<int32_t()> defaultValue;  // asked when needed: some depend on the device
    int32_t GetValue() const { return getAction(); }
  };

  void NewSettingItem(const std::string& name, const std::string& cfgName, bool isNeedApply,
                      std::function<void(int32_t)> setAction, std::function<int32_t()> getAction,
                      std::function<int32_t()> defAction);
  // A setting whose live place a higher subsystem provides (SettingProviders.h).
  void NewProvidedItem(const std::string& name, const std::string& cfgName, bool isNeedApply);
  const SettingItem* Find(const std::string& cfgName) const;
  void MirrorToLua() const;

  std::unordered_map<std::string, size_t> dicts_;  // script key -> position in items_
  std::vector<SettingItem> items_;
  int32_t buildCode_ = 0;
};

}  // namespace orvessa
