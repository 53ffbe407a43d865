#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/FieldBinding.h"
#include "ui/window/DelayClickButton.h"

namespace orvessa {

namespace {

engine::Event<>& ClickOf(engine::Component& c) {
  return static_cast<DelayClickButton&>(c).onClick;
}

}  // namespace

void RegisterDelayClickButton(lua::LuaState& state) {
  lua::ClassBinder<DelayClickButton> binder(state, "DelayClickButton");
  BindField(binder, "delay", &DelayClickButton::delay);
  BindField(binder, "clickTolerance", &DelayClickButton::clickTolerance);
  BindField(binder, "invokeTime", &DelayClickButton::invokeTime);
  BindField(binder, "actualTolernace", &DelayClickButton::actualTolernace);
  BindField(binder, "isExecute", &DelayClickButton::isExecute);
  binder
      .Static("New", lua::ComponentConstructor<DelayClickButton>())
      // The delayed click as an event handle; assigning a handle copies its event in.
      .Property(
          "onClick",
          [](const DelayClickButton& b) {
            return ViewOf(const_cast<DelayClickButton&>(b), ClickOf);
          },
          [](DelayClickButton& b, const std::optional<EventHandle<>>& e) {
            b.onClick = EventFrom(e);
          })
      .Method("Press", &DelayClickButton::Press)
      .Method("OpenWindow", &DelayClickButton::OpenWindow)
      .Method("CloseWindow", &DelayClickButton::CloseWindow);
}

}  // namespace orvessa
