#include <memory>
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/fonts/DynamicGlyphMgr_lua.h"
#include "ui/components/DynamicTextHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDynamicTextHelper(lua::LuaState& state) {
  lua::ClassBinder<DynamicTextHelper>(state, "DynamicTextHelper")
      .Static("New", lua::ComponentConstructor<DynamicTextHelper>())
      // The process's glyph manager, held by the class: scripts get a handle that does not own it.
      .StaticField("GlyphMgr",
                   [] {
                     return std::shared_ptr<DynamicGlyphMgr>(std::shared_ptr<void>(),
                                                             &DynamicTextHelper::GlyphMgr());
                   })
      .Method("SetText", &DynamicTextHelper::SetText)
      .Property("Text", &DynamicTextHelper::Text, &DynamicTextHelper::SetText)
      .Method("SetColor", &DynamicTextHelper::SetColor)
      .Property("Label", &DynamicTextHelper::Label, &DynamicTextHelper::SetLabel);
}

}  // namespace orvessa
