/*
 * Binds the tap-to-walk component for scripts. OnClickMap is bound directly to the method a map
 * tap reaches, so a script can set the goal without a tap.
 */
#include "formations/FormationsSubsystem.h"
#include "formations/MyAIDestinationSetter.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// `MyAIDestinationSetter`: the values `targetPos` and `ai`, and `OnClickMap(point)`.
void RegisterMyAIDestinationSetter(lua::LuaState& state) {
  using Setter = MyAIDestinationSetter;
  lua::ClassBinder<Setter> binder(state, "MyAIDestinationSetter");
  BindField(binder, "targetPos", &Setter::targetPos);
  // Empty until the component has started, because OnStart looks the agent up.
  BindField(binder, "ai", &Setter::ai);
  binder.Static("New", lua::ComponentConstructor<Setter>())
      .Method("OnClickMap", &Setter::OnClickMap);
}

}  // namespace orvessa
