// The asset cache's instantiation forms and DestroyObj, the one way back for the scene objects
// it hands out.

#include <exception>
#include <memory>
#include <utility>

#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

// The most reloads of a slack request whose template went missing.
constexpr int kMaxSlackMisses = 10;

// A live scene object behind `obj`, or null (none, destroyed, or another kind of object).
engine::SceneObject* LiveSceneObject(engine::Object* obj) {
  if (obj == nullptr || !obj->IsAlive() || obj->IsDestroyPending()) return nullptr;
  return dynamic_cast<engine::SceneObject*>(obj);
}

}  // namespace

// A slack request while it is alive: the caller's callback, its path and how often its
// template went missing.
struct ResourceMgr::SlackRequest {
  std::string path;
  LoadCallback callback;
  int missing = 0;
};

engine::SceneObject* ResourceMgr::InstantiateObj(const std::string& path) {
  const std::string lower = engine::ascii::ToLower(path);
  engine::Object* prefab = nullptr;
  if (FindLive(path) != nullptr || !InIndex(lower)) {
    prefab = Load(path);
  } else {
    prefab = LoadFromIndex(path, lower);
  }
  return InstantiateObj(prefab);
}

engine::SceneObject* ResourceMgr::InstantiateObj(engine::Object* prefab) {
  engine::SceneObject* original = LiveSceneObject(prefab);
  if (original == nullptr) return nullptr;
  if (auto* item = original->GetComponent<PrefabPoolItem>()) {
    return PrefabPool::Spawn(item->_poolName);
  }
  return engine::Instantiate(original);
}

bool ResourceMgr::ServedWithoutClone(const std::string& path, const LoadCallback& callback) {
  if (!callback) {
    LoadAsync(path, nullptr);
    return true;
  }
  if (engine::SceneObject* idle = PrefabPool::TrySpawn(path)) {
    callback(idle);
    return true;
  }
  return false;
}

void ResourceMgr::InstantiateAsync(const std::string& path, LoadCallback callback) {
  if (ServedWithoutClone(path, callback)) return;
  LoadAsync(path, [this, callback = std::move(callback)](engine::Object* prefab) {
    callback(prefab != nullptr ? InstantiateObj(prefab) : nullptr);
  });
}

void ResourceMgr::InstantiateAsyncSlack(const std::string& path, LoadCallback callback) {
  if (ServedWithoutClone(path, callback)) return;
  QueueSlackLoad(std::make_shared<SlackRequest>(SlackRequest{path, std::move(callback)}));
}

void ResourceMgr::QueueSlackLoad(const std::shared_ptr<SlackRequest>& request) {
  LoadAsync(request->path, [this, request](engine::Object* prefab) {
    auto onClone = [this, request](engine::Object* clone, bool missing) {
      if (!missing) {
        request->callback(clone);
        return;
      }
      // A stale record is dropped by the reload, so a destroyed template is loaded afresh.
      if (++request->missing <= kMaxSlackMisses) {
        QueueSlackLoad(request);
        return;
      }
      Log::Error("[!]Missing prefab Looplimited, {0}\n", request->path);
      request->callback(nullptr);
    };
    _instantiateSeq.push_back(InstantiateAsyncRequest{std::move(onClone), prefab});
  });
}

void ResourceMgr::InstantiateAsyncSlack2(const std::string& path, LoadCallback callback) {
  _spawnSeq.push_back(SpawnAsyncRequest{std::move(callback), path});
}

void ResourceMgr::SetInstanceAsynNum(int32_t count) {
  _instatiateNumberPerFrame = count;
}

void ResourceMgr::ServeSpawnRequests() {
  int32_t taken = 0;
  while (!_spawnSeq.empty() && taken < _instatiateNumberPerFrame) {
    SpawnAsyncRequest request = std::move(_spawnSeq.front());
    _spawnSeq.pop_front();
    ++taken;
    InstantiateAsyncSlack(request._assetPath, std::move(request._callback));
  }
}

void ResourceMgr::ServeClones() {
  int32_t taken = 0;
  while (!_instantiateSeq.empty() && taken < _instatiateNumberPerFrame) {
    InstantiateAsyncRequest request = std::move(_instantiateSeq.front());
    _instantiateSeq.pop_front();
    ++taken;
    engine::Object* prefab = request._obj.Get();
    if (prefab == nullptr || prefab->IsDestroyPending()) {
      request._callback(nullptr, true);
      continue;
    }
    auto* original = dynamic_cast<engine::SceneObject*>(prefab);
    if (original == nullptr) {
      // Only scene objects are cloned; another kind of asset gives the caller nothing.
      Log::Error("ResourceMgr:Instantiate !!! \"{0}\" is not a scene object", prefab->GetName());
      request._callback(nullptr, false);
      continue;
    }
    // A plain clone, outside the pool's counts and notices; it carries the template's pool
    // name and so returns to the pool through DestroyObj.
    request._callback(engine::Instantiate(original), false);
  }
}

void ResourceMgr::DestroyObj(engine::Object* obj) {
  if (KResourceModule::ApplicationIsQuitting) return;
  constexpr const char* kNullLine = "ResourceMgr:Destroy !!! trying to destroy null object";
  const bool exists = obj != nullptr && obj->IsAlive() && !obj->IsDestroyPending();
  if (!exists) {
    Log::Error("{0}", std::string(kNullLine));
    return;
  }
  auto* sceneObject = dynamic_cast<engine::SceneObject*>(obj);
  const auto reportNotSceneObject = [obj] {
    Log::Error(
        "ResourceMgr:Destroy !!! \"{0}\" is not a scene object; pass the scene object to "
        "destroy",
        obj->GetName());
  };
  if (sceneObject == nullptr) {
    reportNotSceneObject();
    return;
  }
  engine::Ref<engine::SceneObject> target(sceneObject);
  try {
    if (auto* item = sceneObject->GetComponent<PrefabPoolItem>()) {
      PrefabPool::UnSpawn(sceneObject, item->_poolName, item);
    } else {
      engine::Destroy(sceneObject);
    }
  } catch (const std::exception&) {
    if (!target) {
      Log::Error("{0}", std::string(kNullLine));
    } else {
      reportNotSceneObject();
    }
  }
}

}  // namespace orvessa
