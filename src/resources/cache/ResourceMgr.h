#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "resources/cache/InstantiateAsyncRequest.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace orvessa {

class AbstractResourceLoader;

// The game's asset cache. Assets are loaded by asset path, at once (LoadObj) or queued
// (LoadAsync), and each loaded asset is kept in a record under the path exactly as the caller
// gave it, so repeated requests are answered from the record. A record comes from one of two
// sources: an index bundle (the bundle index maps the lower-cased path to a bundle that stays
// open; the record holds no loader) or the asset's own bundle (loaded by the resource module;
// the record holds one reference on that shared loader). Records nobody asked for during
// a set time are dropped by a timed unload pass.
//
// The cache also makes scene objects from templates and takes them back: pooled templates
// (those carrying PrefabPoolItem) go through the template pool, and the slack forms spread the
// cloning over frames under a per-frame cap.
//
// The cache map and the bundle index are shared by the class; the component (the first one
// to wake, kept across scene loads) runs the queued loads and the per-frame caps in its late
// tick and the unload pass in its tick. Main thread only.
class ResourceMgr : public ComponentSingleton<ResourceMgr> {
  ENGINE_COMPONENT(ResourceMgr)

 public:
  // One record of the cache: the loaded asset, when it was last asked for (real time since
  // start-up), and the shared loader that produced it (none for an asset from an index
  // bundle). The record owns one reference on that loader. A record whose asset no longer
  // exists is stale.
  class ResourceItem {
   public:
    // Stamps the current time.
    ResourceItem(engine::Object* asset, std::shared_ptr<AbstractResourceLoader> loader);

    void UpdateLastLoadTime();
    // Gives the loader reference back (once) and forgets the loader.
    void Release();
    // "Null" when the asset no longer exists, else the asset's name.
    std::string Name() const;
    void OnLost() {}

    // The asset, or null once it no longer exists.
    engine::Object* AbObject() const { return _abObject.Get(); }
    float LastLoadTime() const { return _lastLoadTime; }
    const std::shared_ptr<AbstractResourceLoader>& Loader() const { return _loader; }

   private:
    friend class ResourceMgr;

    engine::Ref<engine::Object> _abObject;
    float _lastLoadTime = 0.0f;
    std::shared_ptr<AbstractResourceLoader> _loader;
  };

  using LoadCallback = std::function<void(engine::Object* asset)>;
  using StatsCallback = std::function<void(int32_t requests, int32_t records, int32_t clones)>;

  // --- loading ---

  // The asset at once: from the record, else from its index bundle or its own bundle; null
  // after an error line when it cannot be loaded.
  engine::Object* LoadObj(const std::string& path);
  // The asset to `callback`: at once from a live record, else after the queued load that the
  // late tick serves (one new load per frame). Requests for a path already waiting share its
  // load; their callbacks run in the order given. A null callback still queues the load.
  void LoadAsync(const std::string& path, LoadCallback callback);
  // Whether a live record exists for the path (a stale one is dropped).
  bool IsInCache(const std::string& path);
  // The next late tick that finds no queued load running serves every queued request at once.
  void LoadAllImmediate();
  // The full asset path of a template short name, or the empty text.
  std::string FindPrefabFull(const std::string& shortName);

  // --- instantiation ---

  // A scene object from the template at `path`, at once; null when it cannot be loaded.
  engine::SceneObject* InstantiateObj(const std::string& path);
  // A scene object from a loaded template: pooled templates are spawned through the pool,
  // others cloned. Null for none, a destroyed object or an object that is not a scene object.
  engine::SceneObject* InstantiateObj(engine::Object* prefab);
  // An idle pooled instance at once, else an instance made as soon as the template's queued
  // load finishes. A null callback only queues the load.
  void InstantiateAsync(const std::string& path, LoadCallback callback);
  // An idle pooled instance at once, else a clone made by a later late tick within the
  // per-frame cap; a missing template is loaded again up to ten times. A null callback only
  // queues the load.
  void InstantiateAsyncSlack(const std::string& path, LoadCallback callback);
  // Queues the request; the late tick turns at most the per-frame cap of these into
  // InstantiateAsyncSlack calls per frame.
  void InstantiateAsyncSlack2(const std::string& path, LoadCallback callback);
  // The per-frame cap of slack requests taken and clones made; 0 or below stops both queues.
  void SetInstanceAsynNum(int32_t count);
  // Returns a pooled object to its pool group and destroys any other scene object; null, a
  // destroyed object or an object that is not a scene object is refused with an error line.
  void DestroyObj(engine::Object* obj);

  // --- release ---

  // Drops the record of the path (releasing its loader); nothing for an uncached path.
  void UnloadObj(const std::string& path);
  void ReleaseAsset(const std::string& path);
  // Runs the unload pass now.
  void QuickCollectResouce();
  // Makes every record expired, has the loaders' disposal pass run two frames later and runs
  // the unload pass now.
  void ForceReleaseResouceItems();
  // Makes every released loader due and has the next disposal pass run.
  void ForceReleseLoader();
  // Destroys every idle pooled instance.
  void ForceReleasePrefabPool();

  // --- initialisation ---

  // Reads the built-in launcher index and opens its bundles.
  void InitLauncher();
  // The full index read spread over frames; IsInited is set at its end, also when the index
  // could not be read, so nothing waits on it for ever.
  engine::Routine InitAync();
  // The index read at once (bundles opened), then IsInited.
  void Init();
  // Closes the index and reads "abdict.txt" again at once.
  void ResetBundleDict();
  // Drops every record and queued load and clone, closes the index, cleans idle pool groups,
  // collects the loaders and reads the index again at once.
  void Reset();

  // --- diagnostics ---

  // callback(queued loads, records, queued clones); nothing for a null callback.
  void GetStats(const StatsCallback& callback);
  // One engine log line on the path's record and loader.
  void FindObject(const std::string& path);
  // An info line for each cached key whose lower-case form contains `text`.
  void FindResouceItem(const std::string& text);
  // Kept for the scripts that call it; writes nothing.
  void PrintPoolToLogFile();

  // --- settings ---

  // The period of the unload pass in scaled seconds (60); negative values count as 0.
  static float PrefabUnloadUnusedTime() { return _unloadUnusedPrefabTime; }
  static void SetPrefabUnloadUnusedTime(float seconds);
  // True once the bundle index has been read.
  bool IsInited() const;
  void SetIsInited(bool inited);
  // A debug switch of the load recording; nothing depends on it.
  bool EnableLoadRecorde() const { return enableLoadRecorde_; }
  void SetEnableLoadRecorde(bool enabled) { enableLoadRecorde_ = enabled; }
  // Forgets every record (releasing its loader) and the inited mark, and puts the period back
  // (tests share one process). The bundle index is closed by its own Clear.
  static void ResetStatics();

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnLateTick() override;

 private:
  // A queued load: the path and every callback chained to it.
  struct LoadRequest {
    std::string path;
    std::vector<LoadCallback> callbacks;
  };

  // The live record of the path; a stale one is dropped. Null when there is none.
  static ResourceItem* FindLive(const std::string& path);
  // The asset of a live record, stamping it; null without one.
  static engine::Object* CacheHit(const std::string& path);
  // Records an asset (replacing an older record, whose loader is released) and names it as a
  // template when it carries PrefabPoolItem.
  static void AddRecord(const std::string& path, engine::Object* asset,
                        std::shared_ptr<AbstractResourceLoader> loader);
  static void DropRecord(const std::string& path);
  // Whether the lower-cased path is in the bundle index.
  static bool InIndex(const std::string& lower);
  // The asset from its index bundle, recorded without loader; null after the error line.
  engine::Object* LoadFromIndex(const std::string& path, const std::string& lower);
  // The asset from its own bundle, at once.
  engine::Object* Load(const std::string& path);

  // The queued loads.
  void ServeQueuedLoads();
  engine::Routine DoLoadNext();
  void DoLoadAllNow();
  // Runs each callback once; a callback that throws is reported with `errorFormat` (path,
  // error text) and the callbacks after it receive null.
  static void CallBack(const std::vector<LoadCallback>& callbacks, engine::Object* asset,
                       const char* errorFormat, const std::string& path);

  // The late tick's caps.
  void ServeSpawnRequests();
  void ServeClones();
  // A slack request's load and clone steps (a miss counts, at most ten reloads).
  struct SlackRequest;
  void QueueSlackLoad(const std::shared_ptr<SlackRequest>& request);
  // How both asynchronous instantiations begin: without a callback only the template's queued
  // load is made, and an idle pooled instance of the group is handed out at once. True when
  // that settled the request.
  bool ServedWithoutClone(const std::string& path, const LoadCallback& callback);

  void UnloadUnusedAssets();

  static inline std::unordered_map<std::string, std::shared_ptr<ResourceItem>> _resourceDict;
  static inline float _unloadUnusedPrefabTime = 60.0f;

  // Stored settings of the component (a scene may give other values): real seconds a record
  // may go without a request before the unload pass drops it, and the most records one pass
  // drops.
  float _unloadResourceDictTime = 60.0f;
  int32_t _unloadUnusedPrefabCount = 10;
  float _unloadUnusedPrefabTimer = 0.0f;
  std::deque<LoadRequest> _requestSeq;
  bool _isLoading = false;
  bool _executeAllAsyncRequestNow = false;
  std::deque<InstantiateAsyncRequest> _instantiateSeq;
  std::deque<SpawnAsyncRequest> _spawnSeq;
  int32_t _instatiateNumberPerFrame = 20;
  bool enableLoadRecorde_ = false;
  // Raised by Reset, so a queued load routine still waiting sees its list was emptied.
  uint64_t requestGeneration_ = 0;
};

}  // namespace orvessa
