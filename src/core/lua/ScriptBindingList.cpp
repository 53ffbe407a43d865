#include "core/lua/ScriptBindingList.h"

#include <algorithm>

namespace orvessa {

ScriptBindingList& ScriptBindingList::Shared() {
  static ScriptBindingList list;
  return list;
}

void ScriptBindingList::Add(Installer installer) {
  if (std::find(installers_.begin(), installers_.end(), installer) == installers_.end()) {
    installers_.push_back(installer);
  }
}

void ScriptBindingList::InstallInto(lua::LuaState& state) const {
  for (Installer installer : installers_) installer(state);
}

}  // namespace orvessa
