/*
 * Exposes the two-group visibility switch to Lua as LodAutoVisible, with a constructor, both
 * groups, the start flag and the methods that apply a step or switch the shown group directly. The
 * group setters just store the new references, so no object is switched until a step is applied or
 * SetShowObjectVisible is called.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/LodAutoVisible.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodAutoVisible(lua::LuaState& state) {
  using Visible = LodAutoVisible;
  // The two groups read as arrays of their present objects and are assigned whole.
  lua::ClassBinder<Visible>(state, "LodAutoVisible")
      .Static("New", lua::ComponentConstructor<Visible>())
      .Property(
          "_shownObjectGroup",
          [&state](const Visible& v) { return TableOf(state, v._shownObjectGroup); },
          [](Visible& v, const lua::LuaTable& objects) {
            // The old list is replaced, not extended; objects dropped from it keep the active
            // state they had.
            v._shownObjectGroup =
                RefsOf<engine::SceneObject>(objects, "LodAutoVisible._shownObjectGroup");
          })
      .Property(
          "_hidedObjectGroup",
          [&state](const Visible& v) { return TableOf(state, v._hidedObjectGroup); },
          [](Visible& v, const lua::LuaTable& objects) {
            v._hidedObjectGroup =
                RefsOf<engine::SceneObject>(objects, "LodAutoVisible._hidedObjectGroup");
          })
      .Method("UpdateLod", &Visible::UpdateLod)
      .Method("SetShowObjectVisible", &Visible::SetShowObjectVisible)
      .Method("SetUpdateOnStart", &Visible::SetUpdateOnStart)
      .Property(
          "_updateOnStart", [](const Visible& v) { return v._updateOnStart; },
          [](Visible& v, bool value) { v._updateOnStart = value; });
}

}  // namespace orvessa
