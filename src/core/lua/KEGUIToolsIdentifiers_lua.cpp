#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsIdentifiers(lua::ClassBinder<>& binder) {
  binder.StaticField("UUIDKEY", [] { return std::string(KEGUITools::UUIDKEY); })
      .Static("GetUUID", &KEGUITools::GetUUID)
      .Static("NewUUID", &KEGUITools::NewUUID)
      .Static("ConvertMD5", &KEGUITools::ConvertMD5)
      .Static("GetRandomNumBySeed", &KEGUITools::GetRandomNumBySeed);
}

}  // namespace orvessa
