#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Internal.h"
#include "overlays/LodIconSet.h"
#include "overlays/MapIconsSetData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Routine.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

// An icon set: many small map symbols of the far zoom levels drawn as one mesh, a permanent map
// object of the world. Its data file (JSON, MapIconsSetData) holds the icon kinds and the
// points; the scripts replace the points, switch chosen points to their active kind, restore
// the initial kinds and switch the set on and off. Generation makes the root object
// "Prefabs/MapFlag/SymMainRoot.prefab" and, when the zoom level is above 2 and the set is on,
// the mesh object the data names (its LodIconSet builds the mesh). Zooming to level 2 or below
// hides the root at once and frees the mesh object 10 s of real time later. The script table
// hears "Init", "OnLodChanged" and "Destroy".
//
// Held through std::shared_ptr (the world makes it with std::make_shared). Main thread only.
class ProceduralIcons : public ProceduralLua {
 public:
  using Points = std::vector<std::vector<int32_t>>;
  using IndexMap = std::map<int32_t, int32_t>;
  // Gets the loaded data.
  using DataLoadedCall = std::function<void(const MapIconsSetData& data)>;

  ProceduralIcons() = default;

  // The root object, the data, then the mesh object when shown and switched on.
  engine::Routine Generate() override;
  // The zoom check for the new level, then the script's "OnLodChanged".
  void Refresh(int32_t lodold, int32_t lodnew) override;
  // The objects go; a point replacement waiting for the data is dropped.
  void Destroy() override;
  // Advances a running destroy timer; the sight itself is not used.
  void ChangeInSight(bool inSight) override;
  // Shown above zoom level 2: a change is stored and shows or hides the root; hiding starts the
  // destroy timer, and an active set asks for generation.
  void CheckUpdatePrefabByLod(int32_t curLod) override;
  // The root object; none before generation and after Destroy.
  engine::SceneObject* GetMainObject() const override;
  // Instantiates the data's mesh object for the request made in frame `requestFrame`; an
  // object that arrives for an older request, or after the set was destroyed or switched off,
  // goes back to the asset cache.
  virtual void LoadAllIcons(int32_t requestFrame);
  // Takes the mesh object down, then the root (faded out with `enableFade`), telling the
  // script's "Destroy" when "Init" was told.
  virtual void DestroyMainObj(bool enableFade);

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
  // Loads the data file through the asset cache and calls back with the data; loaded already:
  // calls back at once. An empty or unsafe path, a missing asset or unreadable or broken data
  // is the error state and calls nothing back. Calls made while a load runs are called back
  // when it ends.
  void LoadData(DataLoadedCall callback);
  ORVESSA_PROPERTY bool IsDataLoaded() const { return _iconsSetData != nullptr; }
  // Every point whose initial kind was kept takes it back; the mesh follows.
  void ResetAllPoints();
  // Logs the values of the one-based point `index`.
  void PrintPointInfo(int32_t index);
  // Writes the points to "iconset_<time>_<prefix>.txt" in the documents folder, one line a
  // point. A prefix of other characters than letters, digits, '_' and '-' is refused.
  void SavePoints(const std::string& prefix);
  // The group id of a kind; 0 with a warning for a kind without one.
  int32_t GetGroupId(int32_t propId) const;
  // The zero-based index of a one-based point number.
  int32_t GetPointIndex(int32_t index) const { return index - 1; }
  // Icon sets show above zoom level 2.
  bool GetInSightByLod(int32_t lod) const;
  // Adds the one-based point numbers to the group's waiting activations.
  void SavePointPropList(int32_t group, const std::vector<int32_t>& list);
  // The same, then every waiting point takes its active kind (when the data has loaded) and
  // the mesh follows.
  void ChangePointPropList(int32_t group, const std::vector<int32_t>& list);
  // The one-based point points[j] takes the kind props[j]; a point without kind or beyond the
  // data is logged and skipped. The mesh follows.
  void ChangePointByPropList(const std::vector<int32_t>& points, const std::vector<int32_t>& props);
  // The scripts' switch; switching off takes an attached mesh object down and discards a mesh
  // object still loading.
  void SetActive(bool active);
  // Shown by the zoom level and switched on.
  ORVESSA_PROPERTY bool IsShowing() const { return _iconShowing && _actived; }
  // Replaces the points and the values per point (the mesh is not rebuilt). Before the data has
  // loaded, the last replacement given waits, and runs when the data arrives only if the set
  // is generated then.
  void UpdateDataPoints(const Points& points, int32_t pcount);
  // A mesh build starts: no destroy timer, no error.
  void BeginGenerate();
  // A mesh build stops: no destroy timer, and a mesh object still loading is discarded.
  void StopGenerate();
  // Nothing: the mesh follows the changes that need it.
  void UpdateAllIcon() {}

  // The root object's template.
  static inline std::string PathMainRoot = "Prefabs/MapFlag/SymMainRoot.prefab";
  // Seconds of real time a hidden mesh object is kept.
  static inline float DestroyDelayTime = 10.0f;

  // The colours handed to the mesh: colour ids 0, 1 and 2.
  engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _color2{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _color3{1.0f, 1.0f, 1.0f, 1.0f};

 private:
  // A load ended: the data (or none after a failure) to every waiting callback.
  void OnDataAsset(std::unique_ptr<MapIconsSetData> data);
  // The mesh object arrived for the request of `requestFrame`.
  void OnMeshObject(engine::SceneObject* mesh, int32_t requestFrame, const std::string& path);
  // Every waiting point of every group takes the active kind of its current kind.
  void ApplyWaitingActivations();
  // The mesh object and every other child of the root go back to the asset cache.
  void DestroyMeshObject();
  // The timer that frees a hidden mesh object.
  void AdvanceDestroyTimer();
  // The mesh follows the points, when the mesh object is there.
  void RebuildAttachedMesh();
  // StopGenerate and the error flag.
  void MarkFailed();

  bool _inited = false;
  engine::Ref<engine::SceneObject> _mainObj;
  bool _isMainDestroy = true;
  bool _iconGenerated = false;
  float _destroyTime = 0.0f;
  std::string _dataFile;
  std::unique_ptr<MapIconsSetData> _iconsSetData;
  int32_t _pcount = 3;
  int32_t _currentRequestFrame = 0;
  bool _iconShowing = false;
  bool _errorFound = false;
  bool _iconsSetLoaded = false;
  bool _actived = false;
  std::pair<int32_t, int32_t> _color2Range{-1, -1};
  std::optional<std::pair<Points, int32_t>> _setPointsAction;
  std::optional<IndexMap> _groupIndexMap;
  std::optional<IndexMap> _activeIndexMap;
  // The initial kind of each point, whole (kinds of any size survive a reset).
  std::vector<int32_t> _initPoints;
  bool _saveInitPoint = false;
  engine::Ref<LodIconSet> _iconSetComp;
  std::map<int32_t, std::set<int32_t>> _pointActiveData;
  // A data load is out; callbacks given meanwhile wait for it.
  bool _loading = false;
  std::vector<DataLoadedCall> _waitingCallbacks;
};

}  // namespace orvessa
