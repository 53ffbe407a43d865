/*
 * Exposes the TroopsGuidePath component to the scripts. The two static fields go through getter
 * and setter lambdas that read and write the C++ variables directly, so a value set by a script is
 * the one every guide path sees. The path methods convert their Lua array before calling the
 * control, while the other methods are bound straight to the members.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/TroopsGuidePath.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterTroopsGuidePath(lua::LuaState& state) {
  lua::ClassBinder<TroopsGuidePath> binder(state, "TroopsGuidePath");
  binder.Static("New", lua::ComponentConstructor<TroopsGuidePath>())
      .StaticField(
          "B_TROOP_DOWN", [] { return TroopsGuidePath::B_TROOP_DOWN; },
          [](bool down) { TroopsGuidePath::B_TROOP_DOWN = down; })
      .StaticField(
          "m_currLod", [] { return TroopsGuidePath::m_currLod; },
          [](int32_t level) { TroopsGuidePath::m_currLod = level; })
      .Method("OnLodChanged", &TroopsGuidePath::OnLodChanged)
      .Method("Clear", &TroopsGuidePath::Clear)
      .Method("ClearSelectTroops", &TroopsGuidePath::ClearSelectTroops)
      .Method("CreateWithPath",
              [](TroopsGuidePath& control, const lua::LuaTable& path) {
                // The table is read into a native point list first, so an error thrown by the
                // conversion leaves the control untouched.
                control.CreateWithPath(Vector3sOf(path, 2, "CreateWithPath"));
              })
      .Method("UpdateWithPath",
              [](TroopsGuidePath& control, const lua::LuaTable& path) {
                control.UpdateWithPath(Vector3sOf(path, 2, "UpdateWithPath"));
              })
      .Method("Create", &TroopsGuidePath::Create);
  BindField(binder, "lineRenderer", &TroopsGuidePath::lineRenderer);
}

}  // namespace orvessa
