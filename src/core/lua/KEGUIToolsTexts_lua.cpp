#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsTexts(lua::ClassBinder<>& binder) {
  binder.Static("RemoveRichTextColorTags", &KEGUITools::RemoveRichTextColorTags);
}

}  // namespace orvessa
