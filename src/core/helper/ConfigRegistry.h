#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/Internal.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class CommandParameters;

// The handler of one configuration key: called with the key and the whole table, it reads the
// value stored under its key.
using ConfigHandler = std::function<void(const std::string& key, const lua::LuaTable& table)>;
using ConfigHandlers = std::unordered_map<std::string, ConfigHandler>;

// A command's handler: the command's name and the reader of its parameter table.
using CommandHandler =
    std::function<void(const std::string& name, const CommandParameters& params)>;
using CommandHandlers = std::unordered_map<std::string, CommandHandler>;

// The table a configuration key belongs to: Helper.SetGameConfig's game keys, the show keys
// that join that table on the first command, or Helper.SetAppConfig's application keys.
enum class ORVESSA_INTERNAL ConfigTable { Game, Show, App };

// What a key reads from the value stored under it; None for a key whose value is not read.
enum class ORVESSA_INTERNAL ConfigValueKind {
  None,
  Boolean,
  Integer,
  Number,
  Text,
  TextList,
  Table,
  Function,
  // A flag or a 32-bit whole number.
  FlagOrInteger,
  // A pair {text, flag}.
  TextAndFlag,
};

// What a command reads from its parameter table; None for a command that reads nothing.
enum class ORVESSA_INTERNAL CommandParamKind {
  None,
  // Items 1, 2, ... of the table.
  Texts,
  Integers,
  Vectors,
  Objects,
  // Named fields.
  Fields,
};

struct ORVESSA_INTERNAL ConfigKey {
  ConfigValueKind kind = ConfigValueKind::None;
  ConfigHandler handler;
};

struct ORVESSA_INTERNAL ScriptCommand {
  CommandParamKind params = CommandParamKind::None;
  CommandHandler handler;
};

// The vocabulary of the configuration tables and the command table: every key and command with
// its value kind and its effect, registered by the subsystem whose service it sets (from that
// subsystem's registration function, before the first script runs). The dispatchers
// (Helper.SetGameConfig, Helper.SetAppConfig, Helper.DoCmd) build their tables from it.
//
// A name is registered by one registrant. The same registrant registering it again (its
// subsystem registered twice) changes nothing; another registrant registering it is an error:
// one error line, the first registration stays, and the name counts one registration more.
// Main thread only.
class ORVESSA_INTERNAL ConfigRegistry {
 public:
  // The registry the dispatchers read; lives for the whole process.
  static ConfigRegistry& Shared();

  void AddKey(const std::string& registrant, ConfigTable table, const std::string& name,
              ConfigKey key);
  void AddCommand(const std::string& registrant, const std::string& name, ScriptCommand command);

  // How many registrants registered the name as a key, or as a command (0 when none did).
  size_t KeyRegistrations(const std::string& name) const;
  size_t CommandRegistrations(const std::string& name) const;
  // The kind of a registered key's value (None for an unknown key).
  ConfigValueKind KeyKind(const std::string& name) const;

  // Adds the handlers of the keys of `table`, or of every command, to `into`.
  void CopyKeys(ConfigTable table, ConfigHandlers& into) const;
  void CopyCommands(CommandHandlers& into) const;

 private:
  struct KeyEntry {
    std::string registrant;
    ConfigTable table;
    ConfigKey key;
    size_t registrations = 1;
  };
  struct CommandEntry {
    std::string registrant;
    ScriptCommand command;
    size_t registrations = 1;
  };

  std::unordered_map<std::string, KeyEntry> keys_;
  std::unordered_map<std::string, CommandEntry> commands_;
};

// One registrant's registrations into a registry (the shared one unless told):
//
//   ConfigRegistrar keys("world");
//   keys.Game("ShowTileDetail", config_keys::Action(...));
//   keys.Command("RefreshFocusCity", {CommandParamKind::None, RefreshFocusCity});
class ORVESSA_INTERNAL ConfigRegistrar {
 public:
  explicit ConfigRegistrar(std::string registrant,
                           ConfigRegistry& registry = ConfigRegistry::Shared())
      : registrant_(std::move(registrant)), registry_(registry) {}

  ConfigRegistrar& Game(const std::string& name, ConfigKey key) {
    registry_.AddKey(registrant_, ConfigTable::Game, name, std::move(key));
    return *this;
  }
  ConfigRegistrar& Show(const std::string& name, ConfigKey key) {
    registry_.AddKey(registrant_, ConfigTable::Show, name, std::move(key));
    return *this;
  }
  ConfigRegistrar& App(const std::string& name, ConfigKey key) {
    registry_.AddKey(registrant_, ConfigTable::App, name, std::move(key));
    return *this;
  }
  ConfigRegistrar& Command(const std::string& name, ScriptCommand command) {
    registry_.AddCommand(registrant_, name, std::move(command));
    return *this;
  }

 private:
  std::string registrant_;
  ConfigRegistry& registry_;
};

}  // namespace orvessa
