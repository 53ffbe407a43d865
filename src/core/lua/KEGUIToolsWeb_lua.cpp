#include <optional>
#include <string>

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
      // A nil URL is refused by the recoder like an empty one, rather than as a script error.
      .Static("SetSpriteFromUrl", [](const std::optional<std::string>& url, int width, int height,
                                     engine::Object* control, const lua::LuaFunction& callback) {
        KEGUITools::SetSpriteFromUrl(url.value_or(""), width, height, control, callback);
      });
}

}  // namespace orvessa
