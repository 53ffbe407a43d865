/*
 * Reads model paths and point lists from script tables, replacing bad input with an empty or
 * shorter result and a log line instead of failing.
 */
#include "world/NpcTableKeys.h"

#include <cstdint>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/lua/Value.h"

namespace orvessa::npc_keys {

std::string ReadModel(const lua::LuaTable& param, const std::string& fallback) {
  if (!param.ContainsKey(Model)) return fallback;
  std::string model = param.TryGet<std::string>(Model, fallback);
  // An empty path skips the check, as it already means no model. A refused path gives an empty
  // string too, not the fallback.
  if (!model.empty() && !engine::asset_paths::CheckRelativePath(model, "BuildNpc lModel")) {
    return {};
  }
  return model;
}

std::vector<engine::Vector3> ReadPoints(const lua::LuaTable& table, const char* key) {
  std::vector<engine::Vector3> points;
  const lua::Value list = table.Get(key);
  if (list.GetKind() != lua::Value::Kind::Table) {
    // A missing key is normal and stays silent; only a value of another kind is reported.
    if (!list.IsNil()) engine::Debug::LogWarning(Format("NPC points: \"{0}\" is not a list", key));
    return points;
  }
  const lua::LuaTable entries = list.AsTable();
  const int64_t count = entries.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value entry = entries.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogWarning(Format("NPC points: entry {0} of \"{1}\" is not a table", i, key));
      continue;
    }
    const lua::LuaTable point = entry.AsTable();
    // Divided as a double and then narrowed: X = 1500 becomes 1.5. Skipped entries leave no gap,
    // so later points move up.
    points.emplace_back(static_cast<float>(point.TryGet<double>("X", 0.0) / 1000.0),
                        static_cast<float>(point.TryGet<double>("Y", 0.0) / 1000.0),
                        static_cast<float>(point.TryGet<double>("Z", 0.0) / 1000.0));
  }
  return points;
}

}  // namespace orvessa::npc_keys
