// The dungeon scene: entering, stage refreshes and leaving, its marches and slots, the stance
// switch and the lookups.

#include "battle/DungeonMgr.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/BattleMarchMoves.h"
#include "core/lua/KEGUITools.h"
#include "formations/PathfindingMgr.h"
#include "marches/CreatureTableReads.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

namespace dungeon_mgr_detail {

// The end-point check distance of a dungeon march the manager does not know.
constexpr float kDefaultEndPointCheckDistance = 6.0f;
// A dungeon march stands this far along world z from its map coordinates' point.
constexpr float kMarchOffsetZ = -1.5f;
// A slot lies this far below the ground point of its map coordinates.
constexpr float kSlotDepth = 1.0f;
// A slot's depth scale, and its width when "size_x" is 0.
constexpr float kSlotScaleY = 3.5f;
constexpr float kDefaultSlotWidth = 4.0f;
// The dungeon's slot kind.
constexpr int32_t kSceneType = 1;

}  // namespace dungeon_mgr_detail

// Built once on the first call. No fields are registered for this type.
const engine::TypeInfo& DungeonMgr::StaticType() {
  static const engine::TypeInfo type("DungeonMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<DungeonMgr>(); });
  return type;
}

// The scene parts are searched for only when no root has been set beforehand; a root that is
// already there is taken to come with its parts. The slot list is cleared in both cases.
void DungeonMgr::OnWake() {
  ComponentSingleton<DungeonMgr>::OnWake();
  if (!TroopsRoot) {
    TroopsRoot = engine::Ref<engine::Transform>(GetTransform());
    battle_marches::FindSceneParts(TroopsRoot.Get(), TroopsUnitRoot, UnitObj, TroopsObj, plotObj);
  }
  registry_.ClearPlots();
}

// ---- entering, stages and leaving ----

void DungeonMgr::LoadEntries(const lua::LuaTable& luaTable, const char* overEvent) {
  DungeonMgr* manager = Instance();
  if (!manager) {
    engine::Debug::LogError(std::string("DungeonMgr: no dungeon scene; nothing loaded for ") +
                            overEvent);
    return;
  }
  // The finish callback owns this copy of the name, so it does not depend on the caller's pointer
  // if it runs after this method has returned.
  const std::string event = overEvent;
  battle_marches::LoadEntries(
      luaTable,
      [manager](const lua::LuaTable& entry, std::function<void()> loaded) {
        // Set as each entry is added, so a table without entries does not mark the dungeon as
        // entered.
        B_INDUNGEON = true;
        // Has to be stored before the march is added, because AddDungeonTroops refreshes the add
        // buttons against this limit. An entry without "upperLimit" sets it to 0, and with several
        // entries the last one handled decides.
        UpperLimit = creature_tables::Int32Or(entry, "upperLimit", 0);
        // The result tells the loader whether a march was made; a refused one yields null and so
        // false.
        return manager->AddDungeonTroops(creature_tables::TableOrNone(entry, "data"),
                                         creature_tables::TableOrNone(entry, "scriptTab"),
                                         std::move(loaded)) != nullptr;
      },
      [event] { KEGUITools::EmitEvent(event, lua::Value(true)); });
}

// An empty table does nothing at all, so no loaded event follows it.
void DungeonMgr::EnterDungeon(const lua::LuaTable& luaTable) {
  if (luaTable.IsEmpty()) return;
  LoadEntries(luaTable, "EVT.Dungeon.SceneLoadedOver");
}

// The old stage's marches go even when the new table is empty, in which case no event is sent. The
// marches on slot 0 and on the negative slots stay.
void DungeonMgr::RefreshDungeonStage(const lua::LuaTable& luaTable) {
  DungeonMgr* manager = Instance();
  if (!manager) return;
  // The computer's marches stand on the slots above 0.
  manager->registry_.RemoveOnSlotsAbove(0);
  if (luaTable.IsEmpty()) return;
  LoadEntries(luaTable, "EVT.Dungeon.RefreshDungeonStageOver");
}

// The flag is cleared first and even without a manager, so leaving works after the scene has gone.
void DungeonMgr::QuitDungeon() {
  B_INDUNGEON = false;
  ClearDungeon();
}

// Leaves B_INDUNGEON and UpperLimit as they are; QuitDungeon is the call that also clears the
// flag.
void DungeonMgr::ClearDungeon() {
  DungeonMgr* manager = Instance();
  if (!manager) return;
  manager->registry_.ClearAllPlots();
  manager->registry_.RemoveAll();
}

// ---- marches ----

std::shared_ptr<DungeonTroopsItem> DungeonMgr::AddDungeonTroops(const lua::LuaTable& data,
                                                                const lua::LuaTable& scriptTab,
                                                                std::function<void()> loadOver) {
  BattleMarchRegistry<DungeonTroopsItem>::AddRules rules;
  rules.sameIdError = "~Error:Create same id dungeon troops!id = ";
  rules.operation = "DungeonMgr.AddDungeonTroops";
  rules.worldOffsetZ = dungeon_mgr_detail::kMarchOffsetZ;
  // The guide march on slot 0 keeps the status its table gives.
  rules.slotZeroKeepsStatus = true;
  rules.restartReadyEffect = true;
  std::shared_ptr<DungeonTroopsItem> march =
      registry_.Add(data, scriptTab, std::move(loadOver), *this, rules);
  // The buttons change only when a march was really added. A null result is passed on to the
  // caller.
  if (march) RefreshAddButtons();
  return march;
}

// Stricter than loading by entries: both tables must have content, while LoadEntries passes on
// whatever it finds. No callback is given, so the caller gets no notice of the load's end.
void DungeonMgr::CreateDungeonTroops(const lua::LuaTable& data, const lua::LuaTable& scriptTab) {
  DungeonMgr* manager = Instance();
  if (!manager || data.IsEmpty() || scriptTab.IsEmpty()) return;
  manager->AddDungeonTroops(data, scriptTab, {});
}

// The buttons are refreshed whether or not the id was known.
void DungeonMgr::RemoveTroops(int64_t id) {
  registry_.RemoveAndClearPlot(id);
  RefreshAddButtons();
}

void DungeonMgr::DestroyDungeonTroops(int64_t id) {
  if (DungeonMgr* manager = Instance()) manager->RemoveTroops(id);
}

// Turns the slot number into the march's id and goes through RemoveTroops, so that the slot is
// cleared in the same way. With no march on the slot, the buttons are still refreshed.
void DungeonMgr::DestroyDungeonTroopsByIdx(int32_t idx) {
  DungeonMgr* manager = Instance();
  if (!manager) return;
  const std::shared_ptr<DungeonTroopsItem> march = manager->registry_.FindByIdx(idx);
  if (!march) {
    manager->RefreshAddButtons();
    return;
  }
  manager->RemoveTroops(march->_id);
}

void DungeonMgr::DestroyAllDungeonTroops() {
  if (DungeonMgr* manager = Instance()) {
    // The pathfinding entry of each march is removed along with it, which ClearDungeon does not
    // ask for. The add buttons are not refreshed here.
    manager->registry_.RemoveAll([](int64_t id) { PathfindingMgr::RemovePath(id); });
  }
}

void DungeonMgr::RefreshAddButtons() {
  registry_.RefreshAddButtons(UpperLimit);
}

// Only stores the number. The buttons follow at the next refresh, for instance when a march is
// added or removed, and a later LoadEntries overwrites the limit.
void DungeonMgr::SetUpperLimit(int32_t upperLimit) {
  UpperLimit = upperLimit;
}

// ---- slots ----

void DungeonMgr::LuaCreatePlots(const lua::LuaTable& chapterCfg) {
  namespace detail = dungeon_mgr_detail;
  DungeonMgr* manager = Instance();
  if (!manager || !manager->plotObj || chapterCfg.IsEmpty()) return;
  // Kept before "PlayerPos" is examined, so a chapter without positions still replaces the
  // configuration held so far.
  manager->currChapterCfg_ = chapterCfg;
  const lua::LuaTable playerPos = creature_tables::TableOrNone(chapterCfg, "PlayerPos");
  if (playerPos.IsEmpty()) return;
  // Adds one slot per usable entry. Slots made earlier are not cleared here, so a caller that
  // wants a fresh set calls LuaClearPlots first.
  playerPos.ForEach([manager](const lua::Value& key, const lua::Value& value) {
    // The key is the slot number. Entries whose key is not a whole 32-bit number, or whose value
    // is not a table, are skipped. Further down the number is widened to 64 bits before its sign
    // is turned, since negating the smallest 32-bit value would overflow.
    const std::optional<int32_t> idx = creature_tables::WholeInt32(key);
    if (!idx || value.GetKind() != lua::Value::Kind::Table) return;
    const lua::LuaTable entry = value.AsTable();
    // Missing coordinates count as 0. The slot is then lowered by 1 along y from the point World
    // gives.
    const engine::Vector3 position = World::Coord2Pos(creature_tables::Int32Or(entry, "x", 0),
                                                      creature_tables::Int32Or(entry, "y", 0)) +
                                     engine::Vector3(0.0f, -detail::kSlotDepth, 0.0f);
    const int32_t sizeX = creature_tables::Int32Or(entry, "size_x", 0);
    // A "size_x" of 3 gives a width of 3, while 0 or a missing value gives 4.
    const float width = sizeX == 0 ? detail::kDefaultSlotWidth : static_cast<float>(sizeX);
    // The object of slot -2 carries the number 2.
    manager->registry_.AppendPlot(manager->plotObj.Get(), manager->TroopsRoot.Get(),
                                  "plot_" + std::to_string(-static_cast<int64_t>(*idx)), *idx,
                                  detail::kSceneType, position,
                                  engine::Vector3(width, detail::kSlotScaleY, 1.0f));
  });
}

void DungeonMgr::LuaClearPlots(const lua::LuaTable& /*ignored*/) {
  if (DungeonMgr* manager = Instance()) manager->registry_.ClearPlots();
}

// When the registry reports no other id, neither the event nor the button refresh happens. If
// march 7 goes from slot 1 to slot 2 and the registry returns 9, the event carries 7, 2, 9, 1 and
// an empty value: each id is followed by its slot.
void DungeonMgr::SwitchTroopsStance(int64_t id, int32_t oldIdx, int32_t newIdx) {
  const std::optional<int64_t> otherId = registry_.SwitchStance(id, oldIdx, newIdx);
  if (!otherId) return;
  KEGUITools::EmitEvent5("EVT.Dungeon.SwitchTroopsStance", lua::Value(id), lua::Value(newIdx),
                         lua::Value(*otherId), lua::Value(oldIdx), lua::Value());
  RefreshAddButtons();
}

// ---- lookups ----

std::shared_ptr<DungeonTroopsItem> DungeonMgr::GetTroops(int64_t id) const {
  return registry_.Find(id);
}

std::shared_ptr<DungeonTroopsItem> DungeonMgr::GetTroopsByIdx(int32_t idx) const {
  return registry_.FindByIdx(idx);
}

engine::SceneObject* DungeonMgr::GetTroopsObjByIdx(int32_t idx) const {
  const std::shared_ptr<DungeonTroopsItem> march = registry_.FindByIdx(idx);
  return march ? march->ItemObj() : nullptr;
}

std::shared_ptr<PlotItem> DungeonMgr::GetPlotItemByID(int64_t id) const {
  return registry_.PlotByID(id);
}

std::shared_ptr<PlotItem> DungeonMgr::GetPlotItemByIdx(int32_t idx) const {
  return registry_.PlotByIdx(idx);
}

void DungeonMgr::ClickPlot(int64_t id, bool active) {
  registry_.ClickPlot(id, active);
}

void DungeonMgr::UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position,
                                            bool isReset) {
  registry_.UpdateSelectedPlotPosition(id, position, isReset);
}

// Returns a snapshot: the list is the caller's own, but the marches in it are shared. A march
// removed from the registry later stays alive as long as such a list holds it.
std::vector<std::shared_ptr<DungeonTroopsItem>> DungeonMgr::Children() const {
  std::vector<std::shared_ptr<DungeonTroopsItem>> children;
  children.reserve(registry_.Entries().size());
  for (const auto& entry : registry_.Entries()) children.push_back(entry.second);
  return children;
}

engine::SceneObject* DungeonMgr::GetDungeonTroopsObject(int64_t id) {
  return GetTroopsObjById(id);
}

engine::SceneObject* DungeonMgr::GetTroopsObjById(int64_t id) {
  const DungeonMgr* manager = Instance();
  const std::shared_ptr<DungeonTroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  return march ? march->ItemObj() : nullptr;
}

// Gives 0 when the manager, the march or its data is missing, so the caller cannot tell that from
// a real direction of 0.
float DungeonMgr::GetTroopsDirectionByIdx(int32_t idx) {
  const DungeonMgr* manager = Instance();
  const std::shared_ptr<DungeonTroopsItem> march = manager ? manager->GetTroopsByIdx(idx) : nullptr;
  if (!march || !march->troopsData()) return 0.0f;
  return march->troopsData()->direction;
}

float DungeonMgr::GetTroopsDire(int64_t id) {
  const DungeonMgr* manager = Instance();
  const std::shared_ptr<DungeonTroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  if (!march || !march->troopsData()) return 0.0f;
  return march->troopsData()->direction;
}

// Without a manager the result is a default vector, not an error.
engine::Vector3 DungeonMgr::GetTroopsWorldPositionByIdx(int32_t idx) {
  const DungeonMgr* manager = Instance();
  return manager ? manager->registry_.WorldPositionByIdx(idx) : engine::Vector3();
}

// An unknown id gives a default vector too, so callers who need to know whether the march exists
// should ask for its object and check for null.
engine::Vector3 DungeonMgr::GetTroopsWorldPositionById(int64_t id) {
  const DungeonMgr* manager = Instance();
  const std::shared_ptr<DungeonTroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  return march ? march->GetPosition() : engine::Vector3();
}

// Dungeon marches share the arena's status mapping, so a change to that mapping affects both.
int32_t DungeonMgr::DungeonStatusToNormalStatus(int32_t dungeonStatus) {
  return battle_marches::ArenaStatusToNormalStatus(dungeonStatus);
}

// An unknown march answers with the default of 6, so a reader always gets a usable distance. The
// setter below does not store anything for an unknown id; it logs a warning instead.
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
  // The manager is only read here; the distance belongs to the shared march and is lost when that
  // march is removed.
  march->endPointCheckDistance = distance;
}

}  // namespace orvessa
