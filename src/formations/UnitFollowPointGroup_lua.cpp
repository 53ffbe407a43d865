/*
 * Lets the scripts create point groups and read or assign their points. A group made here is held
 * by shared_ptr, so scripts and a layout can keep the same one. The head and flag cross as single
 * vectors, while the five lists go through BindPoints, which converts whole arrays.
 */
#include <memory>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/UnitFollowPointGroup.h"
#include "formations/UnitFollowPointGroup_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace unit_follow_point_group_binding {

using Group = UnitFollowPointGroup;

// A point list read as a new array of vectors and assigned from one (nil: no points).
void BindPoints(lua::SharedClassBinder<Group>& binder, lua::LuaState& state, const char* name,
                std::vector<engine::Vector3> Group::*member) {
  // The getter holds a reference to state and the setter holds the bare name pointer, so both must
  // outlive the binding; the callers below pass string literals.
  binder.Property(
      name, [&state, member](const Group& group) { return Vector3sTable(state, group.*member); },
      [member, name](Group& group, const lua::LuaTable& points) {
        // Replaces the whole list. Since reading gives a copy, a script that changes one entry
        // must assign the array back for the group to change.
        group.*member = Vector3sOf(points, 1, name);
      });
}

}  // namespace unit_follow_point_group_binding

void RegisterUnitFollowPointGroup(lua::LuaState& state) {
  using unit_follow_point_group_binding::BindPoints;
  using unit_follow_point_group_binding::Group;
  lua::SharedClassBinder<Group> binder(state, "UnitFollowPointGroup");
  binder.Static("New", [] { return std::make_shared<Group>(); })
      .Property(
          "pointHead", [](const Group& group) { return group.pointHead; },
          [](Group& group, const engine::Vector3& point) { group.pointHead = point; })
      .Property(
          "pointFlag", [](const Group& group) { return group.pointFlag; },
          [](Group& group, const engine::Vector3& point) { group.pointFlag = point; });
  BindPoints(binder, state, "pointsNormal1", &Group::pointsNormal1);
  BindPoints(binder, state, "pointsNormal2", &Group::pointsNormal2);
  BindPoints(binder, state, "pointsNormal3", &Group::pointsNormal3);
  BindPoints(binder, state, "pointsProtect", &Group::pointsProtect);
  BindPoints(binder, state, "pointsBoss", &Group::pointsBoss);
}

}  // namespace orvessa
