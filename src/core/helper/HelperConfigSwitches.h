#pragma once

#include <string>

#include "platform/lua/LuaTable.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa::config_switches {

// The handlers of the core's game keys that do more than store one value. Each takes its key
// and the whole table.
void LogThreshold(const std::string& key, const lua::LuaTable& table);
void LogRecordNet(const std::string& key, const lua::LuaTable& table);
void PlayMode(const std::string& key, const lua::LuaTable& table);
void TweenPause(const std::string& key, const lua::LuaTable& table);
void NetMsgLog(const std::string& key, const lua::LuaTable& table);

// The entry's scene object, where the diagnostic children live, and its child of that name;
// none before the entry wakes (the keys of other subsystems find their children here too).
engine::Transform* EntryRoot();
engine::SceneObject* EntryChild(const std::string& name);

}  // namespace orvessa::config_switches
