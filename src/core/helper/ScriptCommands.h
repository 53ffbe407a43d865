#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Internal.h"
#include "core/helper/ConfigRegistry.h"
#include "platform/lua/Value.h"

namespace orvessa {

// The table of the named one-shot commands that the scripts send through Helper.DoCmd: the
// commands registered so far (ConfigRegistry). It is built on first use and then kept for the life
// of the process; the services that must follow its first build (the configuration keys that only
// exist once the commands do) register a hook with WhenBuilt. Main thread only.
class ORVESSA_INTERNAL ScriptCommands {
 public:
  using Handler = CommandHandler;
  using Hook = std::function<void()>;

  // The table; the first call builds it and then runs the hooks, once each, in the order they
  // were registered.
  static const ScriptCommands& Get();
  static bool IsBuilt() { return built_ != nullptr; }
  // Runs `hook` once right after the first build; at once when the table is already built.
  // A hook is registered under a name: registering that name again (a subsystem registered
  // twice) keeps the first hook and runs nothing. An empty hook is ignored.
  static void WhenBuilt(const std::string& hookName, const Hook& hook);

  // Runs the handler of `name` with the parameters; false, with nothing logged, for an
  // unknown name.
  bool Run(const std::string& name, const lua::Value& parameters) const;
  bool Has(const std::string& name) const { return handlers_.count(name) != 0; }
  size_t Count() const { return handlers_.size(); }

  // Forgets the built table, so the next Get builds it again and runs the hooks again (tests
  // share one process). The hooks stay registered.
  static void ResetStatics();

 private:
  ScriptCommands();

  CommandHandlers handlers_;

  static inline const ScriptCommands* built_ = nullptr;
  static std::vector<std::pair<std::string, Hook>>& Hooks();
};

// A command whose service is not there does nothing; the warning says which one was missing.
void ReportMissingService(const std::string& command, const char* service);

}  // namespace orvessa
