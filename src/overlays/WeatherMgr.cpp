#include "overlays/WeatherMgr.h"

#include <memory>
#include <utility>

#include "camera/SightManager.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& WeatherMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WeatherMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WeatherMgr>(); });
    info.AddField(engine::MakeField("BoundLod", &WeatherMgr::BoundLod));
    return info;
  }();
  return type;
}

void WeatherMgr::PlayRain(bool showThunder) {
  _fullSnowing = false;
  _fullRaining = true;
  _showThunder = showThunder;
  UpdateAllState();
}

void WeatherMgr::StopRain() {
  _fullRaining = false;
  UpdateAllState();
}

void WeatherMgr::PlaySnow() {
  _fullSnowing = true;
  _fullRaining = false;
  UpdateAllState();
}

void WeatherMgr::StopSnow() {
  _fullSnowing = false;
  UpdateAllState();
}

void WeatherMgr::StopAll() {
  _fullSnowing = false;
  _fullRaining = false;
  UpdateAllState();
}

void WeatherMgr::ShowAll(bool visiable) {
  if (visiable) {
    UpdateAllState();
    return;
  }
  StopRainRoutine();
  CloseAll();
}

void WeatherMgr::UpdateAllState() {
  if (_isActiveEffect) {
    if (_fullRaining) {
      StopRainRoutine();
      _isSnowing = false;
      _coRain = StartRoutine(RainRoutine());
      return;
    }
    // Snow by area needs the map's snow bit map, which no map data provides yet: only the
    // map-wide order shows snow.
    if (_fullSnowing) {
      _isRainning = false;
      _isThundering = false;
      _isSnowing = true;
      return;
    }
  }
  StopRainRoutine();
  CloseAll();
}

engine::Routine WeatherMgr::RainRoutine() {
  engine::Yield frame = engine::Yield::NextFrame();
  co_yield std::move(frame);
  if (_isSnowing) {
    _fullSnowing = false;
    UpdateAllState();
    co_return;
  }
  if (_showThunder) {
    _isRainning = false;
    if (!_isSnowing && !_isRainning && !_isThundering) _isThundering = true;
  } else {
    _isThundering = false;
    _isRainning = true;
  }
  engine::Yield second = engine::Yield::Seconds(1.0f);
  co_yield std::move(second);
}

void WeatherMgr::StopRainRoutine() {
  if (_coRain) StopRoutine(_coRain);
  _coRain = {};
}

void WeatherMgr::CloseAll() {
  _isRainning = false;
  _isThundering = false;
  _isSnowing = false;
}

void WeatherMgr::OnLodChanged(int oldLod, int newLod) {
  const bool allowed = newLod <= BoundLod;
  if (oldLod != -1) {
    // Only a crossing of the bound switches the effects.
    const bool crossedIn = newLod <= BoundLod && BoundLod < oldLod;
    const bool crossedOut = oldLod <= BoundLod && BoundLod < newLod;
    if (!crossedIn && !crossedOut) return;
  }
  if (allowed == _isActiveEffect) return;
  _isActiveEffect = allowed;
  UpdateAllState();
}

void WeatherMgr::OnEnable() {
  if (SightManager* sight = SightManager::Instance()) {
    _lodListener =
        sight->OnLodChanged().Add([this](int oldLod, int newLod) { OnLodChanged(oldLod, newLod); });
  }
}

void WeatherMgr::OnDisable() {
  if (SightManager* sight = SightManager::Instance()) sight->OnLodChanged().Remove(_lodListener);
  _lodListener = 0;
}

}  // namespace orvessa
