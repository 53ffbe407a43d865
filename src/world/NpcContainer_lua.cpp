/*
 * Exposes NpcContainer to Lua, converting between script tables and the container's C++ lists.
 * Every read of animList or pathPoints builds a new table, so a script that edits the table must
 * assign it back for the container to notice. Path and listener writes go through the container's
 * setters and keep their rules, while the fields bound at the end are written directly, with no
 * turning, playing or stopping as a side effect.
 */
#include <memory>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "world/NpcContainer.h"
#include "world/NpcScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// The NPC container: its fields read and write as values (animList an array of
// EnumTexSheetAnimType numbers, pathPoints an array of Vector3, npcMoveListener the BuildNpc
// told at the end of a walk, ChildRot a read-only Quaternion on the class table).
void RegisterNpcContainer(lua::LuaState& state) {
  using Container = NpcContainer;
  lua::ClassBinder<Container> binder(state, "NpcContainer");
  // ChildRot and ArriveDistance are given a getter only, as they are constants of the class.
  binder.Static("New", lua::ComponentConstructor<Container>())
      .StaticField("ChildRot", [] { return Container::ChildRot; })
      .StaticField("ArriveDistance", [] { return Container::ArriveDistance; })
      .Property(
          "animBehaviour", [](const Container& c) { return c.animBehaviour.Get(); },
          [](Container& c, TexSheetAnimBehaviour* animator) {
            c.animBehaviour = engine::Ref<TexSheetAnimBehaviour>(animator);
          })
      .Property(
          "animList", [&state](const Container& c) { return IntegersTable(state, c.animList); },
          [](Container& c, const lua::LuaTable& kinds) {
            // Entries that are not numbers are dropped and later ones move up: {3, "x", 5} becomes
            // {3, 5}, which makes 5 the kind for index 1.
            c.animList = npc_bindings::IntegersOf(kinds);
          })
      .Property(
          "pathPoints",
          [&state](const Container& c) {
            // A container without a path reads as an empty array, not as nil.
            return npc_bindings::PointsTable(
                state, c.pathPoints ? *c.pathPoints : std::vector<engine::Vector3>());
          },
          [](Container& c, const lua::LuaTable& points) {
            // A fresh vector replaces the shared one, so whoever else holds the former path does
            // not see the script's points. SetPath also stops the walk when there are fewer than
            // 2.
            c.SetPath(std::make_shared<std::vector<engine::Vector3>>(
                Vector3sOf(points, 2, "pathPoints")));
          })
      .Property(
          "self", [](const Container& c) { return c.self.Get(); },
          [](Container& c, engine::Transform* transform) {
            c.self = engine::Ref<engine::Transform>(transform);
          })
      .Property(
          "npcMoveListener",
          [](const Container& c) {
            // Gives an empty pointer when the listener is gone or is some other kind of
            // INpcMoveListener.
            return std::dynamic_pointer_cast<BuildNpc>(c.npcMoveListener.lock());
          },
          [](Container& c, const std::shared_ptr<BuildNpc>& npc) { c.SetMoveEndListener(npc); })
      .Method("InitInstance", &Container::InitInstance)
      .Method("RefreshChildren", &Container::RefreshChildren)
      .Method("ClearChildren", &Container::ClearChildren)
      .Method("SetPath",
              [](Container& c, const lua::LuaTable& points) {
                c.SetPath(std::make_shared<std::vector<engine::Vector3>>(
                    Vector3sOf(points, 2, "SetPath")));
              })
      .Method("SetNpcMoveForward", &Container::SetNpcMoveForward)
      .Method("SetMoveEndListener",
              [](Container& c, const std::shared_ptr<BuildNpc>& npc) { c.SetMoveEndListener(npc); })
      .Method("SetParentWorldPosition", &Container::SetParentWorldPosition)
      .Method("ResetFlag", &Container::ResetFlag)
      .Method("SetBirthPoint", &Container::SetBirthPoint)
      .Method("StartMove", &Container::StartMove)
      .Method("StopMove", &Container::StopMove)
      .Method("SetLastAnimId", &Container::SetLastAnimId)
      .Method("SetFadeIn", &Container::SetFadeIn)
      .Method("SetFadeOut", &Container::SetFadeOut)
      .Method("SetLocation", &Container::SetLocation)
      .Method("PlayAnim", &Container::PlayAnim);
  // Writing faceTo or lastAnim only stores the value; the model shows it at the next turn or
  // animation update. SetLastAnimId is the call that plays at once.
  BindField(binder, "faceTo", &Container::faceTo);
  BindField(binder, "lastAnim", &Container::lastAnim);
  BindField(binder, "parentWorldPos", &Container::parentWorldPos);
  BindField(binder, "nextPos", &Container::nextPos);
  // Writing nextIdx leaves nextPos as it is, so the NPC still heads for the old point until the
  // next one is picked.
  BindField(binder, "nextIdx", &Container::nextIdx);
  BindField(binder, "yoyoIdx", &Container::yoyoIdx);
  BindField(binder, "moveSpeed", &Container::moveSpeed);
  BindField(binder, "forward", &Container::forward);
  // Setting isStop to false resumes towards the present nextPos, whereas StartMove also picks the
  // next point and plays index 1.
  BindField(binder, "isStop", &Container::isStop);
}

}  // namespace orvessa
