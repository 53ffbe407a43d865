#include "overlays/ProceduralIcons.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/ResourceMgr.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace icon_set_data {

// The icon sets show above this zoom level.
constexpr int32_t kLastHiddenLevel = 2;
// Kind, x and y: what every point needs.
constexpr size_t kLeastPointValues = 3;

// The "points" member of an icon-set data file. Throws std::runtime_error (or the JSON
// reader's own error) naming what is wrong: a point with fewer than three values or a value
// that is not a 32-bit integer would reach the scripts as garbage.
ProceduralIcons::Points ReadPoints(const std::vector<uint8_t>& bytes) {
  const nlohmann::json data = nlohmann::json::parse(bytes.begin(), bytes.end());
  ProceduralIcons::Points points;
  if (!data.is_object()) throw std::runtime_error("the data is not an object");
  const auto member = data.find("points");
  if (member == data.end() || member->is_null()) return points;
  if (!member->is_array()) throw std::runtime_error("\"points\" is not an array");
  points.reserve(member->size());
  for (const nlohmann::json& point : *member) {
    if (!point.is_array() || point.size() < kLeastPointValues) {
      throw std::runtime_error(Format("point {0} has fewer than 3 values", points.size() + 1));
    }
    std::vector<int32_t>& values = points.emplace_back();
    values.reserve(point.size());
    for (const nlohmann::json& value : point) {
      if (!value.is_number_integer() ||
          value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
          value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        throw std::runtime_error(
            Format("point {0} holds a value that is not a 32-bit integer", points.size()));
      }
      values.push_back(static_cast<int32_t>(value.get<int64_t>()));
    }
  }
  return points;
}

}  // namespace icon_set_data

engine::Routine ProceduralIcons::Generate() {
  CheckUpdatePrefabByLod(CurrentZoomLevel());
  _errorFound = false;
  if (!_loaded) LoadData(nullptr);
  _needUpdate = false;
  while (!_loaded && _loading) {
    engine::Yield waitForData = engine::Yield::NextFrame();
    co_yield std::move(waitForData);
  }
  if (_loaded && IsShowing()) _iconGenerated = true;
  engine::Yield generated = engine::Yield::NextFrame();
  co_yield std::move(generated);
}

void ProceduralIcons::Refresh(int32_t /*lodold*/, int32_t lodnew) {
  CheckUpdatePrefabByLod(lodnew);
}

void ProceduralIcons::Destroy() {
  ProceduralLua::Destroy();
  _iconGenerated = false;
  _setPointsAction.reset();
}

void ProceduralIcons::CheckUpdatePrefabByLod(int32_t curLod) {
  const bool showing = curLod > icon_set_data::kLastHiddenLevel;
  if (showing == _iconShowing) return;
  _iconShowing = showing;
  if (!showing) _iconGenerated = false;
  if (_actived) SetIsNeedUpate(true);
}

void ProceduralIcons::SetIndexMap(const IndexMap& groupMap, const IndexMap& activeMap) {
  _groupIndexMap = groupMap;
  _activeIndexMap = activeMap;
}

bool ProceduralIcons::IsUsingIndex() const {
  return _groupIndexMap.has_value() && _activeIndexMap.has_value();
}

void ProceduralIcons::InitSightState() {
  _iconShowing = CurrentZoomLevel() > icon_set_data::kLastHiddenLevel;
}

void ProceduralIcons::MarkFailed() {
  _iconGenerated = false;
  _errorFound = true;
}

void ProceduralIcons::LoadData(DataLoadedCall callback) {
  if (_dataFile.empty()) {
    engine::Debug::LogWarning("== Load data file failed, dataFile is empty.");
    MarkFailed();
    return;
  }
  if (_loaded) {
    if (callback) callback(_points);
    engine::Debug::LogWarning("== Data file Load already.");
    return;
  }
  if (callback) _waitingCallbacks.push_back(std::move(callback));
  if (_loading) return;
  // The path comes from a script: it must stay inside the assets.
  if (!engine::asset_paths::CheckRelativePath(_dataFile, "ProceduralIcons.LoadData")) {
    _waitingCallbacks.clear();
    MarkFailed();
    return;
  }
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogWarning("== LoadAsync Failed data file obj = null. " + _dataFile + " ");
    _waitingCallbacks.clear();
    MarkFailed();
    return;
  }
  _loading = true;
  // The set may be gone when the cache answers: the answer then reaches nobody.
  std::weak_ptr<ProceduralIcons> self =
      std::static_pointer_cast<ProceduralIcons>(shared_from_this());
  const std::string path = _dataFile;
  cache->LoadAsync(path, [self, path](engine::Object* asset) {
    const std::shared_ptr<ProceduralIcons> icons = self.lock();
    if (!icons) return;
    const auto* text = dynamic_cast<const engine::TextAsset*>(asset);
    if (!text) {
      engine::Debug::LogWarning("== LoadAsync Failed data file obj = null. " + path + " ");
      icons->OnDataAsset(std::nullopt);
      return;
    }
    try {
      icons->OnDataAsset(icon_set_data::ReadPoints(text->GetBytes()));
    } catch (const std::exception& error) {
      engine::Debug::LogWarning(std::string("== Load Data file, err:") + error.what() + "\n");
      icons->OnDataAsset(std::nullopt);
    }
  });
}

void ProceduralIcons::OnDataAsset(const std::optional<Points>& points) {
  _loading = false;
  std::vector<DataLoadedCall> callbacks = std::move(_waitingCallbacks);
  _waitingCallbacks.clear();
  if (!points) {
    MarkFailed();
    return;
  }
  _points = *points;
  _pcount = static_cast<int32_t>(icon_set_data::kLeastPointValues);
  _loaded = true;
  _initPoints.clear();
  if (_saveInitPoint) {
    _initPoints.reserve(_points.size());
    for (const std::vector<int32_t>& point : _points) _initPoints.push_back(point[0]);
  }
  // A callback may replace the points: each gets them as they were loaded.
  const Points loaded = _points;
  for (const DataLoadedCall& callback : callbacks) {
    if (callback) callback(loaded);
  }
  ApplyWaitingActivations();
  if (_setPointsAction) {
    auto [replacement, pcount] = std::move(*_setPointsAction);
    _setPointsAction.reset();
    UpdateDataPoints(replacement, pcount);
  }
}

void ProceduralIcons::ResetAllPoints() {
  const size_t kept = std::min(_points.size(), _initPoints.size());
  for (size_t i = 0; i < kept; ++i) {
    if (!_points[i].empty()) _points[i][0] = _initPoints[i];
  }
}

void ProceduralIcons::PrintPointInfo(int32_t index) {
  const int64_t position = static_cast<int64_t>(index) - 1;
  if (position < 0 || position >= static_cast<int64_t>(_points.size())) {
    engine::Debug::LogWarning(
        Format("PrintPointInfo: no point {0}, the set holds {1}.", index, _points.size()));
    return;
  }
  std::string values;
  for (const int32_t value : _points[static_cast<size_t>(position)]) {
    values += std::to_string(value) + ",";
  }
  engine::Debug::LogWarning(
      Format("PrintPointInfo i:{0} index:{1} t:{2}\n", position, index, values));
}

void ProceduralIcons::SavePointPropList(int32_t group, const std::vector<int32_t>& list) {
  _pointActiveData[group].insert(list.begin(), list.end());
}

void ProceduralIcons::ChangePointPropList(int32_t group, const std::vector<int32_t>& list) {
  SavePointPropList(group, list);
  if (_loaded) ApplyWaitingActivations();
}

void ProceduralIcons::ApplyWaitingActivations() {
  if (_pointActiveData.empty()) return;
  for (const auto& [group, numbers] : _pointActiveData) {
    for (const int32_t number : numbers) {
      const int64_t position = static_cast<int64_t>(number) - 1;
      if (position < 0 || position >= static_cast<int64_t>(_points.size())) {
        engine::Debug::LogWarning(
            Format("ProceduralIcons: no point {0} to activate in group {1}, the set holds {2}.",
                   number, group, _points.size()));
        continue;
      }
      std::vector<int32_t>& point = _points[static_cast<size_t>(position)];
      if (point.empty() || !_activeIndexMap) continue;
      const auto active = _activeIndexMap->find(point[0]);
      if (active != _activeIndexMap->end()) point[0] = active->second;
    }
  }
  _pointActiveData.clear();
}

void ProceduralIcons::ChangePointByPropList(const std::vector<int32_t>& points,
                                            const std::vector<int32_t>& props) {
  const int64_t count = static_cast<int64_t>(_points.size());
  for (size_t j = 0; j < points.size(); ++j) {
    const int64_t position = static_cast<int64_t>(points[j]) - 1;
    if (j < props.size() && position >= 0 && position < count &&
        !_points[static_cast<size_t>(position)].empty()) {
      _points[static_cast<size_t>(position)][0] = props[j];
    } else {
      engine::Debug::LogError(Format("Missing point: {0} >= {1} index:{2} iconCount:{3}\n", j,
                                     props.size(), position, count));
    }
  }
}

void ProceduralIcons::SetActive(bool active) {
  const bool wasShown = _iconGenerated;
  _actived = active;
  if (!active && wasShown) _iconGenerated = false;
}

void ProceduralIcons::UpdateDataPoints(const Points& points, int32_t pcount) {
  if (!_loaded) {
    _setPointsAction.emplace(points, pcount);
    return;
  }
  _points = points;
  _pcount = pcount;
}

}  // namespace orvessa
