// The arena scene: entering and leaving, its marches and slots, and the stance switch.

#include "battle/ArenaMgr.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/BattleMarchMoves.h"
#include "core/lua/KEGUITools.h"
#include "marches/CreatureTableReads.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

const engine::TypeInfo& ArenaMgr::StaticType() {
  // Built on the first call and shared from then on; the lambda is how the engine makes an
  // ArenaMgr from its type.
  static const engine::TypeInfo type("ArenaMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ArenaMgr>(); });
  return type;
}

void ArenaMgr::OnWake() {
  ComponentSingleton<ArenaMgr>::OnWake();
  // A root set beforehand leaves this and the other scene references as they are. Only without one
  // does the component take its own transform and look for the parts beneath it.
  if (!TroopsRoot) {
    TroopsRoot = engine::Ref<engine::Transform>(GetTransform());
    battle_marches::FindSceneParts(TroopsRoot.Get(), TroopsUnitRoot, UnitObj, TroopsObj, plotObj);
  }
  registry_.ClearPlots();
}

// ---- entering and leaving ----

void ArenaMgr::EnterArena(const lua::LuaTable& luaTable) {
  // Lowered before the checks, so a call that returns early leaves the flag false and sends no
  // event.
  B_LOADED = false;
  if (luaTable.IsEmpty()) return;
  ArenaMgr* manager = Instance();
  if (!manager) {
    engine::Debug::LogError("ArenaMgr.EnterArena: no arena scene; nothing loaded");
    return;
  }
  B_INARENA = true;
  battle_marches::LoadEntries(
      luaTable,
      [manager](const lua::LuaTable& entry, std::function<void()> loaded) {
        // Set before the march is added, because AddArenaTroops refreshes the add buttons with
        // this limit. The value is shared by the whole arena, so the entry visited last decides
        // it, and an entry without the member sets it to 0.
        UpperLimit = creature_tables::Int32Or(entry, "upperLimit", 0);
        return manager->AddArenaTroops(creature_tables::TableOrNone(entry, "data"),
                                       creature_tables::TableOrNone(entry, "scriptTab"),
                                       std::move(loaded)) != nullptr;
      },
      [] {
        // Raised before the event goes out, so a listener that reads B_LOADED already finds it
        // true.
        B_LOADED = true;
        KEGUITools::EmitEvent("EVT.Arena.SceneLoadedOver", lua::Value(true));
      });
}

void ArenaMgr::QuitArena() {
  B_LOADED = false;
  // ClearArena does not touch this flag, so it is lowered here, and that happens even when there
  // is no arena scene.
  B_INARENA = false;
  ClearArena();
}

void ArenaMgr::ClearArena() {
  B_LOADED = false;
  ArenaMgr* manager = Instance();
  // The flag above is static and falls in any case; the marches and slots need an instance.
  if (!manager) return;
  manager->registry_.ClearAllPlots();
  manager->registry_.RemoveAll();
}

// ---- marches ----

std::shared_ptr<ArenaTroopsItem> ArenaMgr::AddArenaTroops(const lua::LuaTable& data,
                                                          const lua::LuaTable& scriptTab,
                                                          std::function<void()> loadOver) {
  BattleMarchRegistry<ArenaTroopsItem>::AddRules rules;
  rules.sameIdError = "~Error:Create same id arena troops!id = ";
  rules.operation = "ArenaMgr.AddArenaTroops";
  std::shared_ptr<ArenaTroopsItem> march =
      registry_.Add(data, scriptTab, std::move(loadOver), *this, rules);
  // A null march means the registry refused it; the caller gets the null and the buttons are left
  // alone.
  if (march) RefreshAddButtons();
  return march;
}

void ArenaMgr::CreateArenaTroops(const lua::LuaTable& data, const lua::LuaTable& scriptTab) {
  ArenaMgr* manager = Instance();
  // Returns silently when there is no arena scene, whereas EnterArena logs an error for it.
  if (!manager || data.IsEmpty() || scriptTab.IsEmpty()) return;
  manager->AddArenaTroops(data, scriptTab, {});
}

void ArenaMgr::RemoveTroops(int64_t id) {
  registry_.RemoveAndClearPlot(id);
  RefreshAddButtons();
}

void ArenaMgr::DestroyArenaTroops(int64_t id) {
  if (ArenaMgr* manager = Instance()) manager->RemoveTroops(id);
}

void ArenaMgr::DestroyArenaTroopsByIdx(int32_t idx) {
  ArenaMgr* manager = Instance();
  if (!manager) return;
  // Removal works by id, so the slot index is first resolved to the march standing there. An empty
  // slot removes nothing but still refreshes the buttons.
  const std::shared_ptr<ArenaTroopsItem> march = manager->registry_.FindByIdx(idx);
  if (!march) {
    manager->RefreshAddButtons();
    return;
  }
  manager->RemoveTroops(march->_id);
}

void ArenaMgr::DestroyAllArenaTroops() {
  // Unlike ClearArena this leaves B_LOADED as it was.
  if (ArenaMgr* manager = Instance()) manager->registry_.RemoveAll();
}

void ArenaMgr::RefreshAddButtons() {
  registry_.RefreshAddButtons(UpperLimit);
}

void ArenaMgr::SetUpperLimit(int32_t upperLimit) {
  // Only stores the limit. The buttons take it up at the next RefreshAddButtons, for example after
  // a march is added or removed.
  UpperLimit = upperLimit;
}

void ArenaMgr::SetArenaBattleState(bool battling) {
  B_INARENA_BATTLING = battling;
}

// ---- slots ----

void ArenaMgr::LuaCreatePlots(const lua::LuaTable& luaTable) {
  ArenaMgr* manager = Instance();
  if (!manager || !manager->plotObj || luaTable.IsEmpty()) return;
  luaTable.ForEach([manager](const lua::Value& key, const lua::Value& value) {
    // The key is the slot index, so entries under a text or a fraction are skipped and the rest
    // are still made. Slots from earlier calls are not cleared here.
    const std::optional<int32_t> idx = creature_tables::WholeInt32(key);
    if (!idx) return;
    const lua::LuaTable entry = value.AsTable();
    const engine::Vector3 position = World::Coord2Pos(creature_tables::Int32Or(entry, "x", 0),
                                                      creature_tables::Int32Or(entry, "y", 0));
    const int32_t size = creature_tables::Int32Or(entry, "size", 0);
    // A missing or zero size gives a slot 4 by 4, and size 3 gives 3 by 3; the z scale stays 1.
    const float side = size == 0 ? 4.0f : static_cast<float>(size);
    manager->registry_.AppendPlot(manager->plotObj.Get(), manager->TroopsRoot.Get(),
                                  "plot_" + std::to_string(*idx), *idx, 0, position,
                                  engine::Vector3(side, side, 1.0f));
  });
}

void ArenaMgr::LuaClearPlots(const lua::LuaTable& /*ignored*/) {
  if (ArenaMgr* manager = Instance()) manager->registry_.ClearPlots();
}

void ArenaMgr::SwitchTroopsStance(int64_t id, int32_t oldIdx, int32_t newIdx) {
  // The registry makes the exchange first, and an empty result ends the call with no event and no
  // refresh.
  const std::optional<int64_t> otherId = registry_.SwitchStance(id, oldIdx, newIdx);
  if (!otherId) return;
  // Sends each march with the slot it now has. If march 7 goes from -1 to -2, where march 9 stood,
  // the values are 7, -2, 9, -1, and a nil fills the fifth place.
  KEGUITools::EmitEvent5("EVT.Arena.SwitchTroopsStance", lua::Value(id), lua::Value(newIdx),
                         lua::Value(*otherId), lua::Value(oldIdx), lua::Value());
  RefreshAddButtons();
}

// ---- lookups ----

std::shared_ptr<ArenaTroopsItem> ArenaMgr::GetTroops(int64_t id) const {
  return registry_.Find(id);
}

std::shared_ptr<ArenaTroopsItem> ArenaMgr::GetTroopsByIdx(int32_t idx) const {
  return registry_.FindByIdx(idx);
}

engine::SceneObject* ArenaMgr::GetTroopsObjByIdx(int32_t idx) const {
  const std::shared_ptr<ArenaTroopsItem> march = registry_.FindByIdx(idx);
  // A plain pointer that the caller does not own, and null for an empty slot.
  return march ? march->ItemObj() : nullptr;
}

std::shared_ptr<PlotItem> ArenaMgr::GetPlotItemByID(int64_t id) const {
  return registry_.PlotByID(id);
}

std::shared_ptr<PlotItem> ArenaMgr::GetPlotItemByIdx(int32_t idx) const {
  return registry_.PlotByIdx(idx);
}

void ArenaMgr::ClickPlot(int64_t id, bool active) {
  registry_.ClickPlot(id, active);
}

void ArenaMgr::UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position,
                                          bool isReset) {
  registry_.UpdateSelectedPlotPosition(id, position, isReset);
}

std::vector<std::shared_ptr<ArenaTroopsItem>> ArenaMgr::Children() const {
  // The list is a copy that shares ownership, so a caller may add or remove marches while walking
  // it.
  std::vector<std::shared_ptr<ArenaTroopsItem>> children;
  children.reserve(registry_.Entries().size());
  for (const auto& entry : registry_.Entries()) children.push_back(entry.second);
  return children;
}

lua::LuaTable ArenaMgr::GetAllTroopsObjs(const lua::LuaTable& table) {
  const ArenaMgr* manager = Instance();
  if (!manager || table.IsEmpty()) return table;
  for (const auto& entry : manager->registry_.Entries()) {
    // Fills the caller's own table, keyed by slot: marches on slots -1 and 2 set entries -1 and 2,
    // and other entries stay. The same table is returned.
    table.Set(entry.second->stanceIdx, lua::Value(entry.second->ItemObj()));
  }
  return table;
}

engine::SceneObject* ArenaMgr::GetArenaTroopsObject(int64_t id) {
  const ArenaMgr* manager = Instance();
  const std::shared_ptr<ArenaTroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  return march ? march->ItemObj() : nullptr;
}

float ArenaMgr::GetTroopsDirectionByIdx(int32_t idx) {
  const ArenaMgr* manager = Instance();
  const std::shared_ptr<ArenaTroopsItem> march = manager ? manager->GetTroopsByIdx(idx) : nullptr;
  // The result 0 is also a possible heading, so it does not tell a caller whether a march with
  // data stands on the slot.
  if (!march || !march->troopsData()) return 0.0f;
  return march->troopsData()->direction;
}

engine::Vector3 ArenaMgr::GetTroopsWorldPositionByIdx(int32_t idx) {
  const ArenaMgr* manager = Instance();
  return manager ? manager->registry_.WorldPositionByIdx(idx) : engine::Vector3();
}

int32_t ArenaMgr::ArenaStatusToNormalStatus(int32_t arenaStatus) {
  return battle_marches::ArenaStatusToNormalStatus(arenaStatus);
}

int32_t ArenaMgr::GetIdxByTroopId(int64_t troopId) {
  const ArenaMgr* manager = Instance();
  const std::shared_ptr<ArenaTroopsItem> march = manager ? manager->GetTroops(troopId) : nullptr;
  // Slots are numbered below 0 for the player and above 0 for the opponent, which leaves 0 free to
  // mean no march.
  return march ? march->stanceIdx : 0;
}

}  // namespace orvessa
