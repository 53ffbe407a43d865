#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

class SightManager;

// The weather of the world scene, a component singleton. It shows three effects around its own
// object: rain, a thunderstorm (whose effect replaces the rain's) and snow. Rain and snow are
// ordered map-wide by the scripts; snow also falls by itself where the designer's snow bit map
// (scene field "_snowAreaDataFile") marks the ground under the view centre. Effects show only
// while the camera is close (zoom level at most "BoundLod"); while the storm shows, groups of
// lightning flashes light the scene through the day-and-night manager. The manager also follows
// the environment-sound area under the view centre and reports each change to the scripts with
// "EVT.World.EnvAreaChanged" (old area, new area).
//
// It listens to the zoom-level manager's zoom-level and view-cell notices. Every order decides
// again what shows: map-wide rain wins (it comes one frame later, through the rain routine),
// then map-wide or area snow. A decision needs the view centre, so orders given while no
// zoom-level manager exists keep their flags and are decided once one exists. Main thread only.
class WeatherMgr : public ComponentSingleton<WeatherMgr> {
  ENGINE_COMPONENT(WeatherMgr)

 public:
  // The custom-area layer of the map data from which the environment-sound area is read.
  static inline int32_t EnvSfxAreaLayerId = 2;
  // Environment area sounds are active only at zoom levels up to this bound.
  static inline int32_t EnvSfxLodBound = 2;

  // Map cells per map row (World::TileCellCount × World::TileCountX) and map-coordinate units
  // per (square) cell (World::MaxCoordX over that count), taken from the world's tile settings
  // once, when first needed.
  ORVESSA_PROPERTY static int32_t CellCount();
  ORVESSA_PROPERTY static int32_t CellSizeXByM();
  // Forgets the cell numbers, so the next need takes them from the world's settings again
  // (tests share one process).
  static void ResetStatics();

  // Map-wide rain on (a thunderstorm when `showThunder`), snow off.
  void PlayRain(bool showThunder);
  void StopRain();
  // Map-wide snow on, rain off.
  void PlaySnow();
  void StopSnow();
  void StopAll();
  // True decides again; false stops the rain routine and closes every effect at once (the
  // orders stay, so the next decision may show them again).
  void ShowAll(bool visiable);

  // The effects shown now.
  ORVESSA_PROPERTY bool IsRainning() const { return _isRainning; }
  ORVESSA_PROPERTY bool IsThundering() const { return _isThundering; }
  ORVESSA_PROPERTY bool IsSnowing() const { return _isSnowing; }
  // Whether the zoom allows effects.
  ORVESSA_PROPERTY bool IsActiveEffect() const { return _isActiveEffect; }

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  friend struct WeatherMgrAccess;

  // A map cell (px, py) of the snow bit map and the sound areas.
  struct Cell {
    int32_t x = 0;
    int32_t y = 0;
  };

  void AddListeners(SightManager& sight);
  void LoadSnowArea();
  // The cell under the zoom-level manager's view centre; none without a manager.
  static std::optional<Cell> ViewCell();
  bool IsSnowArea(const Cell& cell) const;

  void UpdateAllState();
  engine::Routine CoRain();
  void StopRainRoutine();
  void UpdateViewPositionC();
  void UpdateAreaSfx(int32_t pX, int32_t pY);
  void OnLodChanged(int32_t oldLod, int32_t newLod);
  void UpdateThunder();

  // The effect template `name` as a new object under the manager, at its place, its particle
  // systems playing; none when it cannot be made.
  engine::SceneObject* OpenEffect(const std::string& name);
  static void CloseEffect(engine::Ref<engine::SceneObject>& effect);
  void OpenRain();
  void CloseRain();
  void OpenThunder();
  void CloseThunder();
  void OpenSnow();
  void CloseSnow();
  void CloseAll();

  // Template settings.
  std::string _prefabRain;
  std::string _prefabSnow;
  std::string _prefabThunder;
  int32_t _sfxIDRain = 0;
  int32_t _sfxIDThunder = 0;
  std::string _snowAreaDataFile;
  engine::Color _thunderAmbient = engine::Color::White();
  engine::Color _thunderLightColor = engine::Color::White();
  float _thunderFadeInTime = 0.2f;
  float _thunderFadeOutTime = 0.2f;
  float _thunderIntensityMin = 0.1f;
  float _thunderIntensityMax = 2.0f;
  int32_t BoundLod = 2;

  bool _showThunder = false;
  engine::RoutineHandle _coRain;
  // One bit per map cell, least significant bit first; absent when not loaded.
  std::optional<std::vector<uint8_t>> _snowAreaBit;
  bool _isActiveEffect = true;
  bool _fullSnowing = false;
  bool _fullRaining = false;
  bool _isUseAreaSfx = true;
  float _thunderTick = 0.0f;
  float _thunderInternal = 0.0f;
  bool _isRainning = false;
  bool _isThundering = false;
  bool _isSnowing = false;
  engine::Ref<engine::SceneObject> _particleRain;
  engine::Ref<engine::SceneObject> _particleThunder;
  engine::Ref<engine::SceneObject> _particleSnow;
  int32_t _envAreaId = 0;

  // An order came while no zoom-level manager existed: decided once one exists.
  bool _pendingDecision = false;
  // The zoom-level manager the listeners were added to, and their ids.
  engine::Ref<SightManager> _listened;
  int _cellListener = 0;
  int _lodListener = 0;
  // The end-of-frame registration waiting while no zoom-level manager existed at enable.
  engine::RoutineHandle _deferredListen;
};

}  // namespace orvessa
