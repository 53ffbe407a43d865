#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UISheetFixerOwner.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISheetFixerOwner(lua::LuaState& state) {
  using Owner = UISheetFixerOwner;
  lua::ClassBinder<Owner> binder(state, "UISheetFixerOwner");
  BindField(binder, "currrentState", &Owner::currrentState);
  binder.Static("New", lua::ComponentConstructor<Owner>())
      .Method("ChangeState", &Owner::ChangeState)
      .Method("IsUseCustomPos", &Owner::IsUseCustomPos);
}

}  // namespace orvessa
