#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "camera/LodZoomItem.h"
#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Signal.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace orvessa {

class CameraMoveXY;
class CameraZoom;

// The zoom-level manager: turns the main camera's distance and field of view into a sight
// distance (DF / 25), maps it onto zoom levels through the zoom table, sets the camera's clip
// planes per level and tells the rest of the map, in a fixed order, when the view centre, the
// distance and the level change. One component in the world scene; Instance() reads none once it
// is destroyed. The zoom table is class-wide: it outlives scenes. Main thread only.
class SightManager : public engine::Behaviour {
  ENGINE_COMPONENT(SightManager)

 public:
  // DF per unit of sight distance.
  static constexpr float DFRate = 25.0f;

  // One row as the scripts hand it in: dfc, fov, near, far.
  using ZoomRow = std::array<float, 4>;
  using Rows = std::vector<std::shared_ptr<LodZoomItem>>;

  // ---- class-wide ----

  // The live manager, or none.
  static SightManager* Instance();
  // Generates the active table from `rows` (df = 25 × dfc, dist = df / fov, sorted by df) and
  // records the raw rows. A table with fewer than two rows or a row whose fov is 0 or below is
  // refused with an error line; the previous table stays.
  static void SetZoomDefines(const std::vector<ZoomRow>& rows);
  // Overrides the sight distance of one row of the sorted table (its df and dist follow).
  static void SetZoomDefineDF(int index, float value);
  // The row that closes `level`: row level + 1, clamped to the table. Generates the built-in
  // table first when none exists.
  static std::shared_ptr<LodZoomItem> GetLodDefine(int level);
  // The active table sorted by df; empty until one is generated.
  ORVESSA_PROPERTY static const Rows& LodDistFovArray();
  // The first and the last row of the active table (the same row objects); none before one.
  ORVESSA_PROPERTY static std::shared_ptr<LodZoomItem> LodMinDefine();
  ORVESSA_PROPERTY static std::shared_ptr<LodZoomItem> LodMaxDefine();
  // True once a table has been generated.
  ORVESSA_PROPERTY static bool IsInitDefine();
  // The DF range locks that the world configuration fills ("LockDF"); df −1 while unset.
  ORVESSA_PROPERTY static std::shared_ptr<LodZoomItem> MinDFLock();
  ORVESSA_PROPERTY static std::shared_ptr<LodZoomItem> MaxDFLock();
  // Back to the state at start-up: no table, no raw rows, unset locks.
  static void ResetStatics();

  // ---- per instance ----

  // The per-frame step, called by the pivot mover's late tick and by the rig's level refresh:
  // reports a moved view centre, then a changed sight distance, then a changed zoom level. The
  // pivot position is not used.
  void UpdateDistance(const engine::Vector3& pivot);
  // The current sight distance: the pivot mover's distance × the main camera's field of view
  // / 25; without a mover every camera is logged and the answer is 100.
  float GetDistance();
  // The zoom level of CurrentDistance() (1 without a pivot mover).
  int GetLevel();
  // The view centre on the map: (x, z + y + 1.1547) of the main camera's local position.
  engine::Vector2 GetViewCenter() const;
  // The same as (x, 0, z).
  engine::Vector3 GetViewCenter3() const;

  ORVESSA_PROPERTY float CurrentDistance() const { return _currentDistance; }
  ORVESSA_PROPERTY float PreviousDistance() const { return _previousDistance; }
  ORVESSA_PROPERTY int CurrentLod() const { return _currentLevel; }

  void LockUpdate(bool locked) { _isUpdateLocked = locked; }
  // While set, UpdateDistance does nothing.
  bool IsLockUpdate() const { return _isUpdateLocked; }
  void SetIsLockUpdate(bool locked) { _isUpdateLocked = locked; }
  // Makes the next unlocked UpdateDistance send every notification.
  void SetForceUpdate(bool force) { _forceUpdate = force; }

  // Editor mode: the built-in table is applied on wake and the march manager hears no level
  // changes. Scene data.
  bool IsEditor() const { return _isEditor; }
  void SetIsEditor(bool editor) { _isEditor = editor; }

  // The new view centre (x, y).
  ORVESSA_PROPERTY engine::Signal<float, float>& OnPositionChanged() { return _onPositionChanged; }
  // The sight distance changed.
  ORVESSA_PROPERTY engine::Signal<>& OnDistanceChanged() { return _onDistanceChanged; }
  // Raised by map streaming when its finest view tile changes; hosted here.
  ORVESSA_PROPERTY engine::Signal<>& OnPositionChangedC() { return _onPositionChangedC; }
  // (old level, new level).
  ORVESSA_PROPERTY engine::Signal<int, int>& OnLodChanged() { return _onLodChanged; }

  // Logs the sight distance and the current level.
  void ShowSightDistance();

  // The march manager's hook (previous distance, current distance), called first on a distance
  // change; assigning replaces any earlier hook.
  std::function<void(float, float)> DistanceChangedForTroopsActive;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void UpdateCameraClip(int oldLevel, int newLevel);
  engine::Camera* MainCamera() const;

  bool _isEditor = false;
  engine::Ref<engine::Camera> _mainCamrea;
  engine::Ref<CameraMoveXY> _cameraMover;
  engine::Ref<CameraZoom> _cameraZoom;
  engine::Ref<engine::Transform> _cameraCache;
  int _currentLevel = 0;
  float _previousDistance = 0.0f;
  float _currentDistance = 0.0f;
  bool _isUpdateLocked = false;
  bool _forceUpdate = false;
  engine::Vector2 _lastViewCenter;
  engine::Signal<float, float> _onPositionChanged;
  engine::Signal<> _onDistanceChanged;
  engine::Signal<> _onPositionChangedC;
  engine::Signal<int, int> _onLodChanged;

  static inline engine::Ref<SightManager> instance;
};

}  // namespace orvessa
