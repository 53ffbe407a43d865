#include "core/helper/ScriptCommands.h"

#include <utility>

#include "core/helper/CommandParameters.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

ScriptCommands::ScriptCommands() {
  ConfigRegistry::Shared().CopyCommands(handlers_);
}

std::vector<std::pair<std::string, ScriptCommands::Hook>>& ScriptCommands::Hooks() {
  static std::vector<std::pair<std::string, Hook>> hooks;
  return hooks;
}

const ScriptCommands& ScriptCommands::Get() {
  if (built_) return *built_;
  // Kept for the life of the process (never released, so nothing depends on exit order).
  built_ = new ScriptCommands();
  // The first build is the point where the show keys join the game-configuration table.
  // Hooks registered while these run are called at once by WhenBuilt, so a copy is walked.
  const std::vector<std::pair<std::string, Hook>> hooks = Hooks();
  for (const auto& named : hooks) named.second();
  return *built_;
}

void ScriptCommands::WhenBuilt(const std::string& hookName, const Hook& hook) {
  if (!hook) return;
  std::vector<std::pair<std::string, Hook>>& hooks = Hooks();
  for (const auto& named : hooks) {
    if (named.first == hookName) return;
  }
  hooks.emplace_back(hookName, hook);
  if (built_) hook();
}

bool ScriptCommands::Run(const std::string& name, const lua::Value& parameters) const {
  const auto found = handlers_.find(name);
  if (found == handlers_.end()) return false;
  found->second(name, CommandParameters(name, parameters));
  return true;
}

void ReportMissingService(const std::string& command, const char* service) {
  engine::Debug::LogWarning(
      Format("Helper.DoCmd {0}: there is no {1}; nothing is done", command, service));
}

void ScriptCommands::ResetStatics() {
  delete built_;
  built_ = nullptr;
}

}  // namespace orvessa
