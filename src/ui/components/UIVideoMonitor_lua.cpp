/*
 * Exposes UIVideoMonitor to Lua through one binder: a field, a constructor, two readiness checks
 * and the media player event handler.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIVideoMonitor.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIVideoMonitor(lua::LuaState& state) {
  lua::ClassBinder<UIVideoMonitor> binder(state, "UIVideoMonitor");
  BindField(binder, "eventTag", &UIVideoMonitor::eventTag);
  // The readiness checks are bound as statics, while OnMediaPlayerEvent is bound as a method.
  binder.Static("New", lua::ComponentConstructor<UIVideoMonitor>())
      .Static("VideoIsReady", &UIVideoMonitor::VideoIsReady)
      .Static("AudioIsReady", &UIVideoMonitor::AudioIsReady)
      .Method("OnMediaPlayerEvent", &UIVideoMonitor::OnMediaPlayerEvent);
}

}  // namespace orvessa
