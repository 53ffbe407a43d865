#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Routine.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

// An icon set: many small map symbols of the far zoom levels, kept as one permanent map object
// of the world. It holds the points of its data file (each an array of integers: kind, map x,
// map y and, in the four-value form, a colour id) exactly as read or as the scripts replace
// them, switches chosen points to their active kind, restores the initial kinds, and tracks
// whether the current zoom level and the scripts' switch show it. This form draws nothing: the
// points are the whole of its state.
//
// The data file is a JSON text asset whose member "points" is an array of integer arrays of at
// least three values; other members are skipped. Held through std::shared_ptr (the world makes
// it with std::make_shared). Main thread only.
class ProceduralIcons : public ProceduralLua {
 public:
  using Points = std::vector<std::vector<int32_t>>;
  using IndexMap = std::map<int32_t, int32_t>;
  // Gets the points of the loaded data.
  using DataLoadedCall = std::function<void(const Points& points)>;

  ProceduralIcons() = default;

  // Loads the data when it is not loaded yet and waits for it; the icons count as generated
  // when the zoom level and the switch show the set.
  engine::Routine Generate() override;
  // The zoom check for the new level.
  void Refresh(int32_t lodold, int32_t lodnew) override;
  // The icons go; a point replacement waiting for the data is dropped.
  void Destroy() override;
  // Shown above zoom level 2: a change is stored, hiding takes the icons down, and an active
  // set asks for generation.
  void CheckUpdatePrefabByLod(int32_t curLod) override;

  // The kind of each point to its group id, and to the kind it shows when activated.
  void SetIndexMap(const IndexMap& groupMap, const IndexMap& activeMap);
  // Both index maps are set.
  ORVESSA_PROPERTY bool IsUsingIndex() const;
  // The asset path of the data file.
  const std::string& DataFile() const { return _dataFile; }
  void SetDataFile(const std::string& path) { _dataFile = path; }
  // Shown only above zoom level 2 (not shown outside the world scene).
  void InitSightState();
  // Keep the initial kinds of the points when the data loads, for ResetAllPoints.
  bool SaveInitPoint() const { return _saveInitPoint; }
  void SetSaveInitPoint(bool save) { _saveInitPoint = save; }
  // Loads the data file through the asset cache and calls back with its points; loaded
  // already: calls back at once. An empty or unsafe path, a missing asset or unreadable data
  // marks the set failed and calls nothing back. Calls made while a load runs are called back
  // when it ends.
  void LoadData(DataLoadedCall callback);
  ORVESSA_PROPERTY bool IsDataLoaded() const { return _loaded; }
  // Every point whose initial kind was kept takes it back.
  void ResetAllPoints();
  // Logs the values of the one-based point `index`.
  void PrintPointInfo(int32_t index);
  // Adds the one-based point numbers to the group's waiting activations.
  void SavePointPropList(int32_t group, const std::vector<int32_t>& list);
  // The same, then every waiting point takes its active kind (when the data has loaded).
  void ChangePointPropList(int32_t group, const std::vector<int32_t>& list);
  // The one-based point points[j] takes the kind props[j]; a point without kind or beyond the
  // data is logged and skipped.
  void ChangePointByPropList(const std::vector<int32_t>& points, const std::vector<int32_t>& props);
  // The scripts' switch; switching a shown set off takes its icons down.
  void SetActive(bool active);
  // Shown by the zoom level and switched on.
  ORVESSA_PROPERTY bool IsShowing() const { return _iconShowing && _actived; }
  // Replaces the points and the values per point; before the data has loaded, the last
  // replacement given is applied once it has.
  void UpdateDataPoints(const Points& points, int32_t pcount);

  // The colours of the icons of colour ids 0, 1 and 2.
  engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _color2{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _color3{1.0f, 1.0f, 1.0f, 1.0f};

 private:
  // A load ended: the points (or none after a failure) to every waiting callback.
  void OnDataAsset(const std::optional<Points>& points);
  // Every waiting point of every group takes the active kind of its current kind.
  void ApplyWaitingActivations();
  void MarkFailed();

  std::string _dataFile;
  Points _points;
  int32_t _pcount = 3;
  bool _loaded = false;
  bool _loading = false;
  bool _errorFound = false;
  bool _saveInitPoint = false;
  std::vector<int32_t> _initPoints;
  std::vector<DataLoadedCall> _waitingCallbacks;
  std::optional<std::pair<Points, int32_t>> _setPointsAction;
  std::optional<IndexMap> _groupIndexMap;
  std::optional<IndexMap> _activeIndexMap;
  std::map<int32_t, std::set<int32_t>> _pointActiveData;
  bool _iconShowing = false;
  bool _actived = false;
  bool _iconGenerated = false;
};

}  // namespace orvessa
