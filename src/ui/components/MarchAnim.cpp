/*
 * Registers the click message and forwards each click to the Lua function last read from the
 * script table.
 */
#include "ui/components/MarchAnim.h"

#include <memory>

#include "platform/engine/app/Debug.h"

namespace orvessa {

const engine::TypeInfo& MarchAnim::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MarchAnim", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MarchAnim>(); });
    info.AddMessage("OnClick", &MarchAnim::OnClick);
    return info;
  }();
  return type;
}

void MarchAnim::SetLuaTable(const lua::LuaTable& lua) {
  luaObj_ = lua;
  if (lua.IsEmpty()) return;
  const lua::Value onClick = lua.Get("OnClick");
  // A value that is not a function clears the handler, so later clicks only log.
  luaOnClick_ =
      onClick.GetKind() == lua::Value::Kind::Function ? onClick.AsFunction() : lua::LuaFunction();
}

void MarchAnim::OnClick() {
  engine::Debug::Log("march anim clicked");
  if (luaOnClick_.IsEmpty()) return;
  // The call runs on a copy, because the script may call SetLuaTable and replace luaOnClick_
  // meanwhile.
  const lua::LuaFunction function = luaOnClick_;
  function.Call({luaObj_.IsEmpty() ? lua::Value() : lua::Value(luaObj_)});
}

void MarchAnim::OnDestroy() {
  luaObj_ = lua::LuaTable();
  luaOnClick_ = lua::LuaFunction();
}

}  // namespace orvessa
