/*
 * Lets Lua scripts create the move animation, set its positions and flags, and hand it a function
 * to run on completion.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NMove(lua::LuaState& state) {
  using Move = Anim_NMove;
  lua::ClassBinder<Move> binder(state, "Anim_NMove");
  binder.Static("New", lua::ComponentConstructor<Move>());
  BindField(binder, "bUseWorldPos", &Move::bUseWorldPos);
  BindField(binder, "initStartPosOnStart", &Move::initStartPosOnStart);
  BindField(binder, "bUseStartPos", &Move::bUseStartPos);
  BindField(binder, "bMoveOffset", &Move::bMoveOffset);
  BindField(binder, "StartPos", &Move::StartPos);
  BindField(binder, "EndPos", &Move::EndPos);
  // Lua names are case-sensitive: startPos is the captured position, StartPos the configured one.
  // A script that writes startPos itself should also set startPosInited, or the next play captures
  // over it.
  BindField(binder, "startPos", &Move::startPos);
  BindField(binder, "startPosInited", &Move::startPosInited);
  binder.Method("SetSEPosiion", &Move::SetSEPosiion)
      .Method("ResetStartPosFlag", &Move::ResetStartPosFlag)
      .Method("SetLuaFunction", &Move::SetLuaFunction)
      .Method("EndCallback", &Move::EndCallback);
}

}  // namespace orvessa
