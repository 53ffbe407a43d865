/*
 * Turns four configuration values into settings of the resource caches and loaders. Each handler
 * gets its key and the whole table, reads the value through config_values and stops when that
 * gives none, so a value of the wrong kind leaves the old setting in place. AddAppConfigKeys puts
 * the handlers into the map under the names they are looked up by.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/helper/HelperConfig.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

namespace {

namespace values = config_values;

void PrefabUnloadUnusedTime(const std::string& key, const lua::LuaTable& table) {
  if (const std::optional<float> seconds = values::Float(table, key)) {
    // Negative times are raised to zero: -5 is stored as 0, 2.5 stays 2.5.
    ResourceMgr::SetPrefabUnloadUnusedTime(std::max(0.0f, *seconds));
  }
}

void LoaderDisposeTime(const std::string& key, const lua::LuaTable& table) {
  const std::optional<float> seconds = values::Float(table, key);
  if (!seconds) return;
  AbstractResourceLoader::LoaderDisposeTime = std::max(0.0f, *seconds);
  if (AppDefine::LogRes > 0) {
    engine::Debug::LogWarning(Format("Change LoaderDisposeTime to {0}\n", *seconds));
  }
}

// Without an asset cache there is no per-frame cap to set.
void InstanceAsynNum(const std::string& key, const lua::LuaTable& table) {
  const std::optional<int32_t> count = values::Int(table, key);
  if (!count) return;
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->SetInstanceAsynNum(*count);
}

void CleanPoolTime(const std::string& key, const lua::LuaTable& table) {
  if (const std::optional<int32_t> seconds = values::Int(table, key)) {
    // Read as a whole number, so 2.5 is refused here although the two float keys above accept it;
    // the clamp runs on the integer before it is widened.
    PrefabPool::CleanPoolTime = static_cast<float>(std::max(0, *seconds));
  }
}

}  // namespace

void AddAppConfigKeys(ConfigHandlers& handlers) {
  handlers["PrefabUnloadUnusedTime"] = PrefabUnloadUnusedTime;
  handlers["LoaderDisposeTime"] = LoaderDisposeTime;
  handlers["InstanceAsynNum"] = InstanceAsynNum;
  handlers["CleanPoolTime"] = CleanPoolTime;
}

}  // namespace orvessa
