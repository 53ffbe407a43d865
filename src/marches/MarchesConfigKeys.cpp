#include "core/helper/ConfigKeys.h"
#include "marches/MapBiology.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsMgr.h"

namespace orvessa {

// The march and creature debug level and the marches' show key.
void RegisterMarchesConfigKeys() {
  ConfigRegistrar("marches")
      .Game("Battle_Log", config_keys::IntInto(MapBiology::BattleLog))
      .Show("ShowTroops", config_keys::ShowOn(&TroopsMgr::ShowAll));
}

}  // namespace orvessa
