#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/MonsterEditHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// The monster layout's editing grid: its size as read-only class constants, its conversions
// on the object, the units as an array of their present objects assigned whole.
void RegisterMonsterEditHelper(lua::LuaState& state) {
  using Helper = MonsterEditHelper;
  lua::ClassBinder<Helper> binder(state, "MonsterEditHelper");
  binder.Static("New", lua::ComponentConstructor<Helper>())
      .StaticField("MaxRow", [] { return Helper::MaxRow; })
      .StaticField("MaxColumn", [] { return Helper::MaxColumn; })
      .StaticField("Length", [] { return Helper::Length; })
      .StaticField("Width", [] { return Helper::Width; })
      .Method("GetColumnValue", &Helper::GetColumnValue)
      .Method("GetRowValue", &Helper::GetRowValue)
      .Method("GetColumnByPosition", &Helper::GetColumnByPosition)
      .Method("GetRowByPosition", &Helper::GetRowByPosition)
      .Method("GetPosition", &Helper::GetPosition)
      .Method("SetOverInterfaceEditPosition", &Helper::SetOverInterfaceEditPosition)
      .Property(
          "monsters", [&state](const Helper& helper) { return TableOf(state, helper.monsters); },
          [](Helper& helper, const lua::LuaTable& units) {
            helper.monsters = RefsOf<MonsterEditUnitPosition>(units, "MonsterEditHelper.monsters");
          });
  BindField(binder, "IsLod0", &Helper::IsLod0);
}

}  // namespace orvessa
