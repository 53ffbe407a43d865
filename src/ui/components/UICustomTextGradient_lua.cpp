/*
 * Gives Lua access to the gradient's colours, outline settings and alpha flag, and a constructor.
 * Colours cross as 0-to-1 components through BindColor32, while the other public fields are bound
 * directly. The alpha flag goes through its accessors instead, so a script's write also requests
 * new vertices.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UICustomTextGradient.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// A 32-bit colour field read and written as a colour (components 0 to 1, stored as bytes).
void BindColor32(lua::ClassBinder<UICustomTextGradient>& binder, const char* name,
                 engine::Color32 UICustomTextGradient::*member) {
  // The member pointer is captured by value, so one pair of accessors serves whichever colour is
  // named. Since storage is in bytes, a component that falls between two byte steps reads back
  // slightly different from what the script wrote.
  binder.Property(
      name,
      [member](const UICustomTextGradient& gradient) {
        return static_cast<engine::Color>(gradient.*member);
      },
      [member](UICustomTextGradient& gradient, const engine::Color& color) {
        gradient.*member = engine::Color32(color);
      });
}

}  // namespace

// The outline distance crosses as a 2D vector.
void RegisterUICustomTextGradient(lua::LuaState& state) {
  lua::ClassBinder<UICustomTextGradient> binder(state, "UICustomTextGradient");
  BindColor32(binder, "topColor", &UICustomTextGradient::topColor);
  BindColor32(binder, "bottomColor", &UICustomTextGradient::bottomColor);
  BindField(binder, "m_UseOuline", &UICustomTextGradient::m_UseOuline);
  BindColor32(binder, "oulineColor", &UICustomTextGradient::oulineColor);
  BindField(binder, "oulineDistance", &UICustomTextGradient::oulineDistance);
  // The flag's field is private, and its setter does more than store, so it is bound as a property
  // and not with BindField.
  binder.Static("New", lua::ComponentConstructor<UICustomTextGradient>())
      .Property("useGraphicAlpha", &UICustomTextGradient::useGraphicAlpha,
                &UICustomTextGradient::SetuseGraphicAlpha);
}

}  // namespace orvessa
