#include "marches/MarchesSubsystem.h"

#include "core/lua/ScriptBindingList.h"

namespace orvessa {

void RegisterMarchesSubsystem() {
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterTroopsMgr);
}

}  // namespace orvessa
