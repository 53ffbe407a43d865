/*
 * Gives Lua scripts the icon set class by binding each name to a small lambda that converts the
 * arguments and forwards to the C++ object. Tables pass through the icon_set_tables helpers, which
 * also receive the name of the called method. The rules on ranges, waiting and failure stay in
 * ProceduralIcons, so most bindings hold no logic. PathMainRoot and DestroyDelayTime are static: a
 * script that writes them changes them for all icon sets. The colours are plain fields, handed to
 * the mesh when its object arrives, so writing one later does not recolour a mesh already
 * attached.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "overlays/IconSetTables.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/ProceduralIconsScript.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// Icon sets on the map come from World.AddIconsSet; one made with New belongs to no map. An
// icon set has the members of every script-driven streamed object (ProceduralLua) and its
// own. Lists cross as Lua arrays, the index maps as tables of integer pairs, the points as an
// array of integer arrays, the data as a table of its fields; the colours read and write as
// values.
void RegisterProceduralIcons(lua::LuaState& state) {
  using Icons = ProceduralIcons;
  namespace tables = icon_set_tables;
  procedural_family::JoinProceduralFamily<Icons>();
  lua::SharedClassBinder<Icons> binder(state, "ProceduralIcons");
  procedural_bindings::BindProceduralLuaMembers(binder);
  // The object must be owned by a shared_ptr: LoadData and LoadAllIcons call shared_from_this,
  // which throws for an object without such an owner.
  binder.Static("New", [] { return std::make_shared<Icons>(); })
      .Method("SetIndexMap",
              [](Icons& self, const lua::LuaTable& groupMap, const lua::LuaTable& activeMap) {
                // Both tables are converted before the set is touched, and each call replaces the
                // two maps whole; entries are not merged with earlier ones.
                self.SetIndexMap(tables::IndexMapOf(groupMap, "ProceduralIcons.SetIndexMap"),
                                 tables::IndexMapOf(activeMap, "ProceduralIcons.SetIndexMap"));
              })
      .Property("IsUsingIndex", [](const Icons& self) { return self.IsUsingIndex(); })
      .Property(
          "DataFile", [](const Icons& self) { return self.DataFile(); },
          [](Icons& self, const std::string& path) { self.SetDataFile(path); })
      .Method("InitSightState", [](Icons& self) { self.InitSightState(); })
      .Property(
          "SaveInitPoint", [](const Icons& self) { return self.SaveInitPoint(); },
          [](Icons& self, bool save) { self.SetSaveInitPoint(save); })
      // The callback (may be nil) gets the data.
      .Method("LoadData",
              [](Icons& self, const std::optional<lua::LuaFunction>& callback) {
                // A missing callback and an empty function both become a null DataLoadedCall,
                // which LoadData does not queue. Wrapped in the lambda below, an empty function
                // would look callable and be called.
                if (!callback || callback->IsEmpty()) {
                  self.LoadData(nullptr);
                  return;
                }
                // The function is captured by value because the load may end long after this
                // binding has returned. With the data already there, the script is called before
                // LoadData returns.
                self.LoadData([call = *callback](const MapIconsSetData& data) {
                  // The script gets a table built from the data, as the reference is good only
                  // during the callback.
                  call.Call({lua::Value(tables::DataTable(call, data))});
                });
              })
      .Property("IsDataLoaded", [](const Icons& self) { return self.IsDataLoaded(); })
      .Method("ResetAllPoints", [](Icons& self) { self.ResetAllPoints(); })
      .Method("PrintPointInfo", [](Icons& self, int32_t index) { self.PrintPointInfo(index); })
      .Method("SavePointPropList",
              [](Icons& self, int32_t group, const lua::LuaTable& list) {
                // Only stores the numbers. The kinds change when the data or the mesh object
                // arrives, or at the next ChangePointPropList.
                self.SavePointPropList(group,
                                       tables::IntsOf(list, "ProceduralIcons.SavePointPropList"));
              })
      .Method("ChangePointPropList",
              [](Icons& self, int32_t group, const lua::LuaTable& list) {
                // Also applies numbers left waiting by earlier SavePointPropList calls, for every
                // group and not just this one.
                self.ChangePointPropList(
                    group, tables::IntsOf(list, "ProceduralIcons.ChangePointPropList"));
              })
      .Method("ChangePointByPropList",
              [](Icons& self, const lua::LuaTable& points, const lua::LuaTable& props) {
                const char* who = "ProceduralIcons.ChangePointByPropList";
                // The lists pair up by place: points {3,5} with props {7,8} give the third point
                // kind 7 and the fifth kind 8.
                self.ChangePointByPropList(tables::IntsOf(points, who), tables::IntsOf(props, who));
              })
      .Method("SetActive", [](Icons& self, bool active) { self.SetActive(active); })
      .Property("IsShowing", [](const Icons& self) { return self.IsShowing(); })
      .Method("UpdateDataPoints",
              [](Icons& self, const lua::LuaTable& points, int32_t pcount) {
                // pcount is the number of values per point and goes with the rows: {7,10,20}
                // belongs with 3. An attached mesh keeps its old look until something rebuilds it,
                // such as ChangePointByPropList.
                self.UpdateDataPoints(tables::PointsOf(points, "ProceduralIcons.UpdateDataPoints"),
                                      pcount);
              })
      .Method("SavePoints", [](Icons& self, const std::string& prefix) { self.SavePoints(prefix); })
      .Method("GetGroupId",
              [](const Icons& self, int32_t propId) { return self.GetGroupId(propId); })
      .Method("GetPointIndex",
              [](const Icons& self, int32_t index) { return self.GetPointIndex(index); })
      .Method("GetInSightByLod",
              [](const Icons& self, int32_t lod) { return self.GetInSightByLod(lod); })
      .Method("BeginGenerate", [](Icons& self) { self.BeginGenerate(); })
      .Method("StopGenerate", [](Icons& self) { self.StopGenerate(); })
      .Method("UpdateAllIcon", [](Icons& self) { self.UpdateAllIcon(); })
      .Method("LoadAllIcons",
              [](Icons& self, int32_t requestFrame) { self.LoadAllIcons(requestFrame); })
      .Method("DestroyMainObj",
              [](Icons& self, bool enableFade) { self.DestroyMainObj(enableFade); })
      .StaticField(
          "PathMainRoot", [] { return Icons::PathMainRoot; },
          [](const std::string& path) { Icons::PathMainRoot = path; })
      .StaticField(
          "DestroyDelayTime", [] { return Icons::DestroyDelayTime; },
          [](float seconds) { Icons::DestroyDelayTime = seconds; })
      .Property(
          "_color", [](const Icons& self) { return self._color; },
          [](Icons& self, const engine::Color& color) { self._color = color; })
      .Property(
          "_color2", [](const Icons& self) { return self._color2; },
          [](Icons& self, const engine::Color& color) { self._color2 = color; })
      .Property(
          "_color3", [](const Icons& self) { return self._color3; },
          [](Icons& self, const engine::Color& color) { self._color3 = color; });
}

}  // namespace orvessa
