/*
 * Keeps a table of integer settings, each entry with a setter, a getter and a default, so that the
 * same loops can load, save and publish values that live in different places. Init fills the table
 * and has to run before Load, which sets each item from the file or its default and mirrors the
 * results to Lua globals. Later changes come through Chang, which also schedules a delayed Save
 * and applies the quality when needed, or through Change, which only sets one item.
 */
#include "core/settings/SettingHelper.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "core/helper/Helper.h"
#include "core/helper/InvariantNumbers.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingProviders.h"
#include "core/settings/SimpleConfig.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileQuery.h"
#include "platform/engine/app/SystemInfo.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

constexpr const char* kBuildNameGlobal = "APP_BUILDNAME";

// A value of the scripts' tables read as a 32-bit integer: an integer, a float without a
// fraction, or a decimal text, inside the 32-bit range.
std::optional<int32_t> IntegerOf(const lua::Value& value) {
  switch (value.GetKind()) {
    case lua::Value::Kind::Integer: {
      const int64_t integer = value.AsInteger();
      if (integer < std::numeric_limits<int32_t>::min() ||
          integer > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return static_cast<int32_t>(integer);
    }
    case lua::Value::Kind::Number: {
      constexpr double kLowest = std::numeric_limits<int32_t>::min();
      constexpr double kHighest = std::numeric_limits<int32_t>::max();
      const double number = value.AsNumber();
      // 3.0 passes and 3.5 does not. The range has to be checked before the cast, because
      // converting a double outside the 32-bit range is undefined behaviour; NaN and the
      // infinities are stopped by isfinite.
      if (!std::isfinite(number) || std::trunc(number) != number || number < kLowest ||
          number > kHighest) {
        return std::nullopt;
      }
      return static_cast<int32_t>(number);
    }
    case lua::Value::Kind::String: {
      int32_t parsed = 0;
      if (TryParseInt(value.AsString(), parsed)) return parsed;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

lua::LuaState& HostState() {
  return LuaStateOf(*LuaModule::Instance());
}

}  // namespace

// The order of registration is the order in which Load sets the items and SaveString writes them.
// A provided setting is looked up once, here, so its subsystem must have supplied it before Init
// runs.
void SettingHelper::Init() {
  // The registry is process-wide: a start-up that runs again in the same process (a test's
  // second client) keeps the registration it finds.
  if (!items_.empty()) return;
  using Q = QualityManager;
  // The first name is the key in the file and the name of the Lua global; the second is the one
  // that Get, Change and Chang look up. The flag marks settings that take effect only through
  // QualityManager::Apply.
  NewSettingItem("GRAPHICSQUALITY", "QualityLevel", true, &Q::SetLevel, &Q::Level,
                 [] { return Q::DefaultGraphicsQuality; });
  NewSettingItem("FRAMERATE", "FrameRate", false, &Q::SetFrameRate, &Q::FrameRate,
                 [] { return Q::DefaultFrameRate; });
  NewSettingItem("SHADOWDETAIL", "ShadowDetail", true, &Q::SetShadowDetail, &Q::ShadowDetail,
                 [] { return Q::DefaultShadowDetail; });
  NewSettingItem("EFFECTDETAIL", "EffectDetail", true, &Q::SetEffectDetail, &Q::EffectDetail,
                 [] { return Q::DefaultEffectDetail; });
  NewSettingItem("SCENEDETAIL", "SceneDetail", true, &Q::SetSceneDetail, &Q::SceneDetail,
                 [] { return Q::DefaultSceneDetail; });
  NewSettingItem("ENABLEBLOOM", "EnableBloom", false, &Q::SetEnableBloom, &Q::EnableBloom,
                 [] { return 1; });
  NewSettingItem("ANTI", "Anti", false, &Q::SetEnableAnti, &Q::EnableAnti, [] { return 0; });
  // The sound manager's switches and volumes and the interface language (provided by their
  // subsystems).
  NewProvidedItem("PLAYMUSIC", "EnableMusic", false);
  NewProvidedItem("PLAYSOUND", "EnableSound", false);
  NewProvidedItem("VOLUMEMUSIC", "VolMusic", false);
  NewProvidedItem("VOLUMESOUND", "VolSound", false);
  NewProvidedItem("LANG", "LangIndex", false);
  NewSettingItem(
      "HCODE", "HashCode", false, [](int32_t value) { hashCode = value; }, [] { return hashCode; },
      [] { return 0; });
  // The default -1 is the value IsNeedReset takes as "no recommendation stored yet", as it does 0
  // for HashCode.
  NewSettingItem(
      "DEVRID", "DevicesRecommID", false, [](int32_t value) { devicesRecommID = value; },
      [] { return devicesRecommID; }, [] { return -1; });
  // The march manager's display thresholds (provided by the marches).
  NewProvidedItem("STN", "SimplyTroopsNum", false);
  NewProvidedItem("SSN", "SimplySkillNum", false);
  // buildCode_ belongs to the instance, hence the captured this: the helper must stay at its
  // address as long as the item is used.
  NewSettingItem(
      "BCODE", "BuildCode", false, [this](int32_t value) { buildCode_ = value; },
      [this] { return buildCode_; }, [] { return 0; });
}

void SettingHelper::NewSettingItem(const std::string& name, const std::string& cfgName,
                                   bool isNeedApply, std::function<void(int32_t)> setAction,
                                   std::function<int32_t()> getAction,
                                   std::function<int32_t()> defAction) {
  // Only cfgName is checked. The first registration wins and the later one is dropped with an
  // error line.
  if (dicts_.contains(cfgName)) {
    engine::Debug::LogError("! found same setting item, replace name pls.\n");
    return;
  }
  // The size before the push is the index of the new item, so the two statements must keep this
  // order. An index, unlike a pointer, stays right when items_ grows.
  dicts_.emplace(cfgName, items_.size());
  items_.push_back(SettingItem{isNeedApply, cfgName, name, std::move(setAction),
                               std::move(getAction), std::move(defAction)});
}

void SettingHelper::NewProvidedItem(const std::string& name, const std::string& cfgName,
                                    bool isNeedApply) {
  // Without its subsystem (a process that did not register it) the setting is left out.
  const SettingActions* actions = ProvidedSetting(cfgName);
  if (actions == nullptr) return;
  NewSettingItem(name, cfgName, isNeedApply, actions->set, actions->get, actions->defaultValue);
}

const SettingHelper::SettingItem* SettingHelper::Find(const std::string& cfgName) const {
  const auto found = dicts_.find(cfgName);
  return found == dicts_.end() ? nullptr : &items_[found->second];
}

std::string SettingHelper::FilePath() {
  return (std::filesystem::path(engine::Application::PersistentDataPath()) / FileName).string();
}

// Sets the values without calling QualityManager::Apply, so loaded detail levels reach the scene
// at the next Apply.
void SettingHelper::Load() {
  const SettingHelper& helper = *Instance();
  const std::string path = FilePath();
  SimpleConfig reader;
  // A missing file is a normal first start: the reader stays empty and each item gets its default
  // without a warning.
  if (engine::IsRegularFile(path)) {
    const std::string text = Helper::LoadText(path);
    if (text.empty()) {
      engine::Debug::LogWarning(std::string("Load setting failed! ") + FileName + "\n");
    } else {
      reader.LoadString(text, FileName);
    }
  }
  for (const SettingItem& item : helper.items_) {
    int32_t value = item.defaultValue();
    if (reader.Contains(item.name) && !TryParseInt(reader.Get(item.name, ""), value)) {
      // The default is asked for again, so the result does not depend on what the failed parse
      // left in value.
      value = item.defaultValue();
      engine::Debug::LogWarning(Format(
          "{0}: the value of {1} is not an integer; its default is used\n", FileName, item.name));
    }
    item.setAction(value);
  }

  lua::LuaState& lua = HostState();
  lua.SetGlobal("DEVICEMODEL", lua::Value(engine::SystemInfo::DeviceModel()));
  lua.SetGlobal("DEVICENAME", lua::Value(engine::SystemInfo::DeviceName()));
  lua.SetGlobal("DEVICEGPU", lua::Value(engine::SystemInfo::GraphicsDeviceName()));
  helper.MirrorToLua();

  if (QualityManager::EnableTest) {
    Log::Info("--- SceneDetail={0} EffectDetail={1} ShadowDetail={2}\n--- QualityLevel={3}",
              QualityManager::SceneDetail(), QualityManager::EffectDetail(),
              QualityManager::ShadowDetail(), QualityManager::Level());
  }
}

// Items at their default are left out, and Load restores them from the default. With EffectDetail
// 0 (default 1) and QualityLevel 0 (default 0), the text has the line EFFECTDETAIL=0 and none for
// GRAPHICSQUALITY.
std::string SettingHelper::SaveString() const {
  std::string text;
  for (const SettingItem& item : items_) {
    const int32_t value = item.GetValue();
    if (value == item.defaultValue()) continue;
    text += item.name;
    text += '=';
    text += std::to_string(value);
    text += '\n';
  }
  return text;
}

void SettingHelper::Save() {
  SettingHelper& helper = *Instance();
  const lua::Value buildName = HostState().GetGlobal(kBuildNameGlobal);
  // Set before SaveString runs, so that the BCODE item is written with the hash of the current
  // build name.
  helper.buildCode_ = Helper::GetStrHash(
      buildName.GetKind() == lua::Value::Kind::String ? buildName.AsString() : std::string());

  const std::filesystem::path path = FilePath();
  std::error_code folderError;
  // The error code overload does not throw; a folder that could not be made shows up as the failed
  // write below.
  std::filesystem::create_directories(path.parent_path(), folderError);
  engine::AtomicWriteError error;
  if (!engine::WriteFileAtomically(path, helper.SaveString(), error)) {
    engine::Debug::LogError(
        Format("SettingHelper.Save: cannot write {0}: {1}\n", path.string(), error.reason));
  } else if (AppDefine::UILog > 0) {
    engine::Debug::Log(Format("==== Write usersettingdata To {0}\n", path.string()));
  }
  // Runs even after a failed write, since the globals follow the values in memory, the new build
  // code among them.
  helper.MirrorToLua();
}

// Reads each value back through its getter, so scripts see what the setter really stored.
void SettingHelper::MirrorToLua() const {
  lua::LuaState& lua = HostState();
  for (const SettingItem& item : items_) {
    lua.SetGlobal(item.name, lua::Value(static_cast<int64_t>(item.GetValue())));
  }
}

// Unknown keys and unusable values are skipped one by one and the rest still take effect. However
// many items change, there is one save request and at most one Apply, both after the loop.
void SettingHelper::Chang(const lua::LuaTable& table) {
  const SettingHelper& helper = *Instance();
  bool changed = false;
  bool needApply = false;
  table.ForEach([&](const lua::Value& key, const lua::Value& value) {
    if (key.GetKind() != lua::Value::Kind::String) return;
    const SettingItem* item = helper.Find(key.AsString());
    if (item == nullptr) return;
    const std::optional<int32_t> integer = IntegerOf(value);
    if (!integer) {
      engine::Debug::LogWarning(
          Format("SettingHelper.Chang: {0} is not an integer, ignored\n", item->cfgName));
      return;
    }
    item->setAction(*integer);
    changed = true;
    needApply = needApply || item->isNeedApply;
  });
  if (changed) SaveDelay();
  if (needApply) QualityManager::Apply();
}

void SettingHelper::SaveDelay() {
  // A save already waiting covers this change too, because SaveString reads the values when the
  // timer fires, not when it was started.
  if (wattingBusying) return;
  wattingBusying = true;
  const engine::RoutineHandle timer = CWaitCo::TimeCallback(SaveDelaySeconds, [] {
    // Cleared before saving, so that a change made from then on starts a new timer.
    wattingBusying = false;
    Save();
  });
  // Without a running player nothing can call back: save at once rather than lose the change.
  if (!timer) {
    // Left set, the flag would make every later SaveDelay return early.
    wattingBusying = false;
    Save();
  }
}

// True until both values have been set, as after a start without a settings file.
bool SettingHelper::IsNeedReset() {
  return hashCode == 0 || devicesRecommID == -1;
}

// An unknown name also gives 0, which the caller cannot tell from a stored 0.
int32_t SettingHelper::Get(const std::string& cfgName) const {
  const SettingItem* item = Find(cfgName);
  return item ? item->GetValue() : 0;
}

// Neither saves nor applies: the caller does both, and IsNeedApply tells whether the second is
// needed. The value goes to the setter without a range check.
bool SettingHelper::Change(const std::string& cfgName, int32_t value) {
  const SettingItem* item = Find(cfgName);
  if (item == nullptr) return false;
  item->setAction(value);
  return true;
}

// The table is read under the setting's own cfgName, so {FrameRate = 30} suits a call for
// "FrameRate"; other keys are ignored.
bool SettingHelper::Change(const std::string& cfgName, const lua::LuaTable& table) {
  const SettingItem* item = Find(cfgName);
  if (item == nullptr) return false;
  const std::optional<int32_t> integer = IntegerOf(table.Get(cfgName));
  if (!integer) {
    engine::Debug::LogWarning(
        Format("SettingHelper.Change: {0} is not an integer, ignored\n", cfgName));
    return false;
  }
  item->setAction(*integer);
  return true;
}

bool SettingHelper::IsNeedApply(const std::string& cfgName) const {
  const SettingItem* item = Find(cfgName);
  return item != nullptr && item->isNeedApply;
}

}  // namespace orvessa
