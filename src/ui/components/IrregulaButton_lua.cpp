#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/IrregulaButton.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterIrregulaButton(lua::LuaState& state) {
  using Irregular = IrregulaButton;
  lua::ClassBinder<Irregular> binder(state, "IrregulaButton");
  BindField(binder, "image", &Irregular::image);
  binder.Static("New", lua::ComponentConstructor<Irregular>());
}

}  // namespace orvessa
