/*
 * Publishes Anim_IconEffect to Lua with a constructor, its move, rotation, scale and fade values
 * as fields, and the methods that run it. The strings are the names scripts use, so renaming one
 * breaks those scripts even though the C++ still compiles.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_IconEffect.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_IconEffect(lua::LuaState& state) {
  using Icon = Anim_IconEffect;
  lua::ClassBinder<Icon> binder(state, "Anim_IconEffect");
  binder.Static("New", lua::ComponentConstructor<Icon>());
  BindField(binder, "moveMax", &Icon::moveMax);
  BindField(binder, "moveMin", &Icon::moveMin);
  BindField(binder, "angleMin", &Icon::angleMin);
  BindField(binder, "angleMax", &Icon::angleMax);
  BindField(binder, "rotationMax", &Icon::rotationMax);
  BindField(binder, "rotationMin", &Icon::rotationMin);
  BindField(binder, "scaleEnd", &Icon::scaleEnd);
  BindField(binder, "scaleStart", &Icon::scaleStart);
  BindField(binder, "alphaStart", &Icon::alphaStart);
  BindField(binder, "alphaEnd", &Icon::alphaEnd);
  BindField(binder, "alphaDelay", &Icon::alphaDelay);
  // The key repeats the member's spelling, as duaration does below; Lua matches names exactly, so
  // scripts must write it this way.
  BindField(binder, "alphaDuaration", &Icon::alphaDuaration);
  BindField(binder, "moveEase", &Icon::moveEase);
  BindField(binder, "scaleEase", &Icon::scaleEase);
  BindField(binder, "moveLength", &Icon::moveLength);
  BindField(binder, "angle", &Icon::angle);
  BindField(binder, "rotation", &Icon::rotation);
  BindField(binder, "count", &Icon::count);
  BindField(binder, "duaration", &Icon::duaration);
  // These are bound by member pointer, so a changed parameter list in C++ also changes what
  // scripts have to pass.
  binder.Method("DoAnim", &Icon::DoAnim)
      .Method("Init", &Icon::Init)
      .Method("DoFade", &Icon::DoFade)
      .Method("SetUnActive", &Icon::SetUnActive);
}

}  // namespace orvessa
