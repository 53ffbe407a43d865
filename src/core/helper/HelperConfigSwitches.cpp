/*
 * Carries out the core's game keys that need more than one stored value: log levels, network
 * recording, tweens, script network logging and the play mode. Each handler that takes a value
 * reads it through config_values first and returns without effect when there is none. EntryRoot
 * and EntryChild give access to the entry's transform tree. The objects a handler works on are
 * looked up at each call and may be absent, which ends that step quietly.
 */
#include "core/helper/HelperConfigSwitches.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/Tweens.h"

namespace orvessa::config_switches {

namespace values = config_values;

// Asked for anew at each call, so a result from before the entry exists is never kept; callers
// must handle null.
engine::Transform* EntryRoot() {
  KSGame* entry = KSGame::Instance();
  return entry ? entry->GetTransform() : nullptr;
}

// Null means either no entry yet or no child of that name; the two cases are not told apart.
engine::SceneObject* EntryChild(const std::string& name) {
  engine::Transform* root = EntryRoot();
  if (!root) return nullptr;
  engine::Transform* child = root->Find(name);
  return child ? child->GetSceneObject() : nullptr;
}

// 1: warnings and errors; 0: errors only; any other level: everything.
void LogThreshold(const std::string& key, const lua::LuaTable& table) {
  const std::optional<int32_t> level = values::Int(table, key);
  if (!level) return;
  // Two filters are set together, that of Log and that of the engine's Debug, so both let the same
  // levels through. Level 1 sets both to Warning, while 2 or -1 falls to the last branch and opens
  // both.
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

void LogRecordNet(const std::string& key, const lua::LuaTable& table) {
  const std::optional<bool> record = values::Bool(table, key);
  if (!record) return;
  AppDefine::LogRecordNet = *record;
  engine::Debug::Log(Format("-- LogRecordNet {0}\n", *record));
  // Switching off ends here: the flag is cleared, but a recorder made earlier is not removed by
  // this handler.
  if (!*record) return;
  if (NetRecorder::EnsureUnder(EntryRoot())) engine::Debug::Log("-- LogRecordNet created\n");
}

// Drops the tweens whose targets are gone, kills the rest without completing them and stops
// the tweening clock.
void TweenPause(const std::string&, const lua::LuaTable&) {
  // Validate runs before KillAll so that the logged count covers just the tweens without a target;
  // after KillAll there would be none left to count.
  const int dropped = engine::tween::Tweens::Validate();
  Log::Info("TweenPause: {0} tweens without a target dropped", dropped);
  engine::tween::Tweens::KillAll(false);
  // The time scale stays at zero when the handler returns; nothing in this handler sets it back.
  engine::tween::Tweens::SetTimeScale(0.0f);
}

// Network.EnableLog(Network, level) of the scripts.
void NetMsgLog(const std::string& key, const lua::LuaTable& table) {
  const std::optional<int32_t> level = values::Int(table, key);
  if (!level) return;
  lua::LuaState* state = ToolkitLuaState();
  if (!state) return;
  // The script side may not have loaded its Network table yet, so the global and its EnableLog
  // member are each checked for their kind before use. A miss is silent, unlike a wrong level.
  const lua::Value network = state->GetGlobal("Network");
  if (network.GetKind() != lua::Value::Kind::Table) return;
  const lua::Value enableLog = network.AsTable().Get("EnableLog");
  if (enableLog.GetKind() != lua::Value::Kind::Function) return;
  // The table itself goes first, as Lua's colon call passes self: level 2 becomes
  // Network.EnableLog(Network, 2).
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

}  // namespace

void PlayMode(const std::string& key, const lua::LuaTable& table) {
  const std::optional<std::string> name = values::Text(table, key);
  if (!name) return;
  // A name that matches no entry, such as "official" in lower case, leaves the loop without a
  // change or a warning.
  for (const auto& [modeName, mode] : kPlayModes) {
    if (*name != modeName) continue;
    if (FlowHook* flows = FlowHook::For("GameConfig.PlayMode")) flows->SetPlayMode(mode);
    // Outside the hook's test, so the full-flow flag is set for "Official" even when no hook is
    // there. Other modes do not clear it.
    if (mode == GameMode::Official) {
      AppVersionData::ChangeDevFlag(AppVersionData::DevFlag::EnableFullFlow, true);
    }
    return;
  }
}

}  // namespace orvessa::config_switches
