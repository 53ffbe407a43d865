/*
 * Publishes TweenHelper to scripts as a table of static functions, with the kinds as a nested
 * enumeration table and the pause switch as a variable. It creates no instances.
 */
#include <memory>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/TweenTypes.h"
#include "core/settings/SettingsScriptTypes.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTweenHelper(lua::LuaState& state) {
  using Kind = TweenHelper::ETweenType;
  lua::ClassBinder<> binder(state, "TweenHelper");
  // Scripts see the same names that KindName writes into ids. A new kind needs an entry here to be
  // reachable by name, and a case in KindName, without which its ids carry its number.
  lua::BindEnum<Kind>(state, "TweenHelper.ETweenType",
                      {{"ETT_None", Kind::ETT_None},
                       {"ETT_Color", Kind::ETT_Color},
                       {"ETT_Move", Kind::ETT_Move},
                       {"ETT_Scale", Kind::ETT_Scale},
                       {"ETT_Rotate", Kind::ETT_Rotate},
                       {"ETT_Text", Kind::ETT_Text},
                       {"ETT_FillAmount", Kind::ETT_FillAmount},
                       {"ETT_CustomProp1", Kind::ETT_CustomProp1},
                       {"ETT_Updown", Kind::ETT_Updown}});
  script_values::BindVariable(binder, "IsPaused", TweenHelper::IsPaused);
  binder.Static("KindName", [](Kind kind) { return TweenHelper::KindName(kind); })
      .Static("GenId", &TweenHelper::GenId)
      .Static("GetSequence", &TweenHelper::GetSequence)
      .Static("FindTween", &TweenHelper::FindTween)
      .Static("KillTweener", &TweenHelper::KillTweener);
}

}  // namespace orvessa
