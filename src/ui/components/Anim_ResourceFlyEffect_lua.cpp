/*
 * Opens the whole flight component to Lua, its configuration as well as its running state. A
 * script normally sets the bounds and then calls DoFlyAnim, which replaces the endpoints, the
 * speeds, the accelerations and the flight time.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_ResourceFlyEffect.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_ResourceFlyEffect(lua::LuaState& state) {
  using Fly = Anim_ResourceFlyEffect;
  lua::ClassBinder<Fly> binder(state, "Anim_ResourceFlyEffect");
  binder.Static("New", lua::ComponentConstructor<Fly>());
  BindField(binder, "rotationMax", &Fly::rotationMax);
  BindField(binder, "rotationMin", &Fly::rotationMin);
  BindField(binder, "scaleStart", &Fly::scaleStart);
  BindField(binder, "rotation", &Fly::rotation);
  BindField(binder, "endpoint", &Fly::endpoint);
  BindField(binder, "startpoint", &Fly::startpoint);
  // From here to a2 the values are results of a setup: writing them during a flight bends the rest
  // of it, and the next InitData overwrites the speeds.
  BindField(binder, "v1", &Fly::v1);
  BindField(binder, "a1", &Fly::a1);
  BindField(binder, "v2", &Fly::v2);
  BindField(binder, "a2", &Fly::a2);
  BindField(binder, "speedXMin", &Fly::speedXMin);
  BindField(binder, "speedXMax", &Fly::speedXMax);
  // Both time bounds start at 0, so they need positive values before a flight can be made.
  BindField(binder, "timeMin", &Fly::timeMin);
  BindField(binder, "timeMax", &Fly::timeMax);
  BindField(binder, "speedYMin", &Fly::speedYMin);
  BindField(binder, "speedYMax", &Fly::speedYMax);
  BindField(binder, "t", &Fly::t);
  BindField(binder, "t0", &Fly::t0);
  // Clearing this holds the flight where it is, and setting it again resumes from the same t0.
  BindField(binder, "bDoMove", &Fly::bDoMove);
  // InitData and Move are the inner steps of a flight; DoFlyAnim is the call that also resets the
  // clock and places the object.
  binder.Method("DoFlyAnim", &Fly::DoFlyAnim)
      .Method("InitData", &Fly::InitData)
      .Method("Move", &Fly::Move)
      .Method("TestFly", &Fly::TestFly);
}

}  // namespace orvessa
