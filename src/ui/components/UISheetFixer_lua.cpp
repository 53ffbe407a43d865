#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UISheetFixer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISheetFixer(lua::LuaState& state) {
  using Fixer = UISheetFixer;
  lua::ClassBinder<Fixer> binder(state, "UISheetFixer");
  BindField(binder, "holdScale", &Fixer::holdScale);
  BindField(binder, "startPos", &Fixer::startPos);
  BindField(binder, "startSize", &Fixer::startSize);
  BindField(binder, "inited", &Fixer::inited);
  BindField(binder, "custom", &Fixer::custom);
  binder.Static("New", lua::ComponentConstructor<Fixer>())
      .Method("InitStart", &Fixer::InitStart)
      .Method("ResetStart", &Fixer::ResetStart)
      .Method("Refresh", &Fixer::Refresh)
      .Method("RefreshPivot", &Fixer::RefreshPivot);
}

}  // namespace orvessa
