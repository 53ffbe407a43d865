/*
 * Publishes BuildNpc and NpcLine to Lua as shared objects, so a script and C++ can hold the same
 * instance. The NPC's methods are thin lambdas that pass straight on to the C++ ones, which keeps
 * the rules of generation and walking in the class. NpcLine needs more here, because its point
 * list and segment times have to be turned from script tables into C++ containers and back.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Lua.h"
#include "world/BuildNpc.h"
#include "world/NpcScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// The building manager makes the city NPCs (BuildManager.AddBuildNPC / AddNpcObject) and holds
// them in BuildManager.Instance.npcDict; one made with New belongs to no city. An NPC has the
// members of every scripted streamed object (ProceduralLua) and its own.
void RegisterBuildNpc(lua::LuaState& state) {
  procedural_family::JoinProceduralFamily<BuildNpc>();
  lua::SharedClassBinder<BuildNpc> binder(state, "BuildNpc");
  procedural_bindings::BindProceduralLuaMembers(binder);
  // PathNpcDummy has a getter and no setter, while DestroyDelayTime takes writes too. That delay
  // is one static value shared by the NPCs, so a script that sets it through the class changes it
  // for them all.
  binder.Static("New", [] { return std::make_shared<BuildNpc>(); })
      .StaticField("PathNpcDummy", [] { return std::string(BuildNpc::PathNpcDummy); })
      .StaticField(
          "DestroyDelayTime", [] { return BuildNpc::DestroyDelayTime; },
          [](float seconds) { BuildNpc::DestroyDelayTime = seconds; })
      .Method("OnMoveEnd", [](BuildNpc& npc) { npc.OnMoveEnd(); })
      .Method("DestroyMainObj",
              [](BuildNpc& npc, bool enableFade) { npc.DestroyMainObj(enableFade); })
      .Method("BeginGenerate", [](BuildNpc& npc) { npc.BeginGenerate(); })
      .Method("Restart", [](BuildNpc& npc) { npc.Restart(); })
      .Method("ChangeNpcParam",
              [](BuildNpc& npc, const lua::LuaTable& param) { npc.ChangeNpcParam(param); })
      .Method("SetMoveAble", [](BuildNpc& npc, bool able) { npc.SetMoveAble(able); })
      .Method("UpdatePos", [](BuildNpc& npc) { npc.UpdatePos(); })
      .Method("UpdateLocation",
              [](BuildNpc& npc, const engine::Vector3& realTimePosition) {
                npc.UpdateLocation(realTimePosition);
              })
      .Method("StopGenerate", [](BuildNpc& npc) { npc.StopGenerate(); })
      .Method("DestroyByOutSight", [](BuildNpc& npc) { npc.DestroyByOutSight(); });
}

// `NpcLine.New()`; its fields read and write as values (pathPoints an array of Vector3,
// segmented a table of segment index to milliseconds).
void RegisterNpcLine(lua::LuaState& state) {
  lua::SharedClassBinder<NpcLine>(state, "NpcLine")
      .Static("New", [] { return std::make_shared<NpcLine>(); })
      .Property(
          "pathPoints",
          [&state](const NpcLine& line) {
            // The getter holds the Lua state by reference, so the state object has to outlive this
            // binding.
            return npc_bindings::PointsTable(state, line.pathPoints);
          },
          [](NpcLine& line, const lua::LuaTable& points) {
            // Replaces the whole point list and nothing else: segmented, lineLength and useTime
            // keep their values until they are set themselves.
            line.pathPoints = Vector3sOf(points, 2, "pathPoints");
          })
      .Property(
          "segmented", [](const NpcLine& line) { return line.segmented; },
          [](NpcLine& line, const lua::LuaTable& times) {
            // Clearing first makes the assignment a replacement rather than a merge, so an empty
            // table leaves no segment times.
            line.segmented.clear();
            times.ForEach([&line](const lua::Value& key, const lua::Value& value) {
              const double index = key.AsNumber();
              // The range is tested on the double because casting one outside int32_t is undefined
              // behaviour. A key such as 0 or 0.5, or a value that is no number, is passed over
              // without an error.
              if (key.IsNumber() && value.IsNumber() && index >= 1.0 &&
                  index <= std::numeric_limits<int32_t>::max()) {
                // The cast drops the fraction: key 2.7 is stored as segment 2, and if 2 is a key
                // as well, the entry visited later wins.
                line.segmented[static_cast<int32_t>(index)] = static_cast<float>(value.AsNumber());
              }
            });
          })
      .Property(
          "lineLength", [](const NpcLine& line) { return line.lineLength; },
          [](NpcLine& line, float length) { line.lineLength = length; })
      .Property(
          "useTime", [](const NpcLine& line) { return line.useTime; },
          [](NpcLine& line, float time) { line.useTime = time; })
      .Property(
          "loopCount", [](const NpcLine& line) { return line.loopCount; },
          [](NpcLine& line, int32_t count) { line.loopCount = count; })
      .Method("AddPoint", &NpcLine::AddPoint)
      .Method("InitBase", &NpcLine::InitBase)
      .Method("Clear", &NpcLine::Clear)
      .Method("GetStartPoint", &NpcLine::GetStartPoint)
      .Method("GetNextPoint", &NpcLine::GetNextPoint)
      .Method("GetSegmentedRatio", &NpcLine::GetSegmentedRatio);
}

}  // namespace orvessa
