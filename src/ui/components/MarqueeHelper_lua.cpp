#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/MarqueeHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterMarqueeHelper(lua::LuaState& state) {
  using Ticker = MarqueeHelper;
  lua::ClassBinder<Ticker> binder(state, "MarqueeHelper");
  BindField(binder, "pmdText", &Ticker::pmdText);
  BindField(binder, "isEnd", &Ticker::isEnd);
  BindField(binder, "loopTimes", &Ticker::loopTimes);
  BindField(binder, "speed", &Ticker::speed);
  BindField(binder, "bgLength", &Ticker::bgLength);
  BindField(binder, "deFaultPosX", &Ticker::deFaultPosX);
  BindField(binder, "bgObj", &Ticker::bgObj);
  BindField(binder, "setDefaultPos", &Ticker::setDefaultPos);
  BindField(binder, "restarCoroutine", &Ticker::restarCoroutine);
  BindField(binder, "isBeStop", &Ticker::isBeStop);
  binder.Static("New", lua::ComponentConstructor<Ticker>())
      .Method("AddMessage", &Ticker::AddMessage)
      .Method("ClearAllMessage", &Ticker::ClearAllMessage)
      .Method("ResetPos", &Ticker::ResetPos)
      .Method("CheakMarqueeCompelete", &Ticker::CheakMarqueeCompelete);
}

}  // namespace orvessa
