// The march registry's lookups for other subsystems and the scripts, and the commands forwarded
// to one march or to all of them.
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "marches/MapBiology.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ScoutItem.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/Truncation.h"
#include "world/World.h"

namespace orvessa {

namespace troops_lookups {

// The registered march of the id on the live manager, or none.
std::shared_ptr<TroopsItem> MarchOf(int64_t id) {
  const TroopsMgr* manager = TroopsMgr::Instance();
  return manager ? manager->GetTroops(id) : nullptr;
}

}  // namespace troops_lookups

using troops_lookups::MarchOf;

// Ids of 0 and below count as absent, which matches AddTroops refusing to register them. The
// returned pointer shares ownership, so the march stays valid for the caller even if it leaves the
// registry meanwhile.
std::shared_ptr<TroopsItem> TroopsMgr::GetTroops(int64_t id) const {
  if (id <= 0) return nullptr;
  const auto found = m_troopsItemDict.find(id);
  return found == m_troopsItemDict.end() ? nullptr : found->second;
}

// Scouts count here too, so true does not promise that GetTroops finds a march under the same id.
bool TroopsMgr::IsExist(int64_t id) {
  const TroopsMgr* manager = Instance();
  if (!manager || id <= 0) return false;
  return manager->m_troopsItemDict.contains(id) || manager->m_scoutItemDict.contains(id);
}

// Returns a copied list of shared pointers. The commands to all marches loop over it, so a march
// that is removed during the loop neither breaks the iteration nor dies before its turn.
std::vector<std::shared_ptr<TroopsItem>> TroopsMgr::Children() const {
  std::vector<std::shared_ptr<TroopsItem>> marches;
  marches.reserve(m_troopsItemDict.size());
  for (const auto& entry : m_troopsItemDict) marches.push_back(entry.second);
  return marches;
}

int32_t TroopsMgr::GetTroopsNum() const {
  return static_cast<int32_t>(m_troopsItemDict.size());
}

// The table comes from the world's element scripts and the march registry is not asked, so the
// answer does not depend on a registered march.
lua::LuaTable TroopsMgr::GetTroop(int64_t id) {
  return World::GetElementScript(id);
}

engine::SceneObject* TroopsMgr::GetTroopsObj(int64_t id) {
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  return march ? march->ItemObj() : nullptr;
}

// No value means an unknown march, while an empty list means a known march without path points.
// The points are a copy, so changing them does not move the march.
std::optional<std::vector<engine::Vector3>> TroopsMgr::GetTroopsPath(int64_t id) const {
  const std::shared_ptr<TroopsItem> march = GetTroops(id);
  if (!march) return std::nullopt;
  return march->pathPoints;
}

// An unknown march gives -1 on all three axes here, but the zero vector in GetTroopsWorldPosition.
// Callers must test for the marker of the lookup they use.
engine::Vector3 TroopsMgr::GetTroopsPosition(int64_t id) const {
  const std::shared_ptr<TroopsItem> march = GetTroops(id);
  return march ? march->GetPosition() : engine::Vector3(-1.0f, -1.0f, -1.0f);
}

engine::Vector3 TroopsMgr::GetTroopsWorldPosition(int64_t id) {
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  return march ? march->GetPosition() : engine::Vector3();
}

// Reads the stored position field directly instead of asking GetPosition. StandsOnMyCity measures
// its distance from the same field.
engine::Vector3 TroopsMgr::GetTroopsWorldPositionBase(int64_t id) {
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  return march ? march->_worldPosition : engine::Vector3();
}

void TroopsMgr::SetTroopsWorldPositionBase(int64_t id, const engine::Vector3& newPos) {
  // The position setter keeps the world position as given and takes its map coordinates.
  if (const std::shared_ptr<TroopsItem> march = MarchOf(id)) march->SetPos(newPos);
}

// An unknown march gives (0, 0), which cannot be told from a march on that coordinate. Ask IsExist
// or GetTroops first where the difference matters.
engine::Vector2 TroopsMgr::GetTroopsGridPosition(int64_t id) {
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  return march ? GetGridPositionByWorldPosition(march->GetPosition()) : engine::Vector2();
}

engine::Vector2 TroopsMgr::GetGridPositionByWorldPosition(const engine::Vector3& wp) {
  const MapCoord coord = World::Pos2Coord(wp);
  return {static_cast<float>(coord.x), static_cast<float>(coord.y)};
}

engine::Vector3 TroopsMgr::GetWorldPositionByGridPosition(const engine::Vector2& gp) {
  return World::Coord2Pos(TruncateToInt32(gp.x), TruncateToInt32(gp.y), 0);
}

// Marches are tried first, then the world's monsters. An id that is neither, or a monster that is
// no MapBiology, gives infinity on every axis, so a distance from an ordinary point comes out
// infinite and fails any range check.
engine::Vector3 TroopsMgr::GetTroopsAndMonsterWorldPosition(int64_t id) const {
  if (const std::shared_ptr<TroopsItem> march = GetTroops(id)) return march->GetPosition();
  if (const auto creature = std::dynamic_pointer_cast<MapBiology>(World::GetMonster(id))) {
    return creature->GetPosition();
  }
  constexpr float kNowhere = std::numeric_limits<float>::infinity();
  return {kNowhere, kNowhere, kNowhere};
}

// A march without creature data answers -1 like an unknown one. UpdateTroops accepts only
// directions of 0 and above, so it never passes this marker on as a heading.
float TroopsMgr::GetTroopsDirection(int64_t id) {
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  return march && march->mapBiologyData ? march->mapBiologyData->direction : -1.0f;
}

int32_t TroopsMgr::GetTroopsRowNum(int64_t id) {
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  return march ? march->RowNumber() : 0;
}

// An unknown march counts as one row here but as none in GetTroopsRowNum, so the two are not
// interchangeable as a test for existence.
int32_t TroopsMgr::GetTroopsDisplayRow(int64_t id) {
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  return march ? march->GetRowNum() : 1;
}

bool TroopsMgr::IsUserTroops(int64_t id) const {
  const std::shared_ptr<TroopsItem> march = GetTroops(id);
  return march && IsOwnData(march->mapBiologyData.get());
}

// ---- commands to one march ----

void TroopsMgr::AdvanceMove(int64_t id, const engine::Vector3& /*sp*/, const engine::Vector3& ep) {
  // The start point is ignored. The order is dropped silently unless the march is ready, has its
  // data and has a live operation component. The speed is read from the data at this moment, and
  // both callbacks are empty, so nobody hears about progress or arrival.
  const std::shared_ptr<TroopsItem> march = MarchOf(id);
  if (!march || !march->ReadyState() || !march->mapBiologyData) return;
  if (MapBiologyOperation* mover = march->mboScript.Get()) {
    mover->SmoothMove(
        ep, march->mapBiologyData->speed, [](const engine::Vector3&) {}, [](bool) {});
  }
}

void TroopsMgr::ClearPath(int64_t id) {
  if (const std::shared_ptr<TroopsItem> march = MarchOf(id)) {
    march->ClearPath();
    march->StopMove();
  }
}

void TroopsMgr::Stationed(int64_t id) {
  if (const std::shared_ptr<TroopsItem> march = MarchOf(id)) march->Stationed();
}

void TroopsMgr::Attack(int64_t id, int64_t targetID) {
  if (const std::shared_ptr<TroopsItem> march = MarchOf(id)) march->Attack(targetID, "troops");
}

void TroopsMgr::SetTroopsColor(int64_t id, int32_t relation) {
  TroopsMgr* manager = Instance();
  if (const std::shared_ptr<TroopsItem> march = MarchOf(id)) {
    // The manager needs no null check: MarchOf finds a march only through a live manager.
    march->SetColor(manager->GetSpriteSheetColorByRelation(relation));
  }
}

void TroopsMgr::SetTroopsColor(int64_t id, const engine::Color& color) {
  if (const std::shared_ptr<TroopsItem> march = MarchOf(id)) march->SetColor(color);
}

void TroopsMgr::SetKingdomBuffEffectActive(int64_t id, bool active) {
  if (const std::shared_ptr<TroopsItem> march = MarchOf(id)) {
    march->SetKingdomBuffEffectActive(active);
  }
}

void TroopsMgr::TroopsToward(int64_t /*id*/, int64_t /*targetID*/, float /*x*/, float /*y*/) {}

void TroopsMgr::ClickTroops(int64_t /*id*/, const engine::Vector3& /*troopsPosition*/) {}

// ---- commands to all marches ----

void TroopsMgr::SwithShadowMode(bool bSimpleShadow) {
  const TroopsMgr* manager = Instance();
  if (!manager) return;
  for (const std::shared_ptr<TroopsItem>& march : manager->Children()) {
    march->SwithShadowMode(bSimpleShadow);
  }
}

void TroopsMgr::ResetAllTroopsFormation() {
  for (const std::shared_ptr<TroopsItem>& march : Children()) {
    // Marches that are not ready yet are skipped, and nothing is remembered to redeploy them
    // later.
    if (march->ReadyState()) march->Redeploy(nullptr);
  }
}

// Switches the root objects that exist now, those of scouts included. The choice is not stored, so
// a march or scout whose root appears later is not affected by it.
void TroopsMgr::ShowAll(bool visiable) {
  for (const std::shared_ptr<TroopsItem>& march : Children()) {
    if (engine::SceneObject* root = march->ItemObj()) root->SetActive(visiable);
  }
  for (const std::shared_ptr<ScoutItem>& scout : Scouts()) {
    if (engine::SceneObject* root = scout->ItemObj()) root->SetActive(visiable);
  }
}

// Runs a caller's routine on the manager. The handle is not handed back, so the caller cannot stop
// the routine through it.
void TroopsMgr::InvokeStartCoroutine(engine::Routine routine) {
  StartRoutine(std::move(routine));
}

}  // namespace orvessa
