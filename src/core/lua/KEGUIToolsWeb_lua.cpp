#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/Object.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// GetTranslationText takes the script's trailing arguments as one array (its last parameter).
void BindKEGUIToolsWeb(lua::ClassBinder<>& binder) {
  binder.Static("GetTextFromUrl", &KEGUITools::GetTextFromUrl)
      .Static("GetDataFromUrl", &KEGUITools::GetDataFromUrl)
      .Static("PostDataFromUrl", &KEGUITools::PostDataFromUrl)
      .Static("GetTranslationText", &KEGUITools::GetTranslationText)
      .Static("SetSpriteFromUrl", &KEGUITools::SetSpriteFromUrl);
}

}  // namespace orvessa
