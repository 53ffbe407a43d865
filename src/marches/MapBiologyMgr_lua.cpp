#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "marches/BiologyAttr_lua.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MarchesSubsystem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

// Every member is on the class table. A creature crosses as a streamed object of its own class;
// missing trailing flags read false and a missing removal delay 0.
void RegisterMapBiologyMgr(lua::LuaState& state) {
  using M = MapBiologyMgr;
  lua::ClassBinder<M>(state, "MapBiologyMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static(
          "GetMapBiologyById",
          [](int64_t id) -> std::shared_ptr<ProceduralElememt> { return M::GetMapBiologyById(id); })
      .Static("GetMapBiology",
              [](int64_t id, int32_t unitType) -> std::shared_ptr<ProceduralElememt> {
                return M::GetMapBiology(id, unitType);
              })
      .Static("GetMapBiologyObject", &M::GetMapBiologyObject)
      // (id) the full look's position; (id, unitType) the scene object's.
      .Static("GetMapBiologyObjectPosition",
              [](int64_t id, std::optional<int32_t> unitType) {
                return unitType ? M::GetMapBiologyObjectPosition(id, *unitType)
                                : M::GetMapBiologyObjectPosition(id);
              })
      .Static("GetMapBiologyWorldPosition", &M::GetMapBiologyWorldPosition)
      .Static("GetSpeed", &M::GetSpeed)
      .Static("CreateMapBiology", &M::CreateMapBiology)
      .Static("RemoveMapBiology",
              [](int64_t id, int32_t unitType, std::optional<float> delayTime,
                 std::optional<bool> isAttack) {
                M::RemoveMapBiology(id, unitType, delayTime.value_or(0.0f),
                                    isAttack.value_or(false));
              })
      .Static("ClearPath", &M::ClearPath)
      .Static("Move",
              [](int32_t unitType, int64_t id, const lua::LuaTable& luaTable,
                 std::optional<bool> isDisplayEndArrow, std::optional<bool> isDisplayPath) {
                M::Move(unitType, id, luaTable, isDisplayEndArrow.value_or(false),
                        isDisplayPath.value_or(false));
              })
      .Static("UnfoldFMove",
              [](int32_t unitType, int64_t id, const lua::LuaTable& luaTable,
                 std::optional<bool> isDisplayEndArrow) {
                M::UnfoldFMove(unitType, id, luaTable, isDisplayEndArrow.value_or(false));
              })
      .Static("UpdateParam", &M::UpdateParam)
      .Static("UpdateBiologySoldierData", &M::UpdateBiologySoldierData)
      .Static("TurnToByBattleTarget", &M::TurnToByBattleTarget)
      .Static("GetLeaderStandPosition", &M::GetLeaderStandPosition)
      .Static("SwithShadowMode", &M::SwithShadowMode)
      .Static("SetBiologyAttrs", &M::SetBiologyAttrs)
      .Static("GetGetBiologyAttr", &M::GetGetBiologyAttr)
      .Static("SetColor", &M::SetColor)
      .StaticField(
          "bSimpleShadow", [] { return M::bSimpleShadow; },
          [](bool flag) { M::bSimpleShadow = flag; })
      // The table crosses as an array copy of the shared entries; assigning an array installs
      // its entries (from 1 to its length) as the new list, nil an empty one. An element that is
      // no BiologyAttr fails the assignment with a script error.
      .StaticField(
          "biologyAttrs", [] { return M::biologyAttrs; },
          [](const lua::LuaTable& attrs) {
            std::vector<std::shared_ptr<BiologyAttr>> list;
            const int64_t count = attrs.IsEmpty() ? 0 : attrs.Length();
            for (int64_t i = 1; i <= count; ++i) {
              std::shared_ptr<BiologyAttr> attr = lua::ToShared<BiologyAttr>(attrs.Get(i));
              if (!attr) {
                throw std::invalid_argument("MapBiologyMgr.biologyAttrs: element " +
                                            std::to_string(i) + " is no BiologyAttr");
              }
              list.push_back(std::move(attr));
            }
            M::biologyAttrs = std::move(list);
          });
}

}  // namespace orvessa
