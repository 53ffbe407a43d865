/*
 * Exposes UISyncPostionComp to Lua. Plain fields go through BindField, the rectangle list through
 * a pair of converting lambdas, and scripts can also construct the component, change its target
 * and read or set its selection.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UISyncPostionComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISyncPostionComp(lua::LuaState& state) {
  using Comp = UISyncPostionComp;
  lua::ClassBinder<Comp> binder(state, "UISyncPostionComp");
  BindField(binder, "syncTarget", &Comp::syncTarget);
  BindField(binder, "isSyncRectDeltaSize", &Comp::isSyncRectDeltaSize);
  BindField(binder, "rectMine", &Comp::rectMine);
  BindField(binder, "rectTarget", &Comp::rectTarget);
  BindField(binder, "oldSizeDetla", &Comp::oldSizeDetla);
  BindField(binder, "current", &Comp::current);
  // The list is converted on each access: a read hands the script what TableOf builds from it, and
  // a write replaces the whole list with what RefsOf makes of the table. The getter captures state
  // by reference, so the Lua state has to outlive this binding.
  binder
      .Property(
          "rectTargetList",
          [&state](const Comp& comp) { return TableOf(state, comp.rectTargetList); },
          [](Comp& comp, const lua::LuaTable& items) {
            comp.rectTargetList =
                RefsOf<engine::ui::RectTransform>(items, "UISyncPostionComp.rectTargetList");
          })
      .Static("New", lua::ComponentConstructor<Comp>())
      .Method("ChangeTarget", &Comp::ChangeTarget)
      .Method("SetSelection", &Comp::SetSelection)
      .Method("GetSelection", &Comp::GetSelection);
}

}  // namespace orvessa
