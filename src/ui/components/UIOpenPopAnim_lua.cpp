/*
 * Gives scripts the constructor, both methods and direct access to the component's public fields.
 * The timer state is writable too: setting `bFlag` arms or cancels the pending call without going
 * through the methods.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIOpenPopAnim.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIOpenPopAnim(lua::LuaState& state) {
  using Pop = UIOpenPopAnim;
  lua::ClassBinder<Pop> binder(state, "UIOpenPopAnim");
  BindField(binder, "anim_NScale1", &Pop::anim_NScale1);
  BindField(binder, "anim_NScale2", &Pop::anim_NScale2);
  BindField(binder, "animTragetTransform", &Pop::animTragetTransform);
  BindField(binder, "bFlag", &Pop::bFlag);
  BindField(binder, "timer", &Pop::timer);
  // Written directly, `delay` and `duration` take effect on the next tick of a pending call,
  // because the limit is summed again each time.
  BindField(binder, "delay", &Pop::delay);
  BindField(binder, "duration", &Pop::duration);
  BindField(binder, "luaFunction", &Pop::luaFunction);
  BindField(binder, "isStartRootUIZero", &Pop::isStartRootUIZero);
  binder.Static("New", lua::ComponentConstructor<Pop>())
      .Method("DisplayUIPopAnim", &Pop::DisplayUIPopAnim)
      .Method("OverTimer", &Pop::OverTimer);
}

}  // namespace orvessa
