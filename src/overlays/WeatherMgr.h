#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

// The weather of the world scene, a component singleton: map-wide rain (or a thunderstorm,
// whose effect replaces the rain's) and snow that the scripts order. The effects show only
// while the camera is close (zoom level at most BoundLod). Each order re-decides what shows:
// rain wins over snow; it comes one frame later through the rain routine, which also ends a
// map-wide snow still showing. Main thread only.
class WeatherMgr : public ComponentSingleton<WeatherMgr> {
  ENGINE_COMPONENT(WeatherMgr)

 public:
  // The custom-area layer of the map data from which the environment-sound area is read.
  static inline int32_t EnvSfxAreaLayerId = 2;
  // Environment area sounds are active only at zoom levels up to this bound.
  static inline int32_t EnvSfxLodBound = 2;

  // Map-wide rain on (a thunderstorm when `showThunder`), snow off.
  void PlayRain(bool showThunder);
  void StopRain();
  // Map-wide snow on, rain off.
  void PlaySnow();
  void StopSnow();
  void StopAll();
  // True re-decides; false stops the rain routine and closes every effect at once (the
  // orders stay, so the next decision may show them again).
  void ShowAll(bool visiable);

  // The effects shown now.
  ORVESSA_PROPERTY bool IsRainning() const { return _isRainning; }
  ORVESSA_PROPERTY bool IsThundering() const { return _isThundering; }
  ORVESSA_PROPERTY bool IsSnowing() const { return _isSnowing; }
  // Whether the zoom allows effects.
  ORVESSA_PROPERTY bool IsActiveEffect() const { return _isActiveEffect; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateAllState();
  engine::Routine RainRoutine();
  void StopRainRoutine();
  void OnLodChanged(int oldLod, int newLod);
  void CloseAll();

  int32_t BoundLod = 2;
  bool _showThunder = false;
  bool _fullSnowing = false;
  bool _fullRaining = false;
  bool _isActiveEffect = true;
  bool _isRainning = false;
  bool _isThundering = false;
  bool _isSnowing = false;
  engine::RoutineHandle _coRain;
  int _lodListener = 0;
};

}  // namespace orvessa
