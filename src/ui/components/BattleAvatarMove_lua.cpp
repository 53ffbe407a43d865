/*
 * Registers the battle avatar pointer with Lua: its parts and fades as fields, its growth, turn
 * and fade calls as methods.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/Anim_NFadeAll.h"
#include "ui/components/BattleAvatarMove.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RefListBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterBattleAvatarMove(lua::LuaState& state) {
  using Move = BattleAvatarMove;
  lua::ClassBinder<Move> binder(state, "BattleAvatarMove");
  // A line or head that a script sets before start is kept, since OnStart searches only for those
  // left empty.
  BindField(binder, "lineRT", &Move::lineRT);
  BindField(binder, "headRT", &Move::headRT);
  BindField(binder, "anim_NFadeIn1", &Move::anim_NFadeIn1);
  BindField(binder, "anim_NFadeIn2", &Move::anim_NFadeIn2);
  BindField(binder, "anim_NFadeAllIn", &Move::anim_NFadeAllIn);
  BindRefList(binder, "needFadeObj", &Move::needFadeObj, "SceneObject");
  // The methods are bound directly, so scripts pass arguments in the C++ order: in Begine and
  // RotateDire the callback comes before the duration.
  binder.Static("New", lua::ComponentConstructor<Move>())
      .Method("Begine", &Move::Begine)
      .Method("RotateDire", &Move::RotateDire)
      .Method("OverRotateDire", &Move::OverRotateDire)
      .Method("Over", &Move::Over)
      .Method("InitAvatarFade", &Move::InitAvatarFade)
      .Method("SetAvatarFade", &Move::SetAvatarFade);
}

}  // namespace orvessa
