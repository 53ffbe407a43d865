// Placeholder bodies until the stand-ins land; replaced by their own files.
#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "formations/PathfindingMgr.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"

namespace orvessa {

// Answers the calls on drawn units, far-zoom symbols, creatures, the arena, dungeons and routes
// without keeping any march state. Commands return at once, and queries give null, false, zero or
// an empty value, apart from one fixed distance, so callers take their "nothing there" branches.
// The engine type records do real work: each is built on the first call, after its base's record,
// and the same object is returned from then on.
const engine::TypeInfo& TroopsUnit::StaticType() {
  static const engine::TypeInfo type("TroopsUnit", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsUnit>(); });
  return type;
}
void TroopsUnit::UpdateAnim(EnumTexSheetAnimType) {}
void TroopsUnit::SetColor(const engine::Color&) {}
void TroopsUnit::SwithShadowMode(bool) {}
// The end callback is dropped without being called, so no step that waits for the end of a turn
// may depend on it.
void TroopsUnit::TurnTo(float, UnitType, EndCallback, bool) {}
void TroopsUnit::TurnToImmediate(float) {}
void TroopsUnit::DestroyObject() {}
void TroopsUnit::OnWake() {}

void Tilod2item::SetActive(bool, const engine::Vector3&) {}
void Tilod2item::UpdateMovePoints(MapBiology*, const std::vector<engine::Vector3>&,
                                  const engine::Vector3&, const engine::Vector3&) {}

const engine::TypeInfo& TroopsItemLod2::StaticType() {
  static const engine::TypeInfo type("TroopsItemLod2", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsItemLod2>(); });
  return type;
}
// The callback is not invoked, so a creator gets no symbol record through it.
void TroopsItemLod2::Create(MapBiology*, const CreateCallback&) {}
void TroopsItemLod2::Destroy(int64_t) {}
bool TroopsItemLod2::IsExist(int64_t) const { return false; }
std::shared_ptr<Tilod2item> TroopsItemLod2::Get(int64_t) const { return nullptr; }
// ScoutItem::UpdateCurrPosition asks here from zoom level 2 on; null ends that update after the
// scout's own root has been placed.
std::shared_ptr<Tilod2item> TroopsItemLod2::GetTroopsItemLod2(int64_t) { return nullptr; }

const engine::TypeInfo& MapBiologyMgr::StaticType() {
  static const engine::TypeInfo type("MapBiologyMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapBiologyMgr>(); });
  return type;
}
std::shared_ptr<MapBiology> MapBiologyMgr::GetMapBiologyById(int64_t) { return nullptr; }
// The same default vector comes back for every id, so a caller can't tell an unknown creature from
// one at that position.
engine::Vector3 MapBiologyMgr::GetMapBiologyObjectPosition(int64_t) { return {}; }
float MapBiologyMgr::GetSpeed(int64_t) { return 0.0f; }
engine::Vector3 MapBiologyMgr::TurnToByBattleTarget(int64_t, int64_t, const engine::Vector3&,
                                                    const engine::Vector3&) {
  return {};
}

void ArenaMgr::SetArenaTrunToTarget(MapBiology*) {}
void DungeonMgr::SetDungeonTrunToTarget(MapBiology*) {}
// The id plays no part: 6 is the answer for known and unknown ids alike.
float DungeonMgr::GetEndPointCheckDistance(int64_t) { return 6.0f; }

void PathfindingMgr::NewPathByTroops(int64_t, const std::vector<engine::Vector3>&, UnitType) {}
bool PathfindingMgr::RemoveItem(int64_t) { return false; }
bool PathfindingMgr::IsExistPath(int64_t) const { return false; }
void PathfindingMgr::RemovePath(int64_t) {}
void PathfindingMgr::SetPathActive(int64_t, bool) {}

// An empty optional differs from an empty string, so callers must test it before reading the text.
std::optional<std::string> TroopsMgr::GetPID() { return std::nullopt; }
void TroopsMgr::DoMoveCheckTroopsInSight(int64_t, int32_t, float, float, float) {}
engine::Vector3 TroopsMgr::GetTroopsWorldPositionBase(int64_t) { return {}; }

}  // namespace orvessa

#include "marches/MarchesSubsystem.h"
namespace orvessa {
// The script state is left untouched, so this adds no name to it.
void RegisterTroopsUnit(lua::LuaState&) {}
void RegisterTroopsItemLod2(lua::LuaState&) {}
void RegisterTilod2item(lua::LuaState&) {}
void RegisterMapBiologyMgr(lua::LuaState&) {}
}  // namespace orvessa

#include "battle/BattleSubsystem.h"
namespace orvessa {
void RegisterArenaMgr(lua::LuaState&) {}
}  // namespace orvessa
