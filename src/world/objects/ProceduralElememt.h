#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

class World;

// A generic map element driven by its script table, and the base of the map's moving
// creatures. It shows one main scene object: the model at near zoom levels, the icon farther
// out (also beyond the icon's last level while ShowFlagAlways is set), nothing beyond. Its
// generation routine loads the chosen template through the asset cache's queued road, names
// and places the instance, tags its collider, tints it, calls the script's "Init" once per main
// object and "Destroy" when that object goes, and fades it in and out. An element that left the
// view is destroyed at the first sight test 10 s of real time after it left. Held through
// std::shared_ptr (normally from WorldObjectPool). Main thread only.
class ProceduralElememt : public ProceduralLua {
 public:
  // Seconds of real time an element may stay out of sight before it is destroyed.
  static inline float DestroyDelayTime = 10.0f;
  // The running count of constructions; each element takes the next number as instanceId.
  static inline int32_t instanceMax = 0;

  ProceduralElememt();
  // The same, placed at the map coordinates.
  ProceduralElememt(int32_t x, int32_t z);

  // The three-step element routine: live; choose the template for the current zoom level and
  // load it, or fade the shown object out when there is none; clear the update flag.
  engine::Routine Generate() override;
  // The template check for the new level; while the template stays, the script hears
  // "OnLodChanged"(lodold, lodnew).
  void Refresh(int32_t lodold, int32_t lodnew) override;
  ORVESSA_PROPERTY bool IsLoaded() const override;
  // The main object goes at once (with its "Destroy" call); the element is back in its
  // destroyed state, still registered.
  void Destroy() override;
  void Release() override;
  // Shows or hides the main object on a change (an element that is not generated asks for
  // generation instead when it comes into sight), then runs the delayed destroy.
  void ChangeInSight(bool inSight) override;
  // The model at levels 0 and 1, the icon up to _iconHoldLod (or at any level while
  // ShowFlagAlways), else nothing; a different choice asks for generation.
  void CheckUpdatePrefabByLod(int32_t curLod) override;
  // Tints the main object's sprites with the draw colour.
  void UpdateDrawColor() override;
  engine::SceneObject* GetMainObject() const override;

  // --- the operations this class adds, in the order subclasses extend them ---

  // Requests the template (after the quality substitution) for the main object; the instance
  // replaces the shown one when it arrives.
  virtual void LoadMainObj(const std::string& prefab);
  // Takes the main object down after its "Destroy" call: faded out and then returned to the
  // asset cache, or returned at once.
  virtual void DestroyMainObj(bool enableFade);

  // Keeps the icon shown above _iconHoldLod; asks for generation. Scripts only assign it.
  void SetShowFlagAlways(bool value);
  // For subclasses whose own routines replace the element routine: the element is live.
  void BeginGenerate();
  // The pending load is cancelled and the element returns to its destroyed state; the main
  // object fades out.
  void StopGenerate();
  // Out of sight: starts the 10 s deadline, or destroys the element once the deadline passed.
  // The deadline is only compared here, so the destroy happens at the first sight test after
  // it; coming back into sight does not clear it.
  void DestroyByOutSight();
  // Sends the icon state to the main object's state component while the icon is shown and
  // nothing is loading.
  void UpdateDrawState();

 protected:
  // The script's "Init" ran for the current main object and its "Destroy" is still owed.
  bool _inited = false;
  engine::Ref<engine::SceneObject> _mainObj;
  // The template name of _mainObj, after the quality substitution.
  std::string _mainPrefab;
  // The destroyed state: a load that completes now is thrown away.
  bool _isDestroy = true;
  bool _showFlagAlways = false;
  // Rotation about the vertical axis, in degrees, of a main object that is not an icon.
  float _yaw = 0.0f;
  // The generation routine started since the last destroy.
  bool _generated = false;
  // The real-time deadline (seconds since start-up) of the delayed destroy; 0 when none runs.
  // Written only through SetDestroyTime, which keeps the sight record in step.
  float _destroyTime = 0.0f;
  // The moving-box range (x, z, r) that moving mode tests; empty when the element has none.
  std::vector<int32_t> _movingCheckRange;
  int32_t instanceId = 0;

 private:
  // The world registry fills the element's fields from the scripts' tables.
  friend class World;
  // Moving mode tests the circle against the element's moving-box range.
  friend class MapBuildingMover;

  // A running deadline that has not passed at `now`: the out-of-sight step leaves the element
  // as it is. The world's sight walk asks it of the sight record.
  static bool IsDestroyDeadlinePending(float destroyTime, float now) {
    return destroyTime != 0.0f && !(destroyTime < now);
  }
  void SetDestroyTime(float deadline);

  // Places the arrived instance `o` (made from `shownPrefab`) as the main object.
  void OnMainObjLoaded(engine::SceneObject* o, const std::string& shownPrefab);
  // Gives the instance's first box collider the element's tag, then enables its colliders.
  void TagCollider(engine::SceneObject* o);
  // Whether the main object is what `_prefab` loads as under the current quality settings.
  bool IsShowingPrefab() const;
};

}  // namespace orvessa
