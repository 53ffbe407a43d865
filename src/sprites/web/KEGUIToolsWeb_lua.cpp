#include <optional>
#include <string>

#include "platform/engine/core/Object.h"
#include "platform/lua/Lua.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/web/KEGUIToolsWeb.h"

namespace orvessa {

// The toolkit's web requests on its one class table. GetTranslationText takes the script's
// trailing arguments as one array (its last parameter).
void RegisterKEGUIToolsWeb(lua::LuaState& state) {
  lua::ClassBinder<>(state, "KEGUITools", lua::Registrant{"sprites"})
      .Static("GetTextFromUrl", &KEGUIToolsWeb::GetTextFromUrl)
      .Static("GetDataFromUrl", &KEGUIToolsWeb::GetDataFromUrl)
      .Static("PostDataFromUrl", &KEGUIToolsWeb::PostDataFromUrl)
      .Static("GetTranslationText", &KEGUIToolsWeb::GetTranslationText)
      // A nil URL is refused by the recoder like an empty one, rather than as a script error.
      .Static("SetSpriteFromUrl", [](const std::optional<std::string>& url, int width, int height,
                                     engine::Object* control, const lua::LuaFunction& callback) {
        KEGUIToolsWeb::SetSpriteFromUrl(url.value_or(""), width, height, control, callback);
      });
}

}  // namespace orvessa
