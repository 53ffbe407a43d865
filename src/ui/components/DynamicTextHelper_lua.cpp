/*
 * Exposes DynamicTextHelper to Lua: public fields become read and write properties through
 * BindField, while the text, color and font map operations become methods.
 */
#include <memory>
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/fonts/DynamicGlyphMgr_lua.h"
#include "ui/components/DynamicTextHelper.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDynamicTextHelper(lua::LuaState& state) {
  lua::ClassBinder<DynamicTextHelper> binder(state, "DynamicTextHelper");
  BindField(binder, "label", &DynamicTextHelper::label);
  BindField(binder, "label2", &DynamicTextHelper::label2);
  BindField(binder, "content", &DynamicTextHelper::content);
  BindField(binder, "forceUpdate", &DynamicTextHelper::forceUpdate);
  binder
      .Static("New", lua::ComponentConstructor<DynamicTextHelper>())
      // The process's glyph manager, held by the class: scripts get a handle that does not own it.
      .StaticField("dynamic",
                   [] {
                     // The aliasing constructor with an empty owner gives a pointer without a
                     // reference count, so letting go of the Lua handle deletes nothing. The
                     // handle does not keep the manager alive either.
                     return std::shared_ptr<DynamicGlyphMgr>(std::shared_ptr<void>(),
                                                             &DynamicTextHelper::dynamic());
                   })
      .Method("SetText", &DynamicTextHelper::SetText)
      .Method("SetColor", &DynamicTextHelper::SetColor)
      .Method("RefreshText", &DynamicTextHelper::RefreshText)
      .Method("RefreshFontMap", &DynamicTextHelper::RefreshFontMap);
}

}  // namespace orvessa
