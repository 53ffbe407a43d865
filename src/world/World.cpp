/*
 * Makes the world facade on first access, lends it as a raw or shared pointer, and resets it
 * together with static settings.
 */
#include "world/World.h"

#include <memory>

#include "world/MapBuildingMover.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralTile.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralDict.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"

namespace orvessa {

World::World()
    : _mapBuildingMover(std::make_shared<MapBuildingMover>()),
      _movabledGroup(std::make_shared<ProceduralGroup>()) {}

World::~World() = default;

World* World::Instance() {
  return SharedInstance().get();
}

std::shared_ptr<World> World::SharedInstance() {
  // `instance` is still empty while the constructor runs, so nothing built there may call
  // Instance(): it would start another World.
  if (!instance) instance = std::make_shared<World>();
  return instance;
}

void World::ResetStatics() {
  // Emptied before the release, since a script's shared handle can keep this World alive past the
  // reset.
  if (instance) instance->ClearAll(true);
  instance.reset();
  HotCityID = 0;
  CreatureMaxID = 0;
  ParamsDictKeys = {"iconEffect"};
  TestMonsters.clear();
  // These values repeat the initialisers in World.h; change both together.
  DistBuildSelectable = 10.0f;
  CitySize = 12.0f;
  ElementSize = 12.0f;
  ElementSizeLittle = 9.0f;
  MonsterSize = 6.0f;
  MonsterBossSize = 9.0f;
  CityOccupyingDistance = 6.0f;
  ElemOccupyingDistance = 6.0f;
  ElemLittleOccupyingDistance = 4.5f;
  MonsterBossOccupyingDistance = 4.5f;
  GridCheckMinDistacne = 8.484f;
  CurrentTileDefine = "TileDefine";
  CurrentMapName = "DemoMap";
}

}  // namespace orvessa
