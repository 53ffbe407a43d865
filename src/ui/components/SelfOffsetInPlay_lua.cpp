/*
 * Gives Lua the class SelfOffsetInPlay: its two positions and its `posInited` flag are bound under
 * their C++ names, and `New` comes from the constructor helper for components.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfOffsetInPlay.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfOffsetInPlay(lua::LuaState& state) {
  using Offset = SelfOffsetInPlay;
  lua::ClassBinder<Offset> binder(state, "SelfOffsetInPlay");
  BindField(binder, "posInited", &Offset::posInited);
  BindField(binder, "startPos", &Offset::startPos);
  BindField(binder, "posOffset", &Offset::posOffset);
  binder.Static("New", lua::ComponentConstructor<Offset>());
}

}  // namespace orvessa
