/*
 * Exposes the fader to scripts: its mode enumeration, a constructor, its settings, the two fades,
 * the return to the pool and the finished event. The settings are written straight to the
 * component without range checks, so a change made during a fade counts from the next tick.
 */
#include "core/lua/bindings/EventHandles.h"
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/AnimS_FadeSimple.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/TileCollideManager.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// The event view works on a plain component, hence the cast down. It is unchecked and holds
// because the function is paired only with a fader, in the OnFadeFinished property below.
engine::Event<>& FadeFinishedOf(engine::Component& c) {
  return static_cast<AnimS_FadeSimple&>(c).OnFadeFinished();
}

}  // namespace

void RegisterAnimS_FadeSimple(lua::LuaState& state) {
  using Fade = AnimS_FadeSimple;
  using Mode = Fade::ComponentMode;
  lua::BindEnum<Mode>(state, "AnimS_FadeSimple.ComponentMode",
                      {{"TileManager", Mode::TileManager}, {"SpriteArray", Mode::SpriteArray}});
  // The sprite list's getter captures the state by reference, so the state must outlive this
  // binding. The event getter receives a const fader and casts that away, because the handle needs
  // the mutable event.
  lua::ClassBinder<Fade>(state, "AnimS_FadeSimple")
      .Static("New", lua::ComponentConstructor<Fade>())
      .Property(
          "_fadeInTimeout", [](const Fade& f) { return f._fadeInTimeout; },
          [](Fade& f, float seconds) { f._fadeInTimeout = seconds; })
      .Property(
          "_spriteArray", [&state](const Fade& f) { return TableOf(state, f._spriteArray); },
          [](Fade& f, const lua::LuaTable& items) {
            // Assigning replaces the whole list; nothing is appended to the sprites already held.
            f._spriteArray = RefsOf<engine::SpriteRenderer>(items, "AnimS_FadeSimple._spriteArray");
          })
      .Property(
          "_collideMgr", [](const Fade& f) { return f._collideMgr.Get(); },
          [](Fade& f, TileCollideManager* manager) {
            // A null manager is tolerated later: ApplyAlpha tests the reference before use and
            // then writes nothing.
            f._collideMgr = engine::Ref<TileCollideManager>(manager);
          })
      .Property(
          "_componentMode", [](const Fade& f) { return f._componentMode; },
          [](Fade& f, Mode mode) { f._componentMode = mode; })
      .Method("FadeIn", &Fade::FadeIn)
      .Method("FadeOut", &Fade::FadeOut)
      // The finished event as a handle: fade.OnFadeFinished:AddListener(f) after a fade starts.
      .Property("OnFadeFinished",
                [](const Fade& f) { return ViewOf(const_cast<Fade&>(f), &FadeFinishedOf); })
      .Method("OnUnSpawn", &Fade::OnUnSpawn);
}

}  // namespace orvessa
