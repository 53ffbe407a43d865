#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/lua/LuaTable.h"

namespace orvessa {

// The handler of one configuration key: called with the key and the whole table, it reads the
// value stored under its key.
using ConfigHandler = std::function<void(const std::string& key, const lua::LuaTable& table)>;
using ConfigHandlers = std::unordered_map<std::string, ConfigHandler>;

// Adds the show keys ("ShowCityBuild", "ShowMapBuild", "ShowTroops", "ShowMapTile",
// "ShowMapGround", "ShowPP", "ShowObject", "ShowEffect", "EnableInvokLoop") to the
// game-configuration table, once; later calls do nothing. The command table calls it when it
// is first built. When no Helper.SetGameConfig call has made the game-configuration table
// yet, it is made here with its game keys, so the show keys work from the first call on.
void AddShowConfigKeys();

// Whether the game-configuration table exists (it is made on the first Helper.SetGameConfig
// call or by AddShowConfigKeys), and whether it has a handler for the key.
bool GameConfigTableExists();
bool HasGameConfigKey(const std::string& key);
// The number of keys with a handler; 0 while the table does not exist.
size_t GameConfigKeyCount();
// Forgets the game-configuration table and whether the show keys were added (tests).
void ResetGameConfigTable();

// The handler sets: the game keys (HelperConfigKeys.cpp), the show keys
// (HelperConfigShowKeys.cpp) and the application keys (HelperConfigApp.cpp).
void AddGameConfigKeys(ConfigHandlers& handlers);
// The game keys of the world, fog, weather and day-night services (HelperConfigWorldKeys.cpp).
void AddWorldConfigKeys(ConfigHandlers& handlers);
// The show keys of the world, march, city and effect services (HelperConfigWorldKeys.cpp).
void AddWorldShowKeys(ConfigHandlers& handlers);
void AddShowKeys(ConfigHandlers& handlers);
void AddAppConfigKeys(ConfigHandlers& handlers);

}  // namespace orvessa
