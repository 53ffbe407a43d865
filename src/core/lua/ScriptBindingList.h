#pragma once

#include <vector>

#include "core/Internal.h"

namespace lua {
class LuaState;
}

namespace orvessa {

// The script surface as an ordered list of installers, each putting one class (or one group of
// engine types) into a Lua state. Each subsystem adds its own installers when it registers, so
// the Lua host binds every class without naming the subsystems that own them. Main thread only.
class ORVESSA_INTERNAL ScriptBindingList {
 public:
  using Installer = void (*)(lua::LuaState& state);

  // The list the Lua host applies to every state it opens (also the fresh state of an
  // environment reset).
  static ScriptBindingList& Shared();

  // Appends `installer`; one already listed is not added again, so a subsystem that registers
  // twice changes nothing.
  void Add(Installer installer);
  // Runs every installer on `state`, in the order they were added.
  void InstallInto(lua::LuaState& state) const;

 private:
  std::vector<Installer> installers_;
};

}  // namespace orvessa
