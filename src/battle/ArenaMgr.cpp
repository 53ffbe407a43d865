#include "battle/ArenaMgr.h"

#include <memory>
#include <optional>

#include "core/lua/KEGUITools.h"

namespace orvessa {

const engine::TypeInfo& ArenaMgr::StaticType() {
  static const engine::TypeInfo type("ArenaMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ArenaMgr>(); });
  return type;
}

void ArenaMgr::OnWake() {
  ComponentSingleton<ArenaMgr>::OnWake();
  if (!TroopsRoot) TroopsRoot = engine::Ref<engine::Transform>(GetTransform());
}

std::shared_ptr<ArenaTroopsItem> ArenaMgr::AddArenaTroops(const lua::LuaTable& data,
                                                          const lua::LuaTable& scriptTab,
                                                          const lua::LuaFunction& callback) {
  BattleMarchRegistry<ArenaTroopsItem>::AddRules rules;
  rules.sameIdError = "~Error:Create same id arena troops!id = ";
  rules.operation = "ArenaMgr.AddArenaTroops";
  return registry_.Add(data, scriptTab, callback, *this, rules);
}

std::shared_ptr<ArenaTroopsItem> ArenaMgr::GetTroops(int64_t id) const {
  return registry_.Find(id);
}

engine::SceneObject* ArenaMgr::GetTroopsObjByIdx(int32_t idx) const {
  const std::shared_ptr<ArenaTroopsItem> march = registry_.FindByIdx(idx);
  return march ? march->ItemObj() : nullptr;
}

void ArenaMgr::UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position,
                                          bool isReset) {
  registry_.UpdateSelectedPlotPosition(id, position, isReset);
}

void ArenaMgr::SetArenaTrunToTarget(MapBiology* mapBiology) {
  auto* march = dynamic_cast<ArenaTroopsItem*>(mapBiology);
  const ArenaMgr* manager = Instance();
  if (!march || !manager) return;
  const std::optional<float> direction = manager->registry_.TurnToTargetSlot(*march);
  if (!direction) return;
  KEGUITools::EmitEvent3("CSToLua.ArenaMoveEndTrunTo", lua::Value(march->stanceIdx),
                         lua::Value(march->_id), lua::Value(*direction));
}

void ArenaMgr::UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
  ArenaMgr* manager = Instance();
  if (!manager) return;
  const std::optional<float> direction = manager->registry_.UpdateTarget(idx, targetIdx);
  if (direction && !callback.IsEmpty()) callback.Call1(lua::Value(*direction));
}

int32_t ArenaMgr::GetIdxByTroopId(int64_t troopId) {
  const ArenaMgr* manager = Instance();
  const std::shared_ptr<ArenaTroopsItem> march = manager ? manager->GetTroops(troopId) : nullptr;
  return march ? march->stanceIdx : 0;
}

}  // namespace orvessa
