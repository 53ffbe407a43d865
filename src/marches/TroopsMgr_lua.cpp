#include <cstdint>
#include <memory>

#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrBindings.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTroopsMgr(lua::LuaState& state) {
  TroopsMgrBinder binder(state, "TroopsMgr");
  binder.Static("New", lua::ComponentConstructor<TroopsMgr>())
      .StaticField("DefaultSimplyTroopsNum", [] { return TroopsMgr::DefaultSimplyTroopsNum; })
      .StaticField("DefaultSimplySkillNum", [] { return TroopsMgr::DefaultSimplySkillNum; })
      .StaticField(
          "SimplyTroopsNum", [] { return TroopsMgr::SimplyTroopsNum; },
          [](int32_t count) { TroopsMgr::SimplyTroopsNum = count; })
      .StaticField(
          "SimplySkillNum", [] { return TroopsMgr::SimplySkillNum; },
          [](int32_t count) { TroopsMgr::SimplySkillNum = count; })
      .StaticField(
          "CONFIG_TROOP_SOUND_SWITCH", [] { return TroopsMgr::CONFIG_TROOP_SOUND_SWITCH; },
          [](bool on) { TroopsMgr::CONFIG_TROOP_SOUND_SWITCH = on; })
      .StaticField(
          "TROOP_SOUND_SWITCH_Distance", [] { return TroopsMgr::TROOP_SOUND_SWITCH_Distance; },
          [](float distance) { TroopsMgr::TROOP_SOUND_SWITCH_Distance = distance; })
      .StaticField(
          "TROOP_SOUND_SWITCH", [] { return TroopsMgr::TROOP_SOUND_SWITCH; },
          [](bool on) { TroopsMgr::TROOP_SOUND_SWITCH = on; })
      .StaticField("Instance", [] { return TroopsMgr::Instance(); })
      .Static("IsInit", &TroopsMgr::IsInit)
      .Static("UpdateDistance", &TroopsMgr::UpdateDistance)
      .Method("OnLodChanged", &TroopsMgr::OnLodChanged)
      .Method("ShowAll", &TroopsMgr::ShowAll)
      .Method("RefreshTile", &TroopsMgr::RefreshTile)
      .Property("LodLevel", &TroopsMgr::LodLevel)
      .Method("OnSightDistanceChanged", &TroopsMgr::OnSightDistanceChanged)
      // The record crosses as the table {elemID, elemType, sp}; nil for none.
      .Method("CheckBuild",
              [&state](const TroopsMgr& manager, const engine::gestures::FingerDownEvent& event) {
                const std::shared_ptr<TroopsOPEventArgs> record = manager.CheckBuild(event);
                if (!record) return lua::Value();
                lua::LuaTable table = lua::LuaTable::New(state);
                table.Set("elemID", lua::Value(record->elemID));
                table.Set("elemType", lua::Value(record->elemType));
                table.Set("sp", script_tables::Vector3Value(state, record->sp));
                return lua::Value(table);
              })
      .Static("SetSoldierType", &TroopsMgr::SetSoldierType)
      .Static("GetTroopSoldierProfById", &TroopsMgr::GetTroopSoldierProfById);
  BindTroopsMgrRules(binder, state);
}

}  // namespace orvessa
