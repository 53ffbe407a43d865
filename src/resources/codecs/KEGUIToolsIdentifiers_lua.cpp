#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/KEGUIToolsIdentifiers.h"

namespace orvessa {

// The toolkit's Base64 encoders on its one class table.
void RegisterKEGUIToolsIdentifiers(lua::LuaState& state) {
  lua::ClassBinder<>(state, "KEGUITools", lua::Registrant{"resources"})
      .Static("StrToBase64", &KEGUIToolsIdentifiers::StrToBase64)
      .Static("Base64ToStr", &KEGUIToolsIdentifiers::Base64ToStr);
}

}  // namespace orvessa
