/*
 * Registers World's effect, icon set, area and map functions for scripts in one chained run of
 * Static calls on the binder. Functions that need no argument handling are bound directly by
 * pointer. Those with std::optional parameters go through small lambdas that fill in the missing
 * value and then forward to World. The binding itself keeps no state, so a script call ends in the
 * World function of the same name.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "platform/lua/Lua.h"
#include "world/World.h"
#include "world/WorldBindings.h"

namespace orvessa {

// Effects, icon sets, areas and the map requests are statics on the class table. The trailing
// arguments may be left out: scale (1), alwaysInSight (false), loadedEvt (none); lists, maps and
// parameter tables are Lua tables; endCall may be nil.
void BindWorldEffects(WorldBinder& binder, lua::LuaState& /*state*/) {
  // Both lambdas share one script name: the first takes integer x and y, the second a world
  // position. World::PlayEffect is overloaded as well, so its plain address would be ambiguous
  // without a cast.
  binder
      .Static(
          "PlayEffect",
          [](const std::string& prefab, int32_t x, int32_t y, float destroyTime,
             std::optional<float> scale, std::optional<bool> alwaysInSight) {
            return World::PlayEffect(prefab, x, y, destroyTime, scale.value_or(1.0f),
                                     alwaysInSight.value_or(false));
          },
          [](const std::string& prefab, const engine::Vector3& worldPosition, float destroyTime,
             std::optional<float> scale) {
            // This form has no alwaysInSight argument; scripts can set that only with the x, y
            // form.
            return World::PlayEffect(prefab, worldPosition, destroyTime, scale.value_or(1.0f));
          })
      .Static("PlayEffectHasCallback",
              [](const std::string& prefab, const engine::Vector3& worldPosition, float destroyTime,
                 std::optional<float> scale, const std::optional<std::string>& loadedEvt) {
                return World::PlayEffectHasCallback(prefab, worldPosition, destroyTime,
                                                    scale.value_or(1.0f), loadedEvt.value_or(""));
              })
      .Static("RemoveEffect", &World::RemoveEffect)
      .Static("PlayEffectAnim",
              [](int64_t id, const std::optional<lua::LuaTable>& param) {
                // A missing param arrives as a default-constructed LuaTable, so PlayEffectAnim
                // gets a table handle in both cases.
                World::PlayEffectAnim(id, param.value_or(lua::LuaTable()));
              })
      .Static("FindIconSet", &World::FindIconSet)
      .Static("AddIconsSet", &World::AddIconsSet)
      .Static("ResetActiveIconSet", &World::ResetActiveIconSet)
      .Static("PrintActiveIconPointInfo", &World::PrintActiveIconPointInfo)
      .Static("ActiveIconSetByGroup", &World::ActiveIconSetByGroup)
      .Static("ActiveIconSetList", &World::ActiveIconSetList)
      .Static("ActiveIconSetByPropList", &World::ActiveIconSetByPropList)
      .Static("ActiveIconsSet", &World::ActiveIconsSet)
      .Static("IsIconsSetShowing", &World::IsIconsSetShowing)
      .Static("RefreshIconsSet", &World::RefreshIconsSet)
      .Static("InitAreaDefine", &World::InitAreaDefine)
      .Static("GetAreaDefine", &World::GetAreaDefine)
      .Static("ReloadMap",
              [](const std::optional<lua::LuaFunction>& endCall) {
                // A nil endCall becomes an empty LuaFunction; World::ReloadMap tests IsEmpty
                // before calling it, so the reload runs without a callback.
                World::ReloadMap(endCall.value_or(lua::LuaFunction()));
              })
      .Static("UpdateProcedural", &World::UpdateProcedural)
      .Static("LoadAllImmediate", &World::LoadAllImmediate)
      .Static("RequestRefreshElement", &World::RequestRefreshElement)
      .Static("ShowFlagAlwaysBatch", &World::ShowFlagAlwaysBatch)
      .Static("SetTestMonster", &World::SetTestMonster);
}

}  // namespace orvessa
