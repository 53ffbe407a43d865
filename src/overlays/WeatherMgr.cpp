#include "overlays/WeatherMgr.h"

#include <exception>
#include <memory>
#include <utility>

#include "camera/SightManager.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/KEGUITools.h"
#include "device/sound/SoundManager.h"
#include "overlays/DaynightMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"

namespace orvessa {

namespace {

constexpr const char* kEnvAreaChanged = "EVT.World.EnvAreaChanged";

// The cell numbers, taken once from the world's tile settings.
struct CellNumbers {
  int32_t cellCount = 0;
  int32_t cellSize = 0;
};

std::optional<CellNumbers>& Cells() {
  static std::optional<CellNumbers> cells;
  return cells;
}

const CellNumbers& TakeCells() {
  std::optional<CellNumbers>& cells = Cells();
  if (!cells) {
    CellNumbers numbers;
    numbers.cellCount = World::TileCellCount * World::TileCountX();
    // An empty map has no cells to divide it into.
    numbers.cellSize = numbers.cellCount > 0 ? World::MaxCoordX() / numbers.cellCount : 0;
    cells = numbers;
  }
  return *cells;
}

void PlayParticles(engine::SceneObject& effect, bool play) {
  for (engine::ParticleSystem* particles :
       effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (play) {
      particles->Play();
    } else {
      particles->Stop();
    }
  }
}

}  // namespace

const engine::TypeInfo& WeatherMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    using W = WeatherMgr;
    engine::TypeInfo info("WeatherMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WeatherMgr>(); });
    info.AddField(engine::MakeField("_prefabRain", &W::_prefabRain))
        .AddField(engine::MakeField("_prefabSnow", &W::_prefabSnow))
        .AddField(engine::MakeField("_prefabThunder", &W::_prefabThunder))
        .AddField(engine::MakeField("_sfxIDRain", &W::_sfxIDRain))
        .AddField(engine::MakeField("_sfxIDThunder", &W::_sfxIDThunder))
        .AddField(engine::MakeField("_snowAreaDataFile", &W::_snowAreaDataFile))
        .AddField(engine::MakeField("_thunderAmbient", &W::_thunderAmbient))
        .AddField(engine::MakeField("_thunderLightColor", &W::_thunderLightColor))
        .AddField(engine::MakeField("_thunderFadeInTime", &W::_thunderFadeInTime))
        .AddField(engine::MakeField("_thunderFadeOutTime", &W::_thunderFadeOutTime))
        .AddField(engine::MakeField("_thunderIntensityMin", &W::_thunderIntensityMin))
        .AddField(engine::MakeField("_thunderIntensityMax", &W::_thunderIntensityMax))
        .AddField(engine::MakeField("BoundLod", &W::BoundLod));
    return info;
  }();
  return type;
}

int32_t WeatherMgr::CellCount() {
  return TakeCells().cellCount;
}

int32_t WeatherMgr::CellSizeXByM() {
  return TakeCells().cellSize;
}

void WeatherMgr::ResetStatics() {
  Cells().reset();
}

// ---- orders ----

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
  CloseThunder();
  CloseRain();
  CloseSnow();
}

// ---- cells ----

std::optional<WeatherMgr::Cell> WeatherMgr::ViewCell() {
  const SightManager* sight = SightManager::Instance();
  if (!sight) return std::nullopt;
  const ServerMapCoord coord = World::Pos2Coord3(sight->GetViewCenter3());
  const int32_t size = CellSizeXByM();
  if (size <= 0) return Cell{};
  return Cell{coord.x / size, coord.y / size};
}

bool WeatherMgr::IsSnowArea(const Cell& cell) const {
  if (!_snowAreaBit) return false;
  // A cell beside the map (a negative coordinate, or beyond a row) would alias another row's
  // cell: it counts as outside the bit map.
  if (cell.x < 0 || cell.y < 0 || cell.x >= CellCount()) return false;
  const int64_t index = cell.x + static_cast<int64_t>(CellCount()) * cell.y;
  const auto bits = static_cast<int64_t>(_snowAreaBit->size()) * 8;
  if (index >= bits) return false;
  return (((*_snowAreaBit)[static_cast<size_t>(index / 8)] >> (index % 8)) & 1) != 0;
}

void WeatherMgr::LoadSnowArea() {
  if (_snowAreaDataFile.empty()) {
    engine::Debug::LogWarning("== LoadSnow Failed _snowAreaDataFile is empty.\n");
    return;
  }
  // The file name is template data that becomes an asset path: it must stay a relative path.
  if (!engine::asset_paths::CheckRelativePath(_snowAreaDataFile, "WeatherMgr.LoadSnow")) return;
  ResourceMgr* cache = ResourceMgr::Instance();
  const auto* asset =
      cache ? dynamic_cast<const engine::TextAsset*>(cache->LoadObj(_snowAreaDataFile)) : nullptr;
  if (!asset) {
    engine::Debug::LogWarning("== LoadSnow Failed data file obj = null. " + _snowAreaDataFile +
                              " \n");
    return;
  }
  const int64_t columns = static_cast<int64_t>(World::TileCellCount) * World::TileCountX();
  const int64_t rows = static_cast<int64_t>(World::TileCellCount) * World::TileCountY();
  const int64_t cells = columns > 0 && rows > 0 ? columns * rows : 0;
  const int64_t expected = (cells + 7) / 8;
  if (static_cast<int64_t>(asset->GetBytes().size()) != expected) {
    engine::Debug::LogError("[!]Load snowareaData Failed!\n");
    return;
  }
  _snowAreaBit = asset->GetBytes();
}

// ---- deciding ----

void WeatherMgr::UpdateAllState() {
  const std::optional<Cell> cell = ViewCell();
  if (!cell) {
    // The orders stay; the tick decides once a zoom-level manager exists.
    _pendingDecision = true;
    return;
  }
  _pendingDecision = false;
  if (_isActiveEffect) {
    if (_fullRaining) {
      StopRainRoutine();
      _coRain = StartRoutine(CoRain());
      if (_isSnowing) CloseSnow();
      return;
    }
    if (_fullSnowing || IsSnowArea(*cell)) {
      if (_isRainning) CloseRain();
      if (_isThundering) CloseThunder();
      if (!_isSnowing) OpenSnow();
      return;
    }
  }
  StopRainRoutine();
  CloseAll();
}

engine::Routine WeatherMgr::CoRain() {
  engine::Yield frame = engine::Yield::NextFrame();
  co_yield std::move(frame);
  if (_isSnowing) {
    // Deciding again starts a new rain routine in place of this one.
    _fullSnowing = false;
    UpdateAllState();
    co_return;
  }
  if (_showThunder) {
    if (_isRainning) CloseRain();
    if (!_isSnowing && !_isRainning && !_isThundering) OpenThunder();
  } else {
    if (_isThundering) CloseThunder();
    if (!_isRainning) OpenRain();
  }
  engine::Yield second = engine::Yield::Seconds(1.0f);
  co_yield std::move(second);
}

void WeatherMgr::StopRainRoutine() {
  if (_coRain) StopRoutine(_coRain);
  _coRain = {};
}

// ---- notices ----

void WeatherMgr::UpdateViewPositionC() {
  const std::optional<Cell> cell = ViewCell();
  if (!cell) return;
  const bool wanted = _fullSnowing || IsSnowArea(*cell);
  if (wanted != _isSnowing) UpdateAllState();
  UpdateAreaSfx(cell->x, cell->y);
}

void WeatherMgr::UpdateAreaSfx(int32_t pX, int32_t pY) {
  if (pX == -1 || pY == -1) {
    const std::optional<Cell> cell = ViewCell();
    if (!cell) return;
    pX = cell->x;
    pY = cell->y;
  }
  const int32_t area =
      _isUseAreaSfx ? MapDataMgr::Instance()->GetCustomArea(EnvSfxAreaLayerId, pX, pY) : -1;
  if (area == _envAreaId) return;
  const int32_t old = _envAreaId;
  _envAreaId = area;
  KEGUITools::EmitEvent3(kEnvAreaChanged, lua::Value(old), lua::Value(area), lua::Value());
}

void WeatherMgr::OnLodChanged(int32_t oldLod, int32_t newLod) {
  const int32_t effectBound = BoundLod;
  const int32_t soundBound = EnvSfxLodBound;
  if (oldLod == -1) {
    const bool effects = newLod <= effectBound;
    if (effects != _isActiveEffect) {
      _isActiveEffect = effects;
      UpdateAllState();
    }
    const bool sounds = newLod <= soundBound;
    if (sounds != _isUseAreaSfx) {
      _isUseAreaSfx = sounds;
      UpdateAreaSfx(-1, -1);
    }
    return;
  }
  if (newLod <= effectBound && effectBound < oldLod && !_isActiveEffect) {
    _isActiveEffect = true;
    UpdateAllState();
  } else if (oldLod <= effectBound && effectBound < newLod && _isActiveEffect) {
    _isActiveEffect = false;
    UpdateAllState();
  }
  if (newLod <= soundBound && soundBound < oldLod && !_isUseAreaSfx) {
    _isUseAreaSfx = true;
    UpdateAreaSfx(-1, -1);
  } else if (oldLod <= soundBound && soundBound < newLod && _isUseAreaSfx) {
    _isUseAreaSfx = false;
    UpdateAreaSfx(-1, -1);
  }
}

// ---- thunder flashes ----

void WeatherMgr::UpdateThunder() {
  _thunderTick += engine::Time::DeltaTime();
  if (_thunderInternal == 0.0f) _thunderInternal = engine::Random::Range(5.0f, 10.0f);
  if (_thunderTick <= _thunderInternal) return;
  _thunderTick = 0.0f;
  _thunderInternal = 0.0f;
  const int32_t count = engine::Random::Range(3, 6);
  const engine::Ref<WeatherMgr> self(this);
  for (int32_t i = 0; i < count; ++i) {
    CWaitCo::TimeCallback(engine::Random::Range(0.0f, 2.0f), [self] {
      WeatherMgr* weather = self.Get();
      DaynightMgr* daynight = DaynightMgr::Instance();
      if (!weather || !daynight) return;
      daynight->UpdateThunderLighting(
          weather->_thunderAmbient, weather->_thunderLightColor,
          engine::Random::Range(weather->_thunderIntensityMin, weather->_thunderIntensityMax),
          weather->_thunderFadeInTime, weather->_thunderFadeOutTime);
    });
  }
}

// ---- effects ----

engine::SceneObject* WeatherMgr::OpenEffect(const std::string& name) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) return nullptr;
  engine::SceneObject* effect = cache->InstantiateObj(HelperPrefabPaths::GetEffectPath(name));
  if (!effect) return nullptr;
  engine::Transform* transform = effect->GetTransform();
  transform->SetParent(GetTransform(), false);
  transform->SetPosition(GetTransform()->Position());
  return effect;
}

void WeatherMgr::CloseEffect(engine::Ref<engine::SceneObject>& effect) {
  if (!effect) return;
  PlayParticles(*effect, false);
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->DestroyObj(effect.Get());
  effect = nullptr;
}

void WeatherMgr::OpenRain() {
  _particleRain = OpenEffect(_prefabRain);
  if (_particleRain) PlayParticles(*_particleRain, true);
  SoundManager::PlayeSoundByID(_sfxIDRain);
  _isRainning = true;
}

void WeatherMgr::CloseRain() {
  if (_particleRain) {
    CloseEffect(_particleRain);
    SoundManager::StopSoundByID(_sfxIDRain);
  }
  _isRainning = false;
}

void WeatherMgr::OpenThunder() {
  if (!_particleThunder) _particleThunder = OpenEffect(_prefabThunder);
  if (_particleThunder) PlayParticles(*_particleThunder, true);
  SoundManager::PlayeSoundByID(_sfxIDThunder);
  _isThundering = true;
}

void WeatherMgr::CloseThunder() {
  CloseEffect(_particleThunder);
  SoundManager::StopSoundByID(_sfxIDThunder);
  _isThundering = false;
}

void WeatherMgr::OpenSnow() {
  if (!_particleSnow) _particleSnow = OpenEffect(_prefabSnow);
  if (_particleSnow) PlayParticles(*_particleSnow, true);
  _isSnowing = true;
}

void WeatherMgr::CloseSnow() {
  CloseEffect(_particleSnow);
  _isSnowing = false;
}

void WeatherMgr::CloseAll() {
  if (_isRainning) CloseRain();
  if (_isThundering) CloseThunder();
  if (_isSnowing) CloseSnow();
}

// ---- life cycle ----

void WeatherMgr::OnWake() {
  ComponentSingleton<WeatherMgr>::OnWake();
  TakeCells();
}

void WeatherMgr::AddListeners(SightManager& sight) {
  _listened = &sight;
  _cellListener = sight.OnPositionChangedC().Add([this] { UpdateViewPositionC(); });
  _lodListener =
      sight.OnLodChanged().Add([this](int oldLod, int newLod) { OnLodChanged(oldLod, newLod); });
}

void WeatherMgr::OnEnable() {
  if (SightManager* sight = SightManager::Instance()) {
    AddListeners(*sight);
    return;
  }
  const engine::Ref<WeatherMgr> self(this);
  _deferredListen = CWaitCo::NextFrameCallback(
      [self] {
        WeatherMgr* weather = self.Get();
        if (!weather) return;
        weather->_deferredListen = {};
        // Still no zoom-level manager: the manager goes without its notices.
        if (SightManager* sight = SightManager::Instance()) weather->AddListeners(*sight);
        engine::Debug::LogWarning("-- Weather AddListener OnLodChanged 2\n");
      },
      1);
}

void WeatherMgr::OnStart() {
  LoadSnowArea();
}

void WeatherMgr::OnTick() {
  if (_pendingDecision && SightManager::Instance()) UpdateAllState();
  if (!_isThundering) return;
  try {
    UpdateThunder();
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string(error.what()) + "\n");
  }
}

void WeatherMgr::OnDisable() {
  if (_deferredListen) {
    if (CWaitCo* host = CWaitCo::Instance()) host->StopRoutine(_deferredListen);
    _deferredListen = {};
  }
  // Only from the manager the listeners were added to: another one never had them.
  if (SightManager* sight = _listened.Get()) {
    sight->OnPositionChangedC().Remove(_cellListener);
    sight->OnLodChanged().Remove(_lodListener);
  }
  _listened = nullptr;
  _cellListener = 0;
  _lodListener = 0;
}

}  // namespace orvessa
