#include "core/lua/KEGUITools.h"

namespace orvessa {

void KEGUITools::EmitEvent(const std::string& /*name*/, const engine::MessageArg& /*param*/) {
  // No Lua state yet, hence no "Events" table: the event has nowhere to go.
}

}  // namespace orvessa
