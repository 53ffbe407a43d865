#include "core/helper/ConfigRegistry.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

// A second registrant of one name: the line names both, the first registration stays.
template <class Entry>
void KeepFirst(Entry& entry, const std::string& registrant, const char* what,
               const std::string& name) {
  if (entry.registrant == registrant) return;
  ++entry.registrations;
  engine::Debug::LogError(
      Format("Helper {0} '{1}' of {2} is already registered by {3}; the first "
             "registration stays.\n",
             what, name, registrant, entry.registrant));
}

}  // namespace

ConfigRegistry& ConfigRegistry::Shared() {
  // Never released, so nothing depends on exit order.
  static ConfigRegistry* registry = new ConfigRegistry();
  return *registry;
}

void ConfigRegistry::AddKey(const std::string& registrant, ConfigTable table,
                            const std::string& name, ConfigKey key) {
  const auto found = keys_.find(name);
  if (found != keys_.end()) {
    KeepFirst(found->second, registrant, "configuration key", name);
    return;
  }
  keys_.emplace(name, KeyEntry{registrant, table, std::move(key)});
}

void ConfigRegistry::AddCommand(const std::string& registrant, const std::string& name,
                                ScriptCommand command) {
  const auto found = commands_.find(name);
  if (found != commands_.end()) {
    KeepFirst(found->second, registrant, "command", name);
    return;
  }
  commands_.emplace(name, CommandEntry{registrant, std::move(command)});
}

size_t ConfigRegistry::KeyRegistrations(const std::string& name) const {
  const auto found = keys_.find(name);
  return found == keys_.end() ? 0 : found->second.registrations;
}

size_t ConfigRegistry::CommandRegistrations(const std::string& name) const {
  const auto found = commands_.find(name);
  return found == commands_.end() ? 0 : found->second.registrations;
}

ConfigValueKind ConfigRegistry::KeyKind(const std::string& name) const {
  const auto found = keys_.find(name);
  return found == keys_.end() ? ConfigValueKind::None : found->second.key.kind;
}

void ConfigRegistry::CopyKeys(ConfigTable table, ConfigHandlers& into) const {
  for (const auto& [name, entry] : keys_) {
    if (entry.table == table) into[name] = entry.key.handler;
  }
}

void ConfigRegistry::CopyCommands(CommandHandlers& into) const {
  for (const auto& [name, entry] : commands_) into.emplace(name, entry.command.handler);
}

}  // namespace orvessa
