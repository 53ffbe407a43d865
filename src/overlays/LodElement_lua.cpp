#include "overlays/LodElement.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodElement(lua::LuaState& state) {
  lua::ClassBinder<LodElement> binder(state, "LodElement");
  binder.Static("New", lua::ComponentConstructor<LodElement>());
  BindField(binder, "_currentScale", &LodElement::_currentScale);
}

}  // namespace orvessa
