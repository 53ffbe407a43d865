// The one pending instantiation of a streamed object: a template instance requested from the
// asset cache that a newer request or a release cancels, so that a late instance never reaches
// an object that has moved on.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ResourceMgr.h"
#include "world/objects/ProceduralBase.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace {

// One request handed to the asset cache. Cancelling it only marks it: the cache answers every
// request, and a cancelled one gives its instance back.
struct PendingInstantiation {
  std::string path;
  ProceduralBase::LoadedCall loadedCall;
  bool stopped = false;
};

}  // namespace

bool ProceduralBase::IsLoading() const {
  return !_loadingName.empty();
}

bool ProceduralBase::CompareLoading(const std::string& path) const {
  return !_loadingName.empty() && _loadingName == path;
}

void ProceduralBase::StopObjectLoading() {
  // Cleared first: the action may start a new load.
  StopLoadingAction stop = std::move(_onStopLoadingCall);
  _onStopLoadingCall = nullptr;
  if (stop) stop();
  _loadingName.clear();
}

void ProceduralBase::SetStopLoadingAction(StopLoadingAction action) {
  _onStopLoadingCall = std::move(action);
}

void ProceduralBase::InstantiateAsyncSlack(const std::string& path, LoadedCall loadedCall) {
  StartPendingInstantiation(path, std::move(loadedCall), &ResourceMgr::InstantiateAsyncSlack2,
                            "ProceduralBase.InstantiateAsyncSlack");
}

void ProceduralBase::InstantiateAsync(const std::string& path, LoadedCall loadedCall) {
  StartPendingInstantiation(path, std::move(loadedCall), &ResourceMgr::InstantiateAsync,
                            "ProceduralBase.InstantiateAsync");
}

void ProceduralBase::StartPendingInstantiation(const std::string& path, LoadedCall loadedCall,
                                               CacheRoad road, const char* who) {
  // Template paths come from the scripts' tables: one that could leave the assets is refused
  // before anything changes, as a request that makes nothing.
  if (!path.empty() && !engine::asset_paths::CheckRelativePath(path, who)) return;
  if (!_loadingName.empty()) {
    // The same template is on its way: the request in force keeps its callback.
    if (_loadingName == path) return;
    StopObjectLoading();
  }
  _loadingName = path;
  if (path.empty()) {
    engine::Debug::LogError("InstantiateAsync load emptyed prefab!\n");
    if (loadedCall) loadedCall(nullptr);
    return;
  }
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogError(std::string(who) + ": no asset cache to instantiate " + path + "\n");
    _loadingName.clear();
    return;
  }
  auto request = std::make_shared<PendingInstantiation>();
  request->path = path;
  request->loadedCall = std::move(loadedCall);
  _onStopLoadingCall = [request] { request->stopped = true; };

  // The cache may answer before it returns (an idle pooled instance), or frames later, when
  // the object may be gone: it is held weakly.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  (cache->*road)(path, [weakSelf, request](engine::Object* asset) {
    auto* instance = dynamic_cast<engine::SceneObject*>(asset);
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self) {
      ReturnToAssetCache(instance);
      return;
    }
    if (!request->stopped && self->_loadingName == request->path) {
      // This request is the one in force. (A cancelled request for the same path as a newer
      // one must not end the newer one.)
      self->_onStopLoadingCall = nullptr;
      self->_loadingName.clear();
    } else if (!request->stopped && !self->_loadingName.empty()) {
      engine::Debug::LogError("!Found invaid load request! path:" + request->path +
                              " loading:" + self->_loadingName + "\n");
    }
    if (!instance) {
      engine::Debug::LogError("LoadMainObj failed, not loaded prefab:" + request->path + "!\n");
      if (ResourceMgr* owner = ResourceMgr::Instance()) owner->FindObject(request->path);
      return;
    }
    if (request->stopped) {
      ReturnToAssetCache(instance);
      return;
    }
    if (request->loadedCall) request->loadedCall(instance);
  });
}

}  // namespace orvessa
