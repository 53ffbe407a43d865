/*
 * Makes the pinch markers' component available to Lua. The placement offset is a plain field,
 * while the two images go through getters and setters because the component holds them privately
 * as references.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIFingerHud.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIFingerHud(lua::LuaState& state) {
  using Hud = UIFingerHud;
  lua::ClassBinder<Hud> binder(state, "UIFingerHud");
  BindField(binder, "offsetzero", &Hud::offsetzero);
  binder.Static("New", lua::ComponentConstructor<Hud>())
      .Property("Touch0", &Hud::Touch0, &Hud::SetTouch0)
      .Property("Touch1", &Hud::Touch1, &Hud::SetTouch1);
}

}  // namespace orvessa
