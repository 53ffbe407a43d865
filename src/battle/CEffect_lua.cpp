/*
 * Exposes CEffect to scripts: its constructor, its play and reset methods and its fields as
 * properties. The handler property is the exception to plain access, as it wraps a script function
 * in a StopEvent that CEffect::Stop calls.
 */
#include <string>

#include "battle/BattleSubsystem.h"
#include "battle/CEffect.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

void RegisterCEffect(lua::LuaState& state) {
  using E = CEffect;
  // Setting playDuration does not move a stop time already fixed; it counts from the next play or
  // glide.
  lua::ClassBinder<E>(state, "CEffect")
      .Static("New", lua::ComponentConstructor<E>())
      .Method("Play", &E::Play)
      .Method("Stop", &E::Stop)
      .Method("ResetAll", &E::ResetAll)
      .Method("TweenMoveTo", &E::TweenMoveTo)
      .Property(
          "prefabName", [](const E& effect) { return effect.prefabName; },
          [](E& effect, const std::string& name) { effect.prefabName = name; })
      // Reads whether a handler is set; a function is called with the effect, nil removes it.
      .Property(
          "onStopEvent", [](const E& effect) { return static_cast<bool>(effect.onStopEvent); },
          [](E& effect, const lua::LuaFunction& handler) {
            // An empty function must not be wrapped: the wrapper would count as a set handler, and
            // Stop would call it.
            if (handler.IsEmpty()) {
              effect.onStopEvent = nullptr;
              return;
            }
            // The handler is captured by value, so it stays available for as long as it is set on
            // the effect.
            effect.onStopEvent = [handler](E& stopped) { handler.Call({lua::Value(&stopped)}); };
          })
      .Property(
          "playDuration", [](const E& effect) { return effect.playDuration; },
          [](E& effect, float seconds) { effect.playDuration = seconds; })
      .Property(
          "playInEnabled", [](const E& effect) { return effect.playInEnabled; },
          [](E& effect, bool play) { effect.playInEnabled = play; })
      .Property(
          "needDeleted", [](const E& effect) { return effect.needDeleted; },
          [](E& effect, bool deleted) { effect.needDeleted = deleted; });
}

}  // namespace orvessa
