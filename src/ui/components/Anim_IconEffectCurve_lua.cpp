/*
 * Exposes the curved icon flight to Lua: New builds the component, the tuning values and node
 * references become fields, and DoAnim and Init become methods. A Lua function can become the
 * arrival callback by two routes, the callback property or the last argument of DoAnim, and both
 * use the same conversion to a delegate that takes the icon's object. No flight starts here; the
 * function only describes the class to the given Lua state.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_IconEffectCurve.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_IconEffectCurve(lua::LuaState& state) {
  using Curve = Anim_IconEffectCurve;
  using Arrival = void(engine::SceneObject*);
  // Arrival above spells out the signature of Curve::Callback, so the two must change together.
  lua::ClassBinder<Curve> binder(state, "Anim_IconEffectCurve");
  binder.Static("New", lua::ComponentConstructor<Curve>());
  BindField(binder, "offsetRandom", &Curve::offsetRandom);
  BindField(binder, "end", &Curve::end);
  BindField(binder, "start", &Curve::start);
  BindField(binder, "durationMin", &Curve::durationMin);
  BindField(binder, "durationMax", &Curve::durationMax);
  // Init draws this for each flight from durationMin and durationMax, so scripts tune those two
  // bounds instead.
  BindField(binder, "duration", &Curve::duration);
  BindField(binder, "randomLengthMin", &Curve::randomLengthMin);
  BindField(binder, "randomLengthMax", &Curve::randomLengthMax);
  BindField(binder, "randomPointNormalizeMin", &Curve::randomPointNormalizeMin);
  BindField(binder, "randomPointNormalizeMax", &Curve::randomPointNormalizeMax);
  BindField(binder, "controlPoint", &Curve::controlPoint);
  BindField(binder, "subNode", &Curve::subNode);
  BindField(binder, "subNodeSprite", &Curve::subNodeSprite);
  BindField(binder, "subNodeBorder", &Curve::subNodeBorder);
  BindField(binder, "subBG", &Curve::subBG);
  BindField(binder, "easeType", &Curve::easeType);
  binder
      // Write only: f(icon) when the flight ends; nil clears it. Reading gives nil.
      .Property(
          "callback", [](const Curve&) { return lua::Value(); },
          [](Curve& c, const lua::LuaFunction& f) { c.callback = lua::ToDelegate<Arrival>(f); })
      .Method("DoAnim",
              [](Curve& c, engine::Vector2 start, engine::Vector2 end, float delay,
                 const lua::LuaFunction& cb) {
                // Because the conversion matches the property's, a nil cb leaves the flight
                // without a callback, and the icon is then destroyed on arrival.
                c.DoAnim(start, end, delay, lua::ToDelegate<Arrival>(cb));
              })
      .Method("Init", &Curve::Init);
}

}  // namespace orvessa
