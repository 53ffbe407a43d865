/*
 * Registers the UUID, Base64, MD5 and seeded random members of KEGUITools on the binder it is
 * given; UUIDKEY gets only a getter, which builds a new std::string at each read.
 */
#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsIdentifiers(lua::ClassBinder<>& binder) {
  binder.StaticField("UUIDKEY", [] { return std::string(KEGUITools::UUIDKEY); })
      .Static("GetUUID", &KEGUITools::GetUUID)
      .Static("NewUUID", &KEGUITools::NewUUID)
      .Static("StrToBase64", &KEGUITools::StrToBase64)
      .Static("Base64ToStr", &KEGUITools::Base64ToStr)
      .Static("ConvertMD5", &KEGUITools::ConvertMD5)
      .Static("GetRandomNumBySeed", &KEGUITools::GetRandomNumBySeed);
}

}  // namespace orvessa
