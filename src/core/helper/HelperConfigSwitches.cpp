#include "core/helper/HelperConfigSwitches.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/entry/FlowHook.h"
#include "core/entry/GameMode.h"
#include "core/entry/KSGame.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/net/NetRecorder.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppVersionData.h"
#include "device/Debugger.h"
#include "device/ErrorLogReportHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/Tweens.h"

namespace orvessa::config_switches {

namespace {

namespace values = config_values;

// The entry's scene object, where the diagnostic children live; none before the entry wakes.
engine::Transform* EntryRoot() {
  KSGame* entry = KSGame::Instance();
  return entry ? entry->GetTransform() : nullptr;
}

engine::SceneObject* EntryChild(const std::string& name) {
  engine::Transform* root = EntryRoot();
  if (!root) return nullptr;
  engine::Transform* child = root->Find(name);
  return child ? child->GetSceneObject() : nullptr;
}

bool ProfileCheck() {
  return AppDefine::LogHas(AppLogMask::ProfileCheck);
}

}  // namespace

// 1: warnings and errors; 0: errors only; any other level: everything.
void LogThreshold(const std::string& key, const lua::LuaTable& table) {
  const std::optional<int32_t> level = values::Int(table, key);
  if (!level) return;
  if (*level == 1) {
    Log::LogLevel = LogLevel::Warning;
    engine::Debug::SetFilterLogType(engine::LogType::Warning);
  } else if (*level == 0) {
    Log::LogLevel = LogLevel::Error;
    engine::Debug::SetFilterLogType(engine::LogType::Error);
  } else {
    Log::LogLevel = LogLevel::All;
    engine::Debug::SetFilterLogType(engine::LogType::Log);
  }
}

// The value is a flag or a level: true or a level above 0 keeps the log file, a level above 1
// also its full lines.
void LogToFile(const std::string& key, const lua::LuaTable& table) {
  const lua::Value value = table.Get(key);
  bool flag = false;
  int32_t level = 0;
  if (value.GetKind() == lua::Value::Kind::Boolean) {
    flag = value.AsBool();
  } else if (const std::optional<int32_t> number = values::IntOf(value)) {
    level = *number;
  } else {
    values::ReportWrongKind(key, value, "boolean or 32-bit whole number");
    return;
  }
  AppDefine::SetLogToFile(flag, level);
  engine::Debug::LogWarning(
      Format("== LogToFile change to {0} by '{1}'.\n", AppDefine::LogToFile, flag));
  engine::Debug::LogWarning(Format("== LogToFileFull change to {0} by'{1}'|{2}.\n",
                                   AppDefine::LogToFileFull, flag, level));
  engine::SceneObject* debugger = EntryChild("Debugger");
  if (!debugger) return;
  debugger->SetActive(true);
  if (AppDefine::LogToFile) return;
  Debugger* writer = debugger->GetComponent<Debugger>();
  if (!writer) return;
  writer->SetEnableLog(false);
  debugger->SetActive(false);
  if (ProfileCheck()) {
    engine::Debug::LogWarning(Format("== LogToFile change to {0}.\n", flag));
  }
}

void LogRecordNet(const std::string& key, const lua::LuaTable& table) {
  const std::optional<bool> record = values::Bool(table, key);
  if (!record) return;
  AppDefine::LogRecordNet = *record;
  engine::Debug::Log(Format("-- LogRecordNet {0}\n", *record));
  if (!*record) return;
  if (NetRecorder::EnsureUnder(EntryRoot())) engine::Debug::Log("-- LogRecordNet created\n");
}

// Drops the tweens whose targets are gone, kills the rest without completing them and stops
// the tweening clock.
void TweenPause(const std::string&, const lua::LuaTable&) {
  const int dropped = engine::tween::Tweens::Validate();
  Log::Info("TweenPause: {0} tweens without a target dropped", dropped);
  engine::tween::Tweens::KillAll(false);
  engine::tween::Tweens::SetTimeScale(0.0f);
}

// Network.EnableLog(Network, level) of the scripts.
void NetMsgLog(const std::string& key, const lua::LuaTable& table) {
  const std::optional<int32_t> level = values::Int(table, key);
  if (!level) return;
  lua::LuaState* state = ToolkitLuaState();
  if (!state) return;
  const lua::Value network = state->GetGlobal("Network");
  if (network.GetKind() != lua::Value::Kind::Table) return;
  const lua::Value enableLog = network.AsTable().Get("EnableLog");
  if (enableLog.GetKind() != lua::Value::Kind::Function) return;
  enableLog.AsFunction().Call({network, lua::Value(*level)});
}

}  // namespace orvessa::config_switches

namespace orvessa::config_switches {

namespace {

// The names of the play modes, compared exactly.
constexpr std::pair<std::string_view, GameMode> kPlayModes[] = {
    {"SimplePlay", GameMode::SimplePlay}, {"FullPlay", GameMode::FullPlay},
    {"BattleDemo", GameMode::BattleDemo}, {"UIDemo", GameMode::UIDemo},
    {"GuideDemo", GameMode::GuideDemo},   {"Official", GameMode::Official},
};

// The three '|'-separated fields of the error-report switch; none when there are fewer.
std::optional<std::vector<std::string>> ReportFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() < 3) {
    const size_t bar = text.find('|', start);
    fields.push_back(text.substr(start, bar == std::string::npos ? bar : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (fields.size() < 3) return std::nullopt;
  return fields;
}

}  // namespace

// "<game key>|<hot-configuration key>|<report address>". A value with fewer fields cannot
// configure the reporter: a warning (without the value) and nothing changes.
void LogErrorToNet(const std::string& key, const lua::LuaTable& table) {
  const std::optional<std::string> text = values::Text(table, key);
  if (!text) return;
  const std::optional<std::vector<std::string>> fields = ReportFields(*text);
  if (!fields) {
    engine::Debug::LogWarning(Format(
        "Helper config: '{0}' needs three '|'-separated fields (game key, hot-configuration key, "
        "report address); nothing changed.\n",
        key));
    return;
  }
  engine::SceneObject* child = EntryChild(ErrorLogReportHelper::ChildName);
  if (!child) return;
  child->SetActive(true);
  ErrorLogReportHelper* reporter = child->GetComponent<ErrorLogReportHelper>();
  if (!reporter) return;
  reporter->needReport = true;
  reporter->gameKey = (*fields)[0];
  reporter->hotConfigKey = (*fields)[1];
  reporter->reportUrl = (*fields)[2];
}

void PlayMode(const std::string& key, const lua::LuaTable& table) {
  const std::optional<std::string> name = values::Text(table, key);
  if (!name) return;
  for (const auto& [modeName, mode] : kPlayModes) {
    if (*name != modeName) continue;
    if (FlowHook* flows = FlowHook::For("GameConfig.PlayMode")) flows->SetPlayMode(mode);
    if (mode == GameMode::Official) {
      AppVersionData::ChangeDevFlag(AppVersionData::DevFlag::EnableFullFlow, true);
    }
    return;
  }
}

}  // namespace orvessa::config_switches
