// The march manager's sound switch: tells the scripts whether the camera is far enough out to
// change the march sounds, following the sight distance with a little memory so that the
// switch flips only when the distance crosses the threshold in the direction of the change.

#include <cmath>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

void EmitTroopSoundSwitch() {
  KEGUITools::EmitEvent("EVI.CSTOLUA.TROOP_SOUND_SWITCH",
                        lua::Value(TroopsMgr::TROOP_SOUND_SWITCH));
}

}  // namespace

void TroopsMgr::UpdateDistance(float current, float /*previous*/) {
  if (!CONFIG_TROOP_SOUND_SWITCH) return;
  // A distance that is no number would stick: no later distance compares with it.
  if (!std::isfinite(current)) {
    engine::Debug::LogWarning(
        Format("TroopsMgr.UpdateDistance: the distance {0} is not a finite number", current));
    return;
  }
  // A distance of 0 means none seen yet: the first call sets the switch and always tells.
  if (currDistForSound == 0.0f) {
    currDistForSound = current;
    TROOP_SOUND_SWITCH = currDistForSound > TROOP_SOUND_SWITCH_Distance;
    EmitTroopSoundSwitch();
    return;
  }
  if (current > currDistForSound) {
    currDistForSound = current;
    if (currDistForSound > TROOP_SOUND_SWITCH_Distance && !TROOP_SOUND_SWITCH) {
      TROOP_SOUND_SWITCH = true;
      EmitTroopSoundSwitch();
    }
  } else if (current < currDistForSound) {
    currDistForSound = current;
    if (currDistForSound <= TROOP_SOUND_SWITCH_Distance && TROOP_SOUND_SWITCH) {
      TROOP_SOUND_SWITCH = false;
      EmitTroopSoundSwitch();
    }
  }
}

float TroopsMgr::GetCurrCarmerDist() {
  return currDistForSound;
}

}  // namespace orvessa
