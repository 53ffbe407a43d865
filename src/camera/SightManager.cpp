/*
 * Turns the camera's distance and field of view into one sight distance and a detail level, and
 * tells the rest of the game when either changes. A class-wide table of zoom rows, sorted by
 * distance, defines the levels and their clip planes; it is built on demand from built-in rows or
 * set by a caller. OnStart finds the camera rig, and UpdateDistance then does the work: it reports
 * a moved view centre, measures the distance, derives the level and notifies the listeners in a
 * fixed order.
 */
#include "camera/SightManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "camera/SceneManager.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The built-in table: dfc, fov, near, far.
const std::vector<SightManager::ZoomRow>& StaticDefine() {
  static const std::vector<SightManager::ZoomRow> rows{
      {1.6f, 2.0f, 1.0f, 780.0f},       {56.0f, 2.0f, 1.0f, 780.0f},
      {130.0f, 3.0f, 1.0f, 1200.0f},    {300.0f, 4.0f, 25.0f, 2000.0f},
      {900.0f, 8.0f, 50.0f, 3000.0f},   {1800.0f, 15.0f, 10.0f, 4000.0f},
      {4000.0f, 25.0f, 10.0f, 5000.0f},
  };
  return rows;
}

// Class-wide state: it outlives scenes.
struct ZoomTable {
  std::vector<SightManager::ZoomRow> dynamicDefine;
  // The rows are shared items, and minDefine and maxDefine point at the first and last of them. A
  // change made to a row in place therefore shows through those pointers too.
  SightManager::Rows rows;
  std::shared_ptr<LodZoomItem> minDefine;
  std::shared_ptr<LodZoomItem> maxDefine;
  std::shared_ptr<LodZoomItem> minLock = std::make_shared<LodZoomItem>();
  std::shared_ptr<LodZoomItem> maxLock = std::make_shared<LodZoomItem>();
  bool inited = false;
};

ZoomTable& Table() {
  static ZoomTable table;
  return table;
}

// The view centre's offset along z for a camera height y: the map point the tilted camera looks at.
constexpr float kViewCenterOffset = 1.1547f;

// Generates the active table; false (and nothing changed) when the rows cannot form one.
bool GenerateZoomDefines(const std::vector<SightManager::ZoomRow>& input) {
  // GetLevel answers size minus 2 at the far end, which a single row would turn into -1.
  if (input.size() < 2) {
    engine::Debug::LogError(
        Format("[SightManager]Zoom table refused: it needs at least two rows, got {0}.",
               static_cast<int>(input.size())));
    return false;
  }
  for (size_t i = 0; i < input.size(); ++i) {
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values. The field of view is a divisor below.
    if (!(input[i][1] > 0.0f)) {
      engine::Debug::LogError(
          Format("[SightManager]Zoom table refused: row {0} has fov {1}, which must be above 0.",
                 static_cast<int>(i), input[i][1]));
      return false;
    }
  }
  SightManager::Rows rows;
  rows.reserve(input.size());
  for (const SightManager::ZoomRow& row : input) {
    auto item = std::make_shared<LodZoomItem>();
    item->dfc = row[0];
    item->fov = row[1];
    item->near = row[2];
    item->far = row[3];
    item->df = item->dfc * SightManager::DFRate;
    // The camera distance at which this row's dfc is reached. GetDistance inverts it: for dfc 130
    // and fov 3, dist is 130 * DFRate / 3, and multiplying by 3 and dividing by DFRate gives 130
    // again.
    item->dist = item->df / item->fov;
    rows.push_back(std::move(item));
  }
  // Callers may pass rows in any order, but GetLevel walks them as ascending intervals, and the
  // first and last become the minimum and maximum. Equal rows keep the order they were given in.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->df < b->df; });
  ZoomTable& table = Table();
  table.rows = std::move(rows);
  table.minDefine = table.rows.front();
  table.maxDefine = table.rows.back();
  table.inited = true;
  return true;
}

void EnsureTable() {
  if (Table().rows.empty()) GenerateZoomDefines(StaticDefine());
}

}  // namespace

const engine::TypeInfo& SightManager::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SightManager", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SightManager>(); });
    info.AddField(engine::MakeField("_isEditor", &SightManager::_isEditor));
    return info;
  }();
  return type;
}

SightManager* SightManager::Instance() {
  return instance.Get();
}

void SightManager::SetZoomDefines(const std::vector<ZoomRow>& rows) {
  if (!GenerateZoomDefines(rows)) return;
  Table().dynamicDefine = rows;
}

// Changes one row of the active table in place, so everyone holding that row sees the new values.
// The index counts sorted rows, not the order in which they were passed in. It does not build the
// table: before one exists the call only logs an error.
void SightManager::SetZoomDefineDF(int index, float value) {
  ZoomTable& table = Table();
  if (table.rows.empty() || index < 0 || index >= static_cast<int>(table.rows.size())) {
    engine::Debug::LogError(
        Format("Not found _lodZoomDefines, or param invaid, idx:{0}, v:{1}.\n", index, value));
    return;
  }
  LodZoomItem& row = *table.rows[static_cast<size_t>(index)];
  row.dfc = value;
  row.df = value * DFRate;
  row.dist = value * DFRate / row.fov;
  if (AppDefine::UILog > 0) engine::Debug::Log(Format("Change ZoomDF {0} {1}\n", index, value));
}

std::shared_ptr<LodZoomItem> SightManager::GetLodDefine(int level) {
  EnsureTable();
  const Rows& rows = Table().rows;
  const int last = static_cast<int>(rows.size()) - 1;
  // Level n uses row n + 1, because row 0 is just the lower bound of level 0. With the seven
  // built-in rows, level 2 gives row 3 (dfc 300), level -1 gives row 0, and anything above 5 gives
  // the last row.
  const int index = std::clamp(level + 1, 0, last);
  return rows[static_cast<size_t>(index)];
}

const SightManager::Rows& SightManager::LodDistFovArray() {
  // Does not build the table, so the list is empty until it has been set or first needed by
  // GetLevel or GetLodDefine.
  return Table().rows;
}

std::shared_ptr<LodZoomItem> SightManager::LodMinDefine() {
  return Table().minDefine;
}

std::shared_ptr<LodZoomItem> SightManager::LodMaxDefine() {
  return Table().maxDefine;
}

bool SightManager::IsInitDefine() {
  return Table().inited;
}

std::shared_ptr<LodZoomItem> SightManager::MinDFLock() {
  return Table().minLock;
}

std::shared_ptr<LodZoomItem> SightManager::MaxDFLock() {
  return Table().maxLock;
}

void SightManager::ResetStatics() {
  // Also replaces the two lock items. Pointers handed out earlier stay valid but no longer belong
  // to the table.
  Table() = ZoomTable{};
}

engine::Camera* SightManager::MainCamera() const {
  return _mainCamrea.Get();
}

float SightManager::GetDistance() {
  CameraMoveXY* mover = _cameraMover.Get();
  engine::Camera* camera = MainCamera();
  if (!mover || !camera) {
    for (engine::Camera* each : engine::Camera::AllCameras()) {
      engine::Debug::Log(
          Format("Camrea: fov={0} y={1}", each->FieldOfView(), each->GetTransform()->Position().y));
    }
    // The fallback while the rig is incomplete, logged together with the cameras that do exist.
    return 100.0f;
  }
  // The mover's own smoothed distance, which glides toward its target each late tick.
  return mover->_distance * camera->FieldOfView() / DFRate;
}

// Finds the interval that holds the stored _currentDistance, so the distance must be refreshed
// first, as UpdateDistance does. With the built-in rows 200 lies between 130 and 300, which is row
// 3 and level 2, while 4000 or more gives 7 - 2 = 5.
int SightManager::GetLevel() {
  if (!_cameraMover) return 1;
  // A manager driven before the scripts set a table reads the built-in one, as GetLodDefine does.
  EnsureTable();
  const Rows& rows = Table().rows;
  const float d = _currentDistance;
  if (d >= rows.back()->dfc) return static_cast<int>(rows.size()) - 2;
  if (d < rows.front()->dfc) return 0;
  float lower = std::numeric_limits<float>::lowest();
  for (size_t i = 0; i < rows.size(); ++i) {
    const float upper = rows[i]->dfc;
    if (lower < d && d <= upper) {
      if (i == 0) engine::Debug::LogError(Format("Bad define {0}:{1}\n", 0, upper));
      return std::clamp(static_cast<int>(i) - 1, 0, 5);
    }
    lower = upper;
  }
  return 1;
}

engine::Vector2 SightManager::GetViewCenter() const {
  engine::Transform* camera = _cameraCache.Get();
  if (!camera) return engine::Vector2(0.0f, kViewCenterOffset);
  const engine::Vector3& p = camera->LocalPosition();
  return engine::Vector2(p.x, p.z + p.y + kViewCenterOffset);
}

engine::Vector3 SightManager::GetViewCenter3() const {
  const engine::Vector2 centre = GetViewCenter();
  return engine::Vector3(centre.x, 0.0f, centre.y);
}

void SightManager::UpdateDistance(const engine::Vector3& /*pivot*/) {
  if (_isUpdateLocked) return;

  const engine::Vector2 centre = GetViewCenter();
  // Exact comparison is enough here, since any movement at all should be reported. This happens
  // before the distance check, so panning at a constant height still fires the event.
  if (_forceUpdate || centre.x != _lastViewCenter.x || centre.y != _lastViewCenter.y) {
    _lastViewCenter = centre;
    _onPositionChanged.Fire(centre.x, centre.y);
  }

  _currentDistance = GetDistance();
  if (!_forceUpdate && _currentDistance == _previousDistance) {
    _forceUpdate = false;
    return;
  }

  if (DistanceChangedForTroopsActive)
    DistanceChangedForTroopsActive(_previousDistance, _currentDistance);
  _onDistanceChanged.Fire();
  // The new distance comes first here, whereas the callback above takes the previous one first.
  TroopsMgr::UpdateDistance(_currentDistance, _previousDistance);

  const int level = GetLevel();
  if (level != _currentLevel || _forceUpdate) {
    const int old = _currentLevel;
    // Stored before anybody is notified, so that a listener asking for the current level gets the
    // new one. The clip planes follow at once, ahead of the other listeners.
    _currentLevel = level;
    UpdateCameraClip(old, level);
    if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->OnLodChanged(old, level);
    World::OnLodChanged(old, level);
    _onLodChanged.Fire(old, level);
    if (!_isEditor) {
      if (TroopsMgr* troops = TroopsMgr::Instance()) troops->OnLodChanged(old, level);
    }
  }

  // Set last, so that the old distance remains readable during the notifications.
  _previousDistance = _currentDistance;
  _forceUpdate = false;
}

void SightManager::UpdateCameraClip(int /*oldLevel*/, int newLevel) {
  // Without a zoom controller the camera keeps its own clip planes.
  if (newLevel == -1 || !_cameraZoom) return;
  engine::Camera* camera = MainCamera();
  if (!camera) return;
  const std::shared_ptr<LodZoomItem> row = GetLodDefine(newLevel);
  camera->SetFarClipPlane(row->far);
  camera->SetNearClipPlane(row->near);
}

void SightManager::ShowSightDistance() {
  engine::Debug::Log(Format("[*]Current sight distnace={0} lv={1}", GetDistance(), _currentLevel));
}

void SightManager::OnWake() {
  if (_isEditor) SetZoomDefines(StaticDefine());
  instance = engine::Ref<SightManager>(this);
}

void SightManager::OnStart() {
  CameraManager* rig = CameraManager::Instance();
  CameraMoveXY* mover = rig ? rig->MoveController() : nullptr;
  engine::Camera* camera =
      mover ? mover->GetSceneObject()->GetComponent<engine::Camera>() : nullptr;
  // All four references are set together or not at all. Without a camera they stay empty, and
  // GetLevel then answers 1.
  if (camera) {
    _mainCamrea = engine::Ref<engine::Camera>(camera);
    _cameraMover = engine::Ref<CameraMoveXY>(mover);
    _cameraZoom = engine::Ref<CameraZoom>(camera->GetSceneObject()->GetComponent<CameraZoom>());
    _cameraCache = engine::Ref<engine::Transform>(camera->GetTransform());
  }
  _currentLevel = GetLevel();
  UpdateCameraClip(-1, _currentLevel);
  _lastViewCenter = GetViewCenter();
}

void SightManager::OnDestroy() {
  // Clears the slot only if it still holds this manager; one that woke later has already taken it
  // over and must remain reachable.
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
