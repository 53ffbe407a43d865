/*
 * Registers the core's game keys with the registrar and holds the small handlers that need no file
 * of their own. A key is either built by a config_keys helper, for values that go to one variable
 * or one call, or given as a value kind with a handler that reads the table itself. The longer
 * handlers come from config_switches. Registration only records the keys; a handler's effect comes
 * when its key is applied.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/helper/ConfigKeys.h"
#include "core/helper/HelperConfig.h"
#include "core/helper/HelperConfigSwitches.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppVersionData.h"
#include "core/settings/QualityManager.h"
#include "platform/engine/app/SystemInfo.h"

namespace orvessa {

namespace {

namespace values = config_values;
using namespace config_keys;

// A development flag of the version text; the engine host's version line is cleared so the
// overlay shows the new letters.
ConfigKey DevFlag(AppVersionData::DevFlag flag) {
  // The flag is captured by value because the handler runs long after DevFlag has returned. The
  // flag changes first and the host's version line is cleared second; without a host the flag
  // still changes.
  return OnBool([flag](bool enabled) {
    AppVersionData::ChangeDevFlag(flag, enabled);
    if (AppEngine* host = AppEngine::EngineInstance()) host->SetVersion("");
  });
}

void ShowFps(bool show) {
  Log::Info("==== ShowFps:{0}", show);
  // Without an engine host only the log line is written; the choice is not kept for later.
  if (AppEngine* host = AppEngine::EngineInstance()) host->ShowFps = show;
}

void GetOS(const std::string& key, const lua::LuaTable& table) {
  const std::optional<lua::LuaFunction> callback = values::Function(table, key);
  // The answer goes back through the script's own function, called at once with the operating
  // system text as its one argument.
  if (callback) callback->Call1(engine::SystemInfo::OperatingSystem());
}

void ProfilerUIFilter(const std::string& key, const lua::LuaTable& table) {
  // The list arrives whole or not at all: one item that is not a text means no name is added.
  if (const std::optional<std::vector<std::string>> names = values::List(table, key)) {
    KEGUITools::AddProfilerUIFilter(*names);
  }
}

}  // namespace

void RegisterCoreConfigKeys(ConfigRegistrar& keys) {
  using AppFlag = AppVersionData::DevFlag;
  using Kind = ConfigValueKind;
  // The kind given beside a hand-written handler must match what that handler reads: GetOS is
  // registered as a function because it reads one with values::Function. TweenPause has the kind
  // None as it never looks at its value.
  keys.Game("QualityApply", Action(&QualityManager::Apply))
      .Game("GetOS", {Kind::Function, GetOS})
      .Game("ShowFps", OnBool(ShowFps))
      .Game("Atlas_Log", IntInto(AppDefine::AtlasLog))
      .Game("NetMsg_Log", {Kind::Integer, config_switches::NetMsgLog})
      .Game("LogRecordNet", {Kind::Boolean, config_switches::LogRecordNet})
      .Game("UI_Log", IntInto(AppDefine::UILog))
      .Game("Log", {Kind::Integer, config_switches::LogThreshold})
      .Game("Profiler_Log", IntInto(AppDefine::ProfilerLog))
      .Game("LogDev", IntInto(AppDefine::LogDev))
      .Game("ErrorPanel", IntInto(AppDefine::ErrorPanel))
      .Game("Profiler_UIFilter", {Kind::TextList, ProfilerUIFilter})
      .Game("TweenPause", {Kind::None, config_switches::TweenPause})
      .Game("EnableInvokeUpdate", Ignored())
      .Game("Recommend_Test", BoolInto(QualityManager::EnableTest))
      .Game("PlayMode", {Kind::Text, config_switches::PlayMode})
      .Game("IsDevelop", DevFlag(AppFlag::EnableDev))
      .Game("DevDebug", DevFlag(AppFlag::EnableDebug))
      .Game("FireBaseLogOpen", BoolInto(AppDefine::FireBaseLogOpen));
}

}  // namespace orvessa
