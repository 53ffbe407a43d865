#pragma once

#include <cstddef>
#include <string>

#include "core/helper/ConfigRegistry.h"

namespace orvessa {

// Adds the show keys ("ShowCityBuild", "ShowMapBuild", "ShowTroops", "ShowMapTile",
// "ShowMapGround", "ShowPP", "ShowObject", "ShowEffect", "EnableInvokLoop") to the
// game-configuration table, once; later calls do nothing. The command table calls it when it
// is first built. When no Helper.SetGameConfig call has made the game-configuration table
// yet, it is made here with its game keys, so the show keys work from the first call on.
// Both sets are the keys registered so far (ConfigRegistry).
void AddShowConfigKeys();

// Whether the game-configuration table exists (it is made on the first Helper.SetGameConfig
// call or by AddShowConfigKeys), and whether it has a handler for the key.
bool GameConfigTableExists();
bool HasGameConfigKey(const std::string& key);
// The number of keys with a handler; 0 while the table does not exist.
size_t GameConfigKeyCount();
// Forgets the game-configuration table and whether the show keys were added (tests).
void ResetGameConfigTable();

// Registers the keys and commands that set core services: the game keys
// (HelperConfigKeys.cpp, HelperConfigSwitches.cpp), the show keys (HelperConfigShowKeys.cpp)
// and the commands (ScriptCommandHandlers.cpp). Called by the core subsystem's registration.
void RegisterCoreConfigKeys(ConfigRegistrar& keys);
void RegisterCoreShowKeys(ConfigRegistrar& keys);
void RegisterCoreCommands(ConfigRegistrar& keys);

}  // namespace orvessa
