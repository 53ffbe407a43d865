// Where the server puts a march: slides in battle, jumps on request, and the base's server-time
// update otherwise.

#include <memory>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "world/World.h"

namespace orvessa {

namespace troops_item_positions {

// Slower than this, the battle slide takes the march's own speed.
constexpr float kSlowestBattleSlide = 50.0f;

}  // namespace troops_item_positions

void TroopsItem::UpdateCurrPosition(int32_t x, int32_t z, bool isCurrWorldPos) {
  if (!ReadyState() || _isDelayDestory) return;
  // A march in a fight slides to its new place.
  if (IsStayOrMoveBattle(_troopsData->status)) {
    if (mboScript) {
      SlideToCoord(x, z);
      return;
    }
    // Without a mover there is nothing to slide: the march is placed at once.
    MapBiology::UpdateCurrPosition(x, z, isCurrWorldPos);
    return;
  }
  // A running slide keeps its course; the request is dropped.
  if (!mboScript || !mboScript->IsSmoothMove) MapBiology::UpdateCurrPosition(x, z, isCurrWorldPos);
}

void TroopsItem::SlideToCoord(int32_t x, int32_t z) {
  const bool sceneBattle = ArenaMgr::B_INARENA_BATTLING || DungeonMgr::B_INDUNGEON_BTTALING;
  float speed = sceneBattle ? TroopsMgr::TroopBattleMoveSpeedArena : _troopsData->speed;
  if (speed <= troops_item_positions::kSlowestBattleSlide) speed = _troopsData->speed;

  // The mover reports one more step after the end of the slide, from where its object stood
  // before the end: the steps stop following once the slide has ended, so that the server's
  // coordinates stay.
  auto ended = std::make_shared<bool>(false);
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  auto onStep = [weakSelf, ended](const engine::Vector3& point) {
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self || *ended) return;
    const MapCoord coord = World::Pos2Coord(point);
    self->SetPos(coord.x, coord.y);
  };
  auto onEnd = [weakSelf, ended, x, z](bool success) {
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self) return;
    *ended = true;
    auto& march = static_cast<TroopsItem&>(*self);
    // The server's coordinates first, also when the slide was refused as too far; a finished
    // slide then puts the root on them (the last step's coordinates are truncated and may lie
    // behind the end of the slide).
    march.SetPos(x, z);
    if (!success) return;
    if (march.itemTran) march.itemTran->SetPosition(march._worldPosition);
    if (march._unitType == UnitType::Arena) ArenaMgr::SetArenaTrunToTarget(&march);
    if (march._unitType == UnitType::Dungeon) DungeonMgr::SetDungeonTrunToTarget(&march);
  };
  mboScript->SmoothMove(World::Coord2Pos(x, z, 0), speed, std::move(onStep), std::move(onEnd));
}

void TroopsItem::ForceUpdateCurrPosition(int32_t x, int32_t z) {
  if (!ReadyState() || _isDelayDestory) return;
  if (mboScript) mboScript->Stop();
  SetPos(x, z);
  if (itemTran) itemTran->SetPosition(_worldPosition);
}

}  // namespace orvessa
