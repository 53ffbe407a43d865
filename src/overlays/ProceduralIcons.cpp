// An icon set's data and points: loading the data file, the activations, the kinds set by
// list, the reset, the point report and the point file.

#include "overlays/ProceduralIcons.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/TextAsset.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SafeAssetName.h"

namespace orvessa {

namespace icon_set_points {

// A file-name prefix that cannot name another folder: letters, digits, '_' and '-' only.
bool IsPlainPrefix(const std::string& prefix) {
  // An empty prefix passes too, since all_of is true for an empty range; SavePoints then writes a
  // name ending in "_.txt".
  return std::all_of(prefix.begin(), prefix.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// Whether `path` lies inside the folder `root`, once both are made absolute and plain.
bool IsInside(const std::string& path, const std::string& root) {
  namespace fs = std::filesystem;
  std::error_code error;
  // weakly_canonical resolves ".." and links but does not need the file to exist, which matters
  // because SavePoints asks before writing. With the error_code overloads a failed lookup becomes
  // a plain false.
  const fs::path file = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) return false;
  fs::path folder = fs::weakly_canonical(fs::absolute(root, error), error);
  if (error) return false;
  // "docs/" ends in an empty part that no file inside shares.
  if (folder.filename().empty()) folder = folder.parent_path();
  // The paths are compared part by part, not as text: for the folder /data/docs, the file
  // /data/docs/a.txt matches to the folder's end, while /data/docs2/a.txt stops at "docs2". The
  // folder itself does not count as inside.
  const auto end = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first;
  return end == folder.end() && file != folder;
}

}  // namespace icon_set_points

// Set the maps before the data arrives if ResetAllPoints is to work: OnDataAsset keeps the initial
// kinds only when a map is there by then. An empty map still counts as set.
void ProceduralIcons::SetIndexMap(const IndexMap& groupMap, const IndexMap& activeMap) {
  _groupIndexMap = groupMap;
  _activeIndexMap = activeMap;
}

bool ProceduralIcons::IsUsingIndex() const {
  return _groupIndexMap.has_value() && _activeIndexMap.has_value();
}

// StopGenerate moves the request frame on, so OnMeshObject turns away a mesh object asked for in
// an earlier frame. The flag ends the wait for data in Generate.
void ProceduralIcons::MarkFailed() {
  StopGenerate();
  _errorFound = true;
}

void ProceduralIcons::LoadData(DataLoadedCall callback) {
  if (_dataFile.empty()) {
    engine::Debug::LogWarning("== Load data file failed, dataFile is empty.");
    MarkFailed();
    return;
  }
  // The callback runs before LoadData returns and sees the set's current data, with replaced
  // points and activated kinds, not a copy of what was loaded. A data file path set after the load
  // is not read.
  if (_iconsSetData) {
    if (callback) callback(*_iconsSetData);
    engine::Debug::LogWarning("== Data file Load already.");
    return;
  }
  // Queued before the check for a running load, so that a second caller joins that load instead of
  // starting another.
  if (callback) _waitingCallbacks.push_back(std::move(callback));
  if (_loading) return;
  // The path comes from a script: it must stay inside the assets.
  if (!IsSafeAssetPath(_dataFile, "ProceduralIcons.LoadData")) {
    // Dropped here, or a later successful load would call back requests that have already failed.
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
  // Set before the request: if the cache answered inside the call, setting it afterwards would
  // undo the reset in OnDataAsset and block later loads.
  _loading = true;
  // The set may be gone when the cache answers: the answer then reaches nobody.
  std::weak_ptr<ProceduralIcons> self =
      std::static_pointer_cast<ProceduralIcons>(shared_from_this());
  const std::string path = _dataFile;
  cache->LoadAsync(path, [self, path](engine::Object* asset) {
    const std::shared_ptr<ProceduralIcons> icons = self.lock();
    if (!icons) return;
    // The cast gives null for a missing asset as well as for one that is not text, so both take
    // the failure path.
    const auto* text = dynamic_cast<const engine::TextAsset*>(asset);
    if (!text) {
      engine::Debug::LogWarning("== LoadAsync Failed data file obj = null. " + path + " ");
      icons->OnDataAsset(nullptr);
      return;
    }
    // Stays empty when the reader throws, and OnDataAsset takes an empty pointer as the failure.
    // Either way _loading is cleared there.
    std::unique_ptr<MapIconsSetData> data;
    try {
      data =
          std::make_unique<MapIconsSetData>(icon_set_data::ReadMapIconsSetData(text->GetBytes()));
    } catch (const std::exception& error) {
      engine::Debug::LogWarning(std::string("== Load Data file, err:") + error.what() + "\n");
    }
    icons->OnDataAsset(std::move(data));
  });
}

void ProceduralIcons::OnDataAsset(std::unique_ptr<MapIconsSetData> data) {
  _loading = false;
  // Moved to a local first, so a callback that calls LoadData cannot change the list being walked.
  // After a failure the callbacks are dropped uncalled.
  std::vector<DataLoadedCall> callbacks = std::move(_waitingCallbacks);
  _waitingCallbacks.clear();
  if (!data) {
    MarkFailed();
    return;
  }
  _iconsSetData = std::move(data);
  _pcount = static_cast<int32_t>(icon_set_data::kLeastPointValues);
  _initPoints.clear();
  // Copied before callbacks, activations or a replacement can change a kind, so these are the
  // kinds from the file, kept by point index.
  if ((_groupIndexMap || _activeIndexMap) && _saveInitPoint) {
    _initPoints.reserve(_iconsSetData->points.size());
    for (const std::vector<int32_t>& point : _iconsSetData->points) _initPoints.push_back(point[0]);
  }
  // A callback may replace the points: each gets the data as it was loaded.
  const MapIconsSetData loaded = *_iconsSetData;
  for (const DataLoadedCall& callback : callbacks) {
    if (callback) callback(loaded);
  }
  ApplyWaitingActivations();
  if (_setPointsAction) {
    // Runs last, so its points and pcount win over everything set above. It is used up even when
    // the set is not generated.
    auto [replacement, pcount] = std::move(*_setPointsAction);
    _setPointsAction.reset();
    // Only a set that is generated now takes the replacement.
    if (!_isMainDestroy) UpdateDataPoints(replacement, pcount);
  }
}

void ProceduralIcons::ResetAllPoints() {
  if (!_iconsSetData) return;
  Points& points = _iconsSetData->points;
  // A replacement may have changed the number of points: with 5 kinds kept and 3 points now, the
  // first 3 are reset. When no kinds were kept the count is 0 and the points stay as they are.
  // Only value 0, the kind, is restored.
  const size_t kept = std::min(points.size(), _initPoints.size());
  for (size_t i = 0; i < kept; ++i) {
    if (!points[i].empty()) points[i][0] = _initPoints[i];
  }
  RebuildAttachedMesh();
}

void ProceduralIcons::PrintPointInfo(int32_t index) {
  // Widened before subtracting, because the lowest int32 minus 1 would overflow. Point 1 is
  // position 0.
  const int64_t position = static_cast<int64_t>(index) - 1;
  // Without data the count is 0, so every index ends in the warning.
  const size_t count = _iconsSetData ? _iconsSetData->points.size() : 0;
  if (position < 0 || position >= static_cast<int64_t>(count)) {
    engine::Debug::LogWarning(
        Format("PrintPointInfo: no point {0}, the set holds {1}.", index, count));
    return;
  }
  std::string values;
  for (const int32_t value : _iconsSetData->points[static_cast<size_t>(position)]) {
    values += std::to_string(value) + ",";
  }
  engine::Debug::LogWarning(
      Format("PrintPointInfo i:{0} index:{1} t:{2}\n", position, index, values));
}

void ProceduralIcons::SavePoints(const std::string& prefix) {
  if (!icon_set_points::IsPlainPrefix(prefix)) {
    engine::Debug::LogWarning(
        Format("ProceduralIcons.SavePoints: the prefix \"{0}\" may hold only letters, digits, "
               "'_' and '-'; nothing saved",
               prefix));
    return;
  }
  if (!_iconsSetData) {
    engine::Debug::LogWarning("ProceduralIcons.SavePoints: no data loaded; nothing saved");
    return;
  }
  const std::string name =
      "iconset_" + std::to_string(KEGUITools::NowTime()) + "_" + prefix + ".txt";
  std::string path;
  KResourceModule::TryGetDocumentResourceUrl(name, false, path);
  // The final path is checked as well as the prefix, since the folder part comes from the resource
  // module.
  if (!icon_set_points::IsInside(path,
                                 KResourceModule::DocumentResourcesPathWithoutFileProtocol())) {
    engine::Debug::LogWarning(Format(
        "ProceduralIcons.SavePoints: {0} lies outside the documents folder; nothing saved", path));
    return;
  }
  std::string text;
  // Each value is followed by a comma, the last one too: the points {7,10,20} and {8,30,40} become
  // the lines "7,10,20," and "8,30,40,".
  for (const std::vector<int32_t>& point : _iconsSetData->points) {
    for (const int32_t value : point) text += std::to_string(value) + ",";
    text += "\n";
  }
  if (Helper::SaveText(path, text, true)) engine::Debug::Log("Saved " + path + "\n");
}

// A result of 0 can also be a real group id from the map; only the warning tells the two apart.
int32_t ProceduralIcons::GetGroupId(int32_t propId) const {
  if (_groupIndexMap) {
    const auto found = _groupIndexMap->find(propId);
    if (found != _groupIndexMap->end()) return found->second;
  }
  engine::Debug::LogWarning(Format("Not found groupId by propId:{0}\n", propId));
  return 0;
}

// A set holds each number once per group, so 3, 3, 5 waits as 3 and 5. Ranges are checked when the
// numbers are applied, as the point count may not be known yet.
void ProceduralIcons::SavePointPropList(int32_t group, const std::vector<int32_t>& list) {
  _pointActiveData[group].insert(list.begin(), list.end());
}

void ProceduralIcons::ChangePointPropList(int32_t group, const std::vector<int32_t>& list) {
  SavePointPropList(group, list);
  // Before the data the numbers keep waiting: applied now they would all miss.
  if (!_iconsSetData) return;
  ApplyWaitingActivations();
  RebuildAttachedMesh();
}

void ProceduralIcons::ApplyWaitingActivations() {
  if (_pointActiveData.empty() || !_iconsSetData) return;
  Points& points = _iconsSetData->points;
  // The group only sorts the numbers and appears in the warning. A number waiting in two groups is
  // looked up twice: with 7 to 8 and 8 to 9 in the active map, kind 7 ends as 9.
  for (const auto& [group, numbers] : _pointActiveData) {
    for (const int32_t number : numbers) {
      const int64_t position = static_cast<int64_t>(number) - 1;
      if (position < 0 || position >= static_cast<int64_t>(points.size())) {
        engine::Debug::LogWarning(
            Format("ProceduralIcons: no point {0} to activate in group {1}, the set holds {2}.",
                   number, group, points.size()));
        continue;
      }
      std::vector<int32_t>& point = points[static_cast<size_t>(position)];
      if (point.empty() || !_activeIndexMap) continue;
      const auto active = _activeIndexMap->find(point[0]);
      if (active != _activeIndexMap->end()) point[0] = active->second;
    }
  }
  // Numbers out of range or without an active kind are dropped too, not tried again.
  _pointActiveData.clear();
}

void ProceduralIcons::ChangePointByPropList(const std::vector<int32_t>& points,
                                            const std::vector<int32_t>& props) {
  // Stands in when no data is loaded, so each pair is logged as missing instead of reaching a null
  // pointer.
  Points empty;
  Points& own = _iconsSetData ? _iconsSetData->points : empty;
  const auto count = static_cast<int64_t>(own.size());
  for (size_t j = 0; j < points.size(); ++j) {
    const int64_t position = static_cast<int64_t>(points[j]) - 1;
    // The test on j comes first because it guards props[j]. With 4 points, points {2,9} and props
    // {5,6} give the second point kind 5 and log position 8. Surplus props are ignored.
    if (j < props.size() && position >= 0 && position < count &&
        !own[static_cast<size_t>(position)].empty()) {
      own[static_cast<size_t>(position)][0] = props[j];
    } else {
      engine::Debug::LogError(Format("Missing point: {0} >= {1} index:{2} iconCount:{3}\n", j,
                                     props.size(), position, count));
    }
  }
  RebuildAttachedMesh();
}

void ProceduralIcons::UpdateDataPoints(const Points& points, int32_t pcount) {
  if (!_iconsSetData) {
    // A newer replacement overwrites the waiting one; they do not queue up.
    _setPointsAction.emplace(points, pcount);
    return;
  }
  _iconsSetData->points = points;
  _pcount = pcount;
}

// Does nothing until OnMeshObject has attached the mesh object. Changes made earlier are not lost,
// because OnMeshObject builds from the current points itself.
void ProceduralIcons::RebuildAttachedMesh() {
  LodIconSet* mesh = _iconSetComp.Get();
  if (mesh && _iconsSetLoaded && _iconsSetData) mesh->RebuildMesh(*_iconsSetData, _pcount);
}

}  // namespace orvessa
