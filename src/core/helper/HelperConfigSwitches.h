#pragma once

#include <string>

#include "platform/lua/LuaTable.h"

namespace orvessa::config_switches {

// The handlers of the game keys that do more than store one value (HelperConfigSwitches.cpp,
// HelperConfigRoutines.cpp). Each takes its key and the whole table.
void LogThreshold(const std::string& key, const lua::LuaTable& table);
void LogToFile(const std::string& key, const lua::LuaTable& table);
void LogErrorToNet(const std::string& key, const lua::LuaTable& table);
void LogRecordNet(const std::string& key, const lua::LuaTable& table);
void PlayMode(const std::string& key, const lua::LuaTable& table);
void TweenPause(const std::string& key, const lua::LuaTable& table);
void NetMsgLog(const std::string& key, const lua::LuaTable& table);
void TestInitSDK(const std::string& key, const lua::LuaTable& table);
void TestInitBundleDict(const std::string& key, const lua::LuaTable& table);

}  // namespace orvessa::config_switches
