// The effect scatter component in its script form: its fields read and write as values, the
// child effects as an array of objects.
#include "battle/BattleSubsystem.h"
#include "battle/SkillRandomDistributionHelper.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterSkillRandomDistributionHelper(lua::LuaState& state) {
  using H = SkillRandomDistributionHelper;
  lua::ClassBinder<H> binder(state, "SkillRandomDistributionHelper");
  binder.Static("New", lua::ComponentConstructor<H>());
  BindField(binder, "minDisToCenter", &H::minDisToCenter);
  BindField(binder, "maxDisToCenter", &H::maxDisToCenter);
  binder.Property(
      "centerPS", [](const H& helper) { return helper.centerPS.Get(); },
      [](H& helper, engine::SceneObject* center) {
        helper.centerPS = engine::Ref<engine::SceneObject>(center);
      });
  binder.Property(
      "pslist", [&state](const H& helper) { return TableOf(state, helper.pslist); },
      [](H& helper, const lua::LuaTable& items) {
        helper.pslist = RefsOf<engine::SceneObject>(items, "SkillRandomDistributionHelper.pslist");
      });
}

}  // namespace orvessa
