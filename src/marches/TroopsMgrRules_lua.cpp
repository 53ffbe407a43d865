#include "marches/TroopsMgrBindings.h"

namespace orvessa {

// Placeholder until the rules land (helper "rules").
void BindTroopsMgrRules(TroopsMgrBinder& /*binder*/, lua::LuaState& /*state*/) {}

}  // namespace orvessa
