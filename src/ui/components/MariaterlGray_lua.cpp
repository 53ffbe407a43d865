/*
 * Binds MariaterlGray for Lua, with the shared holder readable and writable as the static field
 * Instance.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/MariaterlGray.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterMariaterlGray(lua::LuaState& state) {
  lua::ClassBinder<MariaterlGray> binder(state, "MariaterlGray");
  BindField(binder, "material", &MariaterlGray::material);
  // Assigning Instance replaces the holder outright, whereas OnWake only fills an empty one.
  binder.Method("SetMaterial", &MariaterlGray::SetMaterial)
      .StaticField(
          "Instance", [] { return MariaterlGray::Instance(); },
          [](MariaterlGray* instance) { MariaterlGray::SetInstance(instance); });
  binder.Static("New", lua::ComponentConstructor<MariaterlGray>());
}

}  // namespace orvessa
