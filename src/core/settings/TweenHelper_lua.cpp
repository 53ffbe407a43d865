#include <memory>
#include <type_traits>

#include "core/CoreSubsystem.h"
#include "core/settings/SettingsScriptTypes.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"

// Tweens cross as handles the scripts hold and pass back; they have no script members here.
template <>
struct lua::SharedClass<engine::tween::Tween> : std::true_type {};
template <>
struct lua::SharedClass<engine::tween::Sequence> : std::true_type {};

namespace orvessa {

void RegisterTweenHelper(lua::LuaState& state) {
  using Kind = TweenHelper::ETweenType;
  lua::NameSharedClass<engine::tween::Tween>("Tween");
  lua::NameSharedClass<engine::tween::Sequence>("Sequence");
  lua::ClassBinder<> binder(state, "TweenHelper");
  script_values::BindVariable(binder, "IsPaused", TweenHelper::IsPaused);
  binder
      .StaticField("ETweenType",
                   [&state] {
                     return script_values::EnumTable(state, {{"ETT_None", 0},
                                                             {"ETT_Color", 1},
                                                             {"ETT_Move", 2},
                                                             {"ETT_Scale", 3},
                                                             {"ETT_Rotate", 4},
                                                             {"ETT_Text", 5},
                                                             {"ETT_FillAmount", 6},
                                                             {"ETT_CustomProp1", 7},
                                                             {"ETT_Updown", 8}});
                   })
      .Static("KindName", [](Kind kind) { return TweenHelper::KindName(kind); })
      .Static("GenId", &TweenHelper::GenId)
      .Static("GetSequence", &TweenHelper::GetSequence)
      .Static("FindTween", &TweenHelper::FindTween)
      .Static("KillTweener", &TweenHelper::KillTweener);
}

}  // namespace orvessa
