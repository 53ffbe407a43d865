#include "world/objects/ProceduralBase.h"

#include <algorithm>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ResourceMgr.h"
#include "world/objects/SightRecord.h"

namespace orvessa {

ProceduralBase::ProceduralBase() : _sight(SightRecordTable::Take()) {
  _sight->SetInSight(_inSight);
  _sight->SetBorder(_sightBorderSize);
  _sight->SetAlwasyInSight(_alwasyinSight);
}

// A request still pending when the object goes finds it gone and gives its instance back.
ProceduralBase::~ProceduralBase() {
  SightRecordTable::Give(_sight);
}

void ProceduralBase::SetPos(int32_t x, int32_t z) {
  _x = x;
  _z = z;
  _worldPosition = World::Coord2Pos(x, z, 0);
  _tile = World::Pos2TileXZ(_worldPosition.x, _worldPosition.z);
  _sight->x = _worldPosition.x;
  _sight->z = _worldPosition.z;
  _sight->tile = _tile;
}

void ProceduralBase::SetPos(const engine::Vector3& worldPos) {
  _worldPosition = worldPos;
  const MapCoord coord = World::Pos2Coord(worldPos);
  _x = coord.x;
  _z = coord.y;
  _tile = World::Pos2TileXZ(worldPos.x, worldPos.z);
  _sight->x = _worldPosition.x;
  _sight->z = _worldPosition.z;
  _sight->tile = _tile;
}

namespace {

// The base's generation: one step that waits a frame, then the end. It touches no object, so
// it may outlive the object that made it.
engine::Routine YieldOnceAndEnd() {
  engine::Yield nextFrame = engine::Yield::NextFrame();
  co_yield std::move(nextFrame);
}

}  // namespace

engine::Routine ProceduralBase::Generate() {
  return YieldOnceAndEnd();
}

void ProceduralBase::Refresh(int32_t /*lodold*/, int32_t /*lodnew*/) {}

bool ProceduralBase::IsNeedGenerate() const {
  return _needUpdate && (_alwasyinSight || _inSight);
}

bool ProceduralBase::IsNeedUpate() const {
  return _needUpdate;
}

void ProceduralBase::SetIsNeedUpate(bool value) {
  _needUpdate = value;
}

bool ProceduralBase::IsLoaded() const {
  return true;
}

void ProceduralBase::Destroy() {
  SortOrder = 0;
}

void ProceduralBase::Release() {
  StopObjectLoading();
  _isRelease = true;
}

void ProceduralBase::ChangeInSight(bool inSight) {
  StoreInSight(inSight);
}

void ProceduralBase::StoreInSight(bool inSight) {
  _inSight = inSight;
  _sight->SetInSight(inSight);
}

void ProceduralBase::SetSightBorderSize(float border) {
  _sightBorderSize = border;
  _sight->SetBorder(border);
}

void ProceduralBase::ActiveMainObject(bool actived) {
  if (!_attachChildren) return;
  // A child may change the list while it is told; walk a copy.
  const std::vector<std::weak_ptr<ProceduralBase>> children = *_attachChildren;
  for (const std::weak_ptr<ProceduralBase>& child : children) {
    if (const std::shared_ptr<ProceduralBase> live = child.lock()) live->ActiveMainObject(actived);
  }
}

int32_t ProceduralBase::Key() const {
  return MakeKey(_x, _z);
}

int32_t ProceduralBase::MakeKey(int32_t x, int32_t z) {
  return World::TileKey(x / 1000 / World::TileByGridSize(), z / 1000 / World::TileByGridSize());
}

void ProceduralBase::SetAlwasyInSight(bool value) {
  _alwasyinSight = value;
  _sight->SetAlwasyInSight(value);
}

void ProceduralBase::SetPrior(bool value) {
  _prior = value;
}

void ProceduralBase::UnRelease() {
  _isRelease = false;
}

}  // namespace orvessa
