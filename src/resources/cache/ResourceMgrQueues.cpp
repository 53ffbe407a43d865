// The asset cache's queued loads and its late tick: one queued load started per frame, the
// serve-all pass, and the per-frame caps of slack requests and clones.

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/helper/Log.h"
#include "platform/engine/assets/AssetRequest.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

void ResourceMgr::LoadAsync(const std::string& path, LoadCallback callback) {
  if (engine::Object* asset = CacheHit(path)) {
    if (callback) callback(asset);
    return;
  }
  // One load per path: a request already waiting takes the new callback after its own.
  for (LoadRequest& request : _requestSeq) {
    if (request.path == path) {
      request.callbacks.push_back(std::move(callback));
      return;
    }
  }
  _requestSeq.push_back(LoadRequest{path, {std::move(callback)}});
}

void ResourceMgr::LoadAllImmediate() {
  _executeAllAsyncRequestNow = true;
}

void ResourceMgr::CallBack(const std::vector<LoadCallback>& callbacks, engine::Object* asset,
                           const char* errorFormat, const std::string& path) {
  // Each callback runs once. When one throws, the error is logged and the callbacks after it
  // receive null, as for any request that failed while it was served.
  size_t next = 0;
  while (next < callbacks.size()) {
    const LoadCallback& callback = callbacks[next++];
    if (!callback) continue;
    try {
      callback(asset);
    } catch (const std::exception& error) {
      Log::Error(errorFormat, path, std::string(error.what()));
      asset = nullptr;
    }
  }
}

void ResourceMgr::OnLateTick() {
  if (KBehaviour::IsApplicationQuited()) return;
  try {
    ServeSpawnRequests();
    ServeQueuedLoads();
    ServeClones();
  } catch (const std::exception& error) {
    // What is left waits for the next tick; the request being handled is not retried.
    Log::Error("{0}", std::string(error.what()));
  }
}

void ResourceMgr::ServeQueuedLoads() {
  if (_isLoading || _requestSeq.empty()) return;
  if (_executeAllAsyncRequestNow) {
    DoLoadAllNow();
    return;
  }
  _isLoading = true;
  StartRoutine(DoLoadNext());
}

engine::Routine ResourceMgr::DoLoadNext() {
  const uint64_t generation = requestGeneration_;
  const std::string path = _requestSeq.front().path;
  const std::string lower = engine::ascii::ToLower(path);
  // Shared with the own-bundle load's callback, which may answer in a later frame.
  struct Pending {
    engine::Ref<engine::Object> asset;
    std::shared_ptr<AssetFileLoader> loader;
    bool answered = false;
  };
  auto pending = std::make_shared<Pending>();
  std::string failure;
  bool indexRoad = false;

  try {
    indexRoad = FindLive(path) == nullptr && InIndex(lower);
  } catch (const std::exception& error) {
    failure = error.what();
  }

  if (failure.empty() && indexRoad) {
    std::shared_ptr<engine::AssetBundleRequest> request;
    try {
      request = AssetBundleDict::LoadAssetAsync(lower);
      if (!request) throw std::runtime_error("the index bundle of the asset cannot be opened");
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (request && !request->IsDone()) {
      auto done = engine::Yield::Until(request);
      co_yield std::move(done);
    }
    if (failure.empty() && generation == requestGeneration_) {
      try {
        pending->asset = request->Asset();
        if (!pending->asset) {
          Log::Error("- ResourceMgr:DoLoadNext asset is null, name={0}", path);
        } else {
          AddRecord(path, pending->asset.Get(), nullptr);
        }
      } catch (const std::exception& error) {
        failure = error.what();
      }
    }
  } else if (failure.empty()) {
    try {
      if (engine::Object* hit = CacheHit(path)) {
        pending->asset = hit;
      } else {
        std::weak_ptr<Pending> weak = pending;
        std::shared_ptr<AssetFileLoader> loader =
            KResourceModule::LoadBundleAsync(path, [weak, path](bool isOk, engine::Object* asset) {
              std::shared_ptr<Pending> state = weak.lock();
              if (!state) return;
              state->answered = true;
              if (!isOk || asset == nullptr) return;
              state->asset = asset;
              // Before the start call has returned the loader is not known yet; the record is
              // then made just after it.
              if (state->loader) AddRecord(path, asset, state->loader);
            });
        pending->loader = loader;
        if (pending->answered && pending->asset) AddRecord(path, pending->asset.Get(), loader);
      }
    } catch (const std::exception& error) {
      failure = error.what();
    }
    while (failure.empty() && !pending->asset && pending->loader &&
           !pending->loader->IsCompleted() && generation == requestGeneration_) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
    // A load that gave no asset (or was left when the list was emptied) made no record, so
    // its loader reference goes back here.
    if (!pending->asset && pending->loader) pending->loader->Release();
  }

  if (generation != requestGeneration_ || _requestSeq.empty()) {
    // The list was emptied meanwhile (Reset): nothing is called.
    _isLoading = false;
    co_return;
  }
  const char* errorFormat = indexRoad ? "- ResourceMgr:DoLoadNext1 name={0},{1} "
                                      : "- ResourceMgr:DoLoadNext2 name={0},{1} ";
  if (!failure.empty()) {
    Log::Error(errorFormat, path, failure);
    pending->asset = nullptr;
  }
  // The request leaves the list before its callbacks run, so a callback may queue loads again
  // (also of the same path) or empty the list.
  std::vector<LoadCallback> callbacks = std::move(_requestSeq.front().callbacks);
  _requestSeq.pop_front();
  _isLoading = false;
  CallBack(callbacks, pending->asset.Get(), errorFormat, path);
}

void ResourceMgr::DoLoadAllNow() {
  // Requests that callbacks append during the pass are served by it too.
  while (!_requestSeq.empty()) {
    LoadRequest request = std::move(_requestSeq.front());
    _requestSeq.pop_front();
    constexpr const char* kErrorFormat = "- ResourceMgr:DoLoadAllNow name={0},{1} ";
    engine::Object* asset = nullptr;
    try {
      const std::string lower = engine::ascii::ToLower(request.path);
      if (FindLive(request.path) == nullptr && InIndex(lower)) {
        asset = LoadFromIndex(request.path, lower);
      } else {
        asset = Load(request.path);
      }
    } catch (const std::exception& error) {
      Log::Error(kErrorFormat, request.path, std::string(error.what()));
      asset = nullptr;
    }
    CallBack(request.callbacks, asset, kErrorFormat, request.path);
  }
  _isLoading = false;
  _executeAllAsyncRequestNow = false;
}

}  // namespace orvessa
