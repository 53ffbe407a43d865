#pragma once

#include <cstdint>

#include "marches/MapArmyStatus.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The status-driven sounds of one march, a component the scripts drive: a march sound while
// it moves (or dies) and a battle sound while it fights. Each start and stop is told to the
// scripts ("CS.EVI.TroopsSound.Play" / "CS.EVI.TroopsSound.Stop" with the sound id), which own
// the audio. A sound that plays already is only counted, not started again. Main thread only.
class TroopsSoundHelper : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsSoundHelper)

 public:
  // Whether the march sound / the battle sound plays.
  bool MoveFlag = false;
  bool BattleFlag = false;
  // How often each sound was asked to play.
  int32_t MoveSoundTimer = 0;
  int32_t BattleSoundTimer = 0;
  // The status whose sound plays; None before the first.
  MapArmyStatus status = MapArmyStatus::None;

  // Starts a sound (error line "~~~ Play:<id> - MoveFlag:<flag> - BattleFlag:<flag>").
  void Play(int32_t id);
  // Stops a sound (error line "~~~ Stop:<id>").
  void Stop(int32_t id);
  // Stops the sound of the current status, if it has one.
  void CheckStopOld();
  // Plays the sound of the new status, if it has one.
  void CheckPlayNew(MapArmyStatus newStatus);
  // A new status: the old status's sound stops and the new one's plays.
  void OnStatusChanged(MapArmyStatus newStatus);
  // Shown: the status's sound plays and the status is kept; hidden: the current sound stops
  // and the status stays (error line "~~~ SetActive:<flag> - newStatus:<name>").
  void SetActive(bool bActive, MapArmyStatus newStatus);
  // The march goes: its sound stops and no status is left.
  void Destroy();
};

}  // namespace orvessa
