/*
 * Binds the component to the scripts, which can construct it and read or replace its animation;
 * the trigger callbacks and play methods are not bound.
 */
#include "battle/BattleSubsystem.h"
#include "battle/ColliderAnimTrigger.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterColliderAnimTrigger(lua::LuaState& state) {
  using T = ColliderAnimTrigger;
  lua::ClassBinder<T>(state, "ColliderAnimTrigger")
      .Static("New", lua::ComponentConstructor<T>())
      .Property(
          "_animation", [](const T& trigger) { return trigger._animation.Get(); },
          [](T& trigger, engine::Animation* animation) { trigger._animation = animation; });
}

}  // namespace orvessa
