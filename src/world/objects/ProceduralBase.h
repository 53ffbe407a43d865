#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace engine {
class Object;
class SceneObject;
}  // namespace engine

namespace orvessa {

class ResourceMgr;
struct SightRecord;

// A streamed object of the world map: anything that shows on the map and comes and goes with
// the view (cities, map elements, creatures, effects). It carries what the streaming machinery
// needs of any such object: its map coordinates, world position and ground tile, the sight
// flags, the flags that ask for (re)generation, a generation routine that the streaming
// manager steps a few steps per frame, one cancellable pending instantiation, and a one-level
// attach tree (an owner and the objects that follow its visibility).
//
// A plain object held through std::shared_ptr (the attach links and the pending instantiation
// refer back to it weakly, so the object must be made by std::make_shared or a pool of
// shared pointers). Attached objects are not owned: detaching only clears links. Main thread
// only.
class ProceduralBase : public std::enable_shared_from_this<ProceduralBase> {
 public:
  // What a pending instantiation hands over: the new instance, or null when the template
  // path was empty.
  using LoadedCall = std::function<void(engine::SceneObject* instance)>;
  using StopLoadingAction = std::function<void()>;

  ProceduralBase();
  virtual ~ProceduralBase();
  ProceduralBase(const ProceduralBase&) = delete;
  ProceduralBase& operator=(const ProceduralBase&) = delete;

  // --- the overridable operations, in the order subclasses extend them ---

  // Integer map coordinates: the world position follows (home block) and the ground tile.
  virtual void SetPos(int32_t x, int32_t z);
  // A world position: the map coordinates follow, and the ground tile.
  virtual void SetPos(const engine::Vector3& worldPos);
  // A fresh generation routine. The streaming manager steps it; a routine clears
  // _needUpdate in its last step. The base's yields once and ends.
  virtual engine::Routine Generate();
  // A zoom-level change; the base does nothing.
  virtual void Refresh(int32_t lodold, int32_t lodnew);
  // The object wants generation: it needs an update and is in sight (or always counts so).
  ORVESSA_PROPERTY virtual bool IsNeedGenerate() const;
  virtual bool IsNeedUpate() const;
  virtual void SetIsNeedUpate(bool value);
  // Whether the object's scene objects are there; always true in the base.
  ORVESSA_PROPERTY virtual bool IsLoaded() const;
  // Takes the scene objects down; the object stays registered and can be generated again.
  virtual void Destroy();
  // Cancels the pending instantiation and marks the object as back in its pool.
  virtual void Release();
  // The result of the camera-rectangle test.
  virtual void ChangeInSight(bool inSight);
  // Shows or hides the main objects; the base passes the flag on to every attached object.
  virtual void ActiveMainObject(bool actived);

  // --- position ---

  // The key of the ground tile group the coordinates are filed under.
  ORVESSA_PROPERTY int32_t Key() const;
  // World::TileKey of the tile holding the coordinates: each coordinate divided by 1000 and
  // by World::TileByGridSize, truncating toward zero.
  static int32_t MakeKey(int32_t x, int32_t z);
  // The ground tile that contains the world position.
  ORVESSA_PROPERTY TileXZ Tile() const { return _tile; }

  // --- sight and generation flags ---

  ORVESSA_PROPERTY bool IsInSight() const { return _alwasyinSight || _inSight; }
  bool AlwasyInSight() const { return _alwasyinSight; }
  void SetAlwasyInSight(bool value);
  ORVESSA_PROPERTY bool IsReleased() const { return _isRelease; }
  bool Prior() const { return _prior; }
  void SetPrior(bool value);
  // The pools call it when they hand the object out again.
  void UnRelease();

  // --- the one pending instantiation ---

  // A template instance is being waited for.
  ORVESSA_PROPERTY bool IsLoading() const;
  // A load is pending and its template path is exactly `path`.
  bool CompareLoading(const std::string& path) const;
  // Cancels the pending instantiation: its instance, when it arrives, goes back to the asset
  // cache instead of to the object.
  void StopObjectLoading();
  void SetStopLoadingAction(StopLoadingAction action);
  // Instantiates the template at `path` for this object through the asset cache's queued,
  // per-frame-limited road. The same path while it is pending starts nothing (the first
  // callback stays in force); another path cancels the pending one. An empty path is an
  // error and calls `loadedCall` with null; a path that could leave the assets (a ".."
  // segment, an absolute form, a drive letter, a NUL) is refused with an error and changes
  // nothing. When no instance can be made, an error and the cache's diagnostic line are
  // written and `loadedCall` is not called. The cache may complete before this returns.
  void InstantiateAsyncSlack(const std::string& path, LoadedCall loadedCall);
  // The same through the asset cache's direct road.
  void InstantiateAsync(const std::string& path, LoadedCall loadedCall);

  // --- the attach tree ---

  // `own` is this object's owner (null matches an object without owner).
  bool IsOwner(const std::shared_ptr<ProceduralBase>& own) const;
  // Makes `ent` a child of this object. Refused with a warning when this object has an owner
  // itself (one level deep) or `ent` is null; nothing for a child of this object; a child of
  // another object is taken over after a script warning (it stays in its former owner's list).
  void Attach(const std::shared_ptr<ProceduralBase>& ent);
  // Removes the first occurrence of `ent` from the children and clears its owner.
  void UnAttach(const std::shared_ptr<ProceduralBase>& ent);
  // Detaches this object from its owner; an object without owner detaches all its children.
  void UnAttachAll();
  // For the pools: an error line when the object still has an owner.
  void Check() const;

 protected:
  // Stores the camera-rectangle result (the one writer of _inSight).
  void StoreInSight(bool inSight);
  // The record the world's sight walk reads in place of the object; the writers of the fields
  // it copies (_worldPosition, _tile, _inSight, _sightBorderSize, _alwasyinSight) keep it in
  // step, so those fields are written only through SetPos, StoreInSight, SetSightBorderSize
  // and SetAlwasyInSight.
  SightRecord& Sight() { return *_sight; }

  // Integer map coordinates (thousandths of a grid; _z runs along world z).
  int32_t _x = 0;
  int32_t _z = 0;
  // The object wants its generation routine run again.
  bool _needUpdate = false;
  // The object's id; 0 or less means none.
  int64_t _id = 0;
  engine::Vector3 _worldPosition;
  // The last camera-rectangle test.
  bool _inSight = true;
  // The margin, in world units, around the camera test rectangle for this object.
  float _sightBorderSize = 0.0f;
  // The object counts as always in sight.
  bool _alwasyinSight = false;
  // The object is back in its pool; queued generation skips it.
  bool _isRelease = false;
  // The object goes to the high-priority generation queue when the world re-queues it.
  bool _prior = false;
  // The ground tile containing the world position.
  TileXZ _tile;

 public:
  // The kind of object; 0 in the base, set by subclasses and creators.
  ElementTagType ElementType = static_cast<ElementTagType>(0);
  // The drawing order moving mode uses; 0 after every Destroy.
  int32_t SortOrder = 0;

 protected:
  // Cancels the pending instantiation; empty when none is pending.
  StopLoadingAction _onStopLoadingCall;
  // The object this one is attached to; expired or empty when none.
  std::weak_ptr<ProceduralBase> _owner;
  // The objects attached to this one; made on the first attach, dropped by UnAttachAll.
  std::unique_ptr<std::vector<std::weak_ptr<ProceduralBase>>> _attachChildren;
  // The template path of the pending instantiation; empty when none is pending.
  std::string _loadingName;

 private:
  // Set up by the world registry from the script key "lSightBorderSize".
  void SetSightBorderSize(float border);

  SightRecord* const _sight;

  // The containers file objects under their ids.
  friend class ProceduralGroup;
  friend class ProceduralDict;
  // The world's sight tests, forest checks and focus read positions, ids and sight margins.
  friend class World;
  // The march registry sets up the marches it builds (id, script table, dynamic parameters)
  // and reads their stored position and sight margin.
  friend class TroopsMgr;
  // The creature facade answers map coordinates and stands creatures at their stored position.
  friend class MapBiologyMgr;
  // Moving mode places its tip circles at objects' coordinates and measures between them.
  friend class MapBuildingMover;
  // The touch control of marches starts an expedition line at the own city's position.
  friend class TroopsGuidePath;
  // The fog's re-check asks only the objects on changed fog cells, found by their coordinates,
  // and its search for the nearest fogged cell starts at the own city's position.
  friend class FogMgr;
  // A march's head marker names the march's own id in its log line.
  friend class TroopsHeadHUD;
  // The developer probe re-runs sight tests and counts moving creatures by position.
  friend class TestActMonitor;

  // One of the asset cache's two instantiation roads.
  using CacheRoad = void (ResourceMgr::*)(const std::string& path,
                                          std::function<void(engine::Object* asset)> callback);
  void StartPendingInstantiation(const std::string& path, LoadedCall loadedCall, CacheRoad road,
                                 const char* who);
  // Removes the first link to `child` from the children; false when there is none.
  bool RemoveChild(const std::weak_ptr<ProceduralBase>& child);
};

}  // namespace orvessa
