#include "battle/DungeonMgr.h"

#include <memory>
#include <optional>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace dungeon_mgr_detail {

// The end-point check distance of a dungeon march the manager does not know.
constexpr float kDefaultEndPointCheckDistance = 6.0f;
// A dungeon march stands this far along world z from its map coordinates' point.
constexpr float kMarchOffsetZ = -1.5f;

}  // namespace dungeon_mgr_detail

const engine::TypeInfo& DungeonMgr::StaticType() {
  static const engine::TypeInfo type("DungeonMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<DungeonMgr>(); });
  return type;
}

void DungeonMgr::OnWake() {
  ComponentSingleton<DungeonMgr>::OnWake();
  if (!TroopsRoot) TroopsRoot = engine::Ref<engine::Transform>(GetTransform());
}

std::shared_ptr<DungeonTroopsItem> DungeonMgr::AddDungeonTroops(const lua::LuaTable& data,
                                                                const lua::LuaTable& scriptTab,
                                                                const lua::LuaFunction& callback) {
  BattleMarchRegistry<DungeonTroopsItem>::AddRules rules;
  rules.sameIdError = "~Error:Create same id dungeon troops!id = ";
  rules.operation = "DungeonMgr.AddDungeonTroops";
  rules.worldOffsetZ = dungeon_mgr_detail::kMarchOffsetZ;
  // The guide march on slot 0 keeps the status its table gives.
  rules.slotZeroKeepsStatus = true;
  return registry_.Add(data, scriptTab, battle_marches::LoadOverCallback(callback), *this, rules);
}

std::shared_ptr<DungeonTroopsItem> DungeonMgr::GetTroops(int64_t id) const {
  return registry_.Find(id);
}

void DungeonMgr::SwitchTroopsStance(int64_t id, int32_t oldIdx, int32_t newIdx) {
  const std::optional<int64_t> otherId = registry_.SwitchStance(id, oldIdx, newIdx);
  if (!otherId) return;
  KEGUITools::EmitEvent5("EVT.Dungeon.SwitchTroopsStance", lua::Value(id), lua::Value(newIdx),
                         lua::Value(*otherId), lua::Value(oldIdx), lua::Value());
}

engine::SceneObject* DungeonMgr::GetTroopsObjByIdx(int32_t idx) const {
  const std::shared_ptr<DungeonTroopsItem> march = registry_.FindByIdx(idx);
  return march ? march->ItemObj() : nullptr;
}

engine::SceneObject* DungeonMgr::GetTroopsObjById(int64_t id) const {
  const std::shared_ptr<DungeonTroopsItem> march = registry_.Find(id);
  return march ? march->ItemObj() : nullptr;
}

void DungeonMgr::UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position,
                                            bool isReset) {
  registry_.UpdateSelectedPlotPosition(id, position, isReset);
}

void DungeonMgr::SetTroopsDragEndPointInGuide(int64_t /*id*/, const engine::Vector3& endPoint) {
  if (!B_INGUIDE) return;
  for (const auto& entry : registry_.Entries()) {
    if (entry.second->ReadyState()) entry.second->legalPoint = endPoint;
  }
}

void DungeonMgr::SetDungeonTrunToTarget(MapBiology* mapBiology) {
  auto* march = dynamic_cast<DungeonTroopsItem*>(mapBiology);
  const DungeonMgr* manager = Instance();
  if (march && manager) manager->registry_.TurnToTargetSlot(*march);
}

void DungeonMgr::UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
  DungeonMgr* manager = Instance();
  if (!manager) return;
  const std::optional<float> direction = manager->registry_.UpdateTarget(idx, targetIdx);
  if (direction && !callback.IsEmpty()) callback.Call1(lua::Value(*direction));
}

float DungeonMgr::GetEndPointCheckDistance(int64_t id) {
  const DungeonMgr* manager = Instance();
  const std::shared_ptr<DungeonTroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  return march ? march->endPointCheckDistance : dungeon_mgr_detail::kDefaultEndPointCheckDistance;
}

void DungeonMgr::SetEndPointCheckDistance(int64_t id, float distance) {
  const DungeonMgr* manager = Instance();
  const std::shared_ptr<DungeonTroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  if (!march) {
    engine::Debug::LogWarning("DungeonMgr.SetEndPointCheckDistance: no dungeon march " +
                              std::to_string(id));
    return;
  }
  march->endPointCheckDistance = distance;
}

}  // namespace orvessa
