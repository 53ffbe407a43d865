/*
 * Registers the thresholds of the simplified march display under their setting names, each with
 * three functions: write, read and default. These reach the static members of TroopsMgr when
 * called, so no copy is kept here.
 */
#include "marches/TroopsSettings.h"

#include <cstdint>

#include "core/settings/SettingProviders.h"
#include "marches/TroopsMgr.h"

namespace orvessa {

void ProvideTroopsSettings() {
  ProvideSetting("SimplyTroopsNum", {[](int32_t value) { TroopsMgr::SimplyTroopsNum = value; },
                                     [] { return TroopsMgr::SimplyTroopsNum; },
                                     [] { return TroopsMgr::DefaultSimplyTroopsNum; }});
  ProvideSetting("SimplySkillNum", {[](int32_t value) { TroopsMgr::SimplySkillNum = value; },
                                    [] { return TroopsMgr::SimplySkillNum; },
                                    [] { return TroopsMgr::DefaultSimplySkillNum; }});
}

}  // namespace orvessa
