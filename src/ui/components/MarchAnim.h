#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// A click bridge: a button of the object template calls OnClick, which calls the script
// table's "OnClick" function with the table.
class MarchAnim : public engine::Behaviour {
  ENGINE_COMPONENT(MarchAnim)

 public:
  // Keeps the table and, when one is given, reads its "OnClick". Without a table the function
  // read before stays, and a later click calls it with no table.
  void SetLuaTable(const lua::LuaTable& lua);
  // Writes "march anim clicked" and calls the function read, with the table.
  void OnClick();

 protected:
  void OnDestroy() override;

 private:
  lua::LuaTable luaObj_;
  lua::LuaFunction luaOnClick_;
};

}  // namespace orvessa
