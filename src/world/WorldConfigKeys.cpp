#include "core/helper/ConfigKeys.h"
#include "world/BuildManager.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

namespace {

// The value is not read.
void ShowTileDetail() {
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->ShowGroundTileDetail();
}

}  // namespace

// The map streaming's tile report and the show keys of the city, the world and the tiles.
void RegisterWorldConfigKeys() {
  using config_keys::ShowOn;
  ConfigRegistrar("world")
      .Game("ShowTileDetail", config_keys::Action(ShowTileDetail))
      .Show("ShowCityBuild", ShowOn(&BuildManager::ShowAll))
      .Show("ShowMapBuild", ShowOn(&World::ShowAll))
      .Show("ShowMapTile", ShowOn(&ProceduralMgr::ShowAll))
      .Show("ShowMapGround", ShowOn(&ProceduralMgr::ShowTerrain));
}

}  // namespace orvessa
