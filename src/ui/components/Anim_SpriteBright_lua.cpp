/*
 * Lets Lua scripts construct an Anim_SpriteBright and reach its settings and play state.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_SpriteBright.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_SpriteBright(lua::LuaState& state) {
  using Bright = Anim_SpriteBright;
  lua::ClassBinder<Bright> binder(state, "Anim_SpriteBright");
  binder.Static("New", lua::ComponentConstructor<Bright>());
  BindField(binder, "StartValue", &Bright::StartValue);
  BindField(binder, "EndValue", &Bright::EndValue);
  // This and isRunning are bound here although StaticType registers no field for them; OnWake and
  // the play callbacks set them.
  BindField(binder, "agentObject", &Bright::agentObject);
  BindField(binder, "targetSprite", &Bright::targetSprite);
  BindField(binder, "isRunning", &Bright::isRunning);
}

}  // namespace orvessa
