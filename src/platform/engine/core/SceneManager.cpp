/*
 * Keeps the current player's list of loaded scenes and loads, activates, unloads and searches
 * them. A Scene is only a number that is looked up in that list on each query, so an old handle
 * simply stops matching. A load goes from a registered source through BuildScene, which lists the
 * entry, runs the builder and then fires the signals. An unload goes through UnloadNow, which
 * destroys the roots, drops the entry and picks another active scene. The async calls check the
 * request at once and queue the same work. Objects must keep their own scene and the root lists
 * here in step.
 */
#include "platform/engine/core/SceneManager.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {

// GetSceneByName also finds the scene under this name, so CreateScene refuses the name while that
// scene exists.
const std::string kKeepAcrossSceneName = "KeepAcrossSceneLoads";

SceneList* List() {
  Player* player = Player::Current();
  return player ? &player->Scenes() : nullptr;
}

// Cuts the folder first, then everything from the first dot on: "levels/cave.v2.scene" gives
// "cave". Dots in folder names therefore do no harm.
std::string BaseName(const std::string& path) {
  std::string name = path;
  if (auto slash = name.find_last_of('/'); slash != std::string::npos)
    name = name.substr(slash + 1);
  if (auto dot = name.find('.'); dot != std::string::npos) name = name.substr(0, dot);
  return name;
}

// Takes handles to all roots before destroying one: teardown removes a root from entry.roots,
// which would upset a loop over that list, and a callback may destroy a later root, whose handle
// then reads as none.
void DestroyRoots(SceneList::Entry& entry) {
  std::vector<Ref<SceneObject>> roots;
  for (SceneObject* root : entry.roots) roots.emplace_back(root);
  for (const auto& root : roots) {
    if (root) DestroyImmediate(root.Get());
  }
  entry.roots.clear();
}

}  // namespace

// Handles are given out from 1 upward, so 0 finds nothing. Entries are held by pointer, so the
// result stays good while other scenes are added, until this one is removed.
SceneList::Entry* SceneList::Find(int handle) {
  for (auto& scene : scenes) {
    if (scene->handle == handle) return scene.get();
  }
  return nullptr;
}

// --- Scene handle -------------------------------------------------------------------------

bool Scene::IsValid() const {
  SceneList* list = List();
  return handle_ != 0 && list && list->Find(handle_);
}

// False during the scene's own teardown, when IsValid is still true, because UnloadNow clears the
// flag before it destroys the roots.
bool Scene::IsLoaded() const {
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(handle_) : nullptr;
  return entry && entry->loaded;
}

const std::string& Scene::GetName() const {
  // Static, so the returned reference outlives the call. A reference to a found name lives only as
  // long as the scene's entry.
  static const std::string none;
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(handle_) : nullptr;
  return entry ? entry->name : none;
}

const std::string& Scene::GetPath() const {
  static const std::string none;
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(handle_) : nullptr;
  return entry ? entry->path : none;
}

// Also -1 for loaded scenes without a build index, such as those made by CreateScene.
int Scene::BuildIndex() const {
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(handle_) : nullptr;
  return entry ? entry->buildIndex : -1;
}

// Returns a copy, so callers can loop over it while roots come and go; the pointers in it may
// still go stale if objects are destroyed meanwhile.
std::vector<SceneObject*> Scene::GetRootObjects() const {
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(handle_) : nullptr;
  return entry ? entry->roots : std::vector<SceneObject*>{};
}

int Scene::RootCount() const {
  return static_cast<int>(GetRootObjects().size());
}

// --- Scene manager ------------------------------------------------------------------------

Scene SceneManager::GetActiveScene() {
  SceneList* list = List();
  return list ? Scene(list->activeHandle) : Scene{};
}

// The handle changes before the signal fires, so listeners already see the new active scene.
// Choosing the scene that is already active succeeds without a signal.
bool SceneManager::SetActiveScene(Scene scene) {
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(scene.Handle()) : nullptr;
  if (!entry || !entry->loaded) {
    Debug::LogError("SetActiveScene: the scene is not loaded");
    return false;
  }
  // New objects join the active scene, so with this one active they would all survive a Single
  // load.
  if (entry->handle == list->keepAcrossHandle) {
    Debug::LogError("SetActiveScene: the scene that keeps objects across loads cannot be active");
    return false;
  }
  const Scene previous(list->activeHandle);
  if (previous == scene) return true;
  list->activeHandle = scene.Handle();
  list->activeSceneChanged.Fire(previous, scene);
  return true;
}

int SceneManager::SceneCount() {
  SceneList* list = List();
  if (!list) return 0;
  return static_cast<int>(std::count_if(list->scenes.begin(), list->scenes.end(), [&](auto& s) {
    return s->handle != list->keepAcrossHandle;
  }));
}

// Counts in load order and skips the scene that keeps objects: with handles 1, 2 (kept) and 3,
// index 1 gives handle 3. SceneCount leaves out the same entry, so it is the upper bound for
// index.
Scene SceneManager::GetSceneAt(int index) {
  std::vector<Scene> scenes;
  SceneList* list = List();
  if (!list) return {};
  for (auto& entry : list->scenes) {
    if (entry->handle != list->keepAcrossHandle) scenes.emplace_back(entry->handle);
  }
  if (index < 0 || index >= static_cast<int>(scenes.size())) return {};
  return scenes[static_cast<size_t>(index)];
}

// The first match in load order wins; loading one source twice additively gives two scenes with
// the same name.
Scene SceneManager::GetSceneByName(const std::string& name) {
  SceneList* list = List();
  if (!list) return {};
  for (auto& entry : list->scenes) {
    if (entry->name == name) return Scene(entry->handle);
  }
  return {};
}

Scene SceneManager::GetSceneByPath(const std::string& path) {
  SceneList* list = List();
  if (!list) return {};
  for (auto& entry : list->scenes) {
    if (entry->path == path) return Scene(entry->handle);
  }
  return {};
}

// Unlike SceneCount and GetSceneAt, this includes the scene that keeps objects, so object searches
// reach kept objects too.
std::vector<Scene> SceneManager::LoadedScenes() {
  std::vector<Scene> scenes;
  SceneList* list = List();
  if (!list) return scenes;
  for (auto& entry : list->scenes) {
    if (entry->loaded) scenes.emplace_back(entry->handle);
  }
  return scenes;
}

Scene SceneManager::CreateScene(const std::string& name) {
  SceneList* list = List();
  if (!list) return {};
  if (GetSceneByName(name).IsValid()) {
    Debug::LogError("CreateScene: a scene named '" + name + "' is already loaded");
    return {};
  }
  auto entry = std::make_unique<SceneList::Entry>();
  entry->handle = list->nextHandle++;
  entry->name = name;
  entry->loaded = true;
  // Read now, because the move below leaves entry empty.
  const int handle = entry->handle;
  list->scenes.push_back(std::move(entry));
  // The first scene becomes active silently; neither activeSceneChanged nor sceneLoaded fires
  // here.
  if (list->activeHandle == 0) list->activeHandle = handle;
  return Scene(handle);
}

void SceneManager::RegisterScene(const std::string& path, SceneBuilder builder, bool inBuild) {
  SceneList* list = List();
  if (!list) return;
  SceneList::Source source{BaseName(path), path, -1, std::move(builder)};
  auto existing = list->sources.find(path);
  // Registering a path again swaps the builder but keeps the index: after A gets 0 and B gets 1, a
  // second A stays 0. Unregistering first would lose the index, and A would come back as 2.
  if (existing != list->sources.end()) {
    source.buildIndex = existing->second.buildIndex;
  } else if (inBuild) {
    source.buildIndex = list->nextBuildIndex++;
  }
  list->sources[path] = std::move(source);
}

void SceneManager::UnregisterScene(const std::string& path) {
  if (SceneList* list = List()) list->sources.erase(path);
}

// An exact path wins over a name. Among equal names the first path in map order wins. The pointer
// is into the sources map and dies when that source is unregistered.
const SceneList::Source* SceneManager::FindSource(const std::string& nameOrPath) {
  SceneList* list = List();
  if (!list) return nullptr;
  if (auto it = list->sources.find(nameOrPath); it != list->sources.end()) return &it->second;
  for (const auto& [path, source] : list->sources) {
    if (source.name == nameOrPath) return &source;
  }
  return nullptr;
}

bool SceneManager::CanLoad(const std::string& nameOrPath) {
  return FindSource(nameOrPath) != nullptr;
}

Scene SceneManager::BuildScene(const SceneList::Source& source, LoadSceneMode mode) {
  SceneList* list = List();
  auto entry = std::make_unique<SceneList::Entry>();
  entry->handle = list->nextHandle++;
  entry->name = source.name;
  entry->path = source.path;
  entry->buildIndex = source.buildIndex;
  entry->loaded = true;
  const Scene scene(entry->handle);
  // Listed before the builder runs, so the builder can already add roots through the handle.
  list->scenes.push_back(std::move(entry));
  // The builder's copy may go if the builder unregisters sources; keep our own.
  SceneBuilder builder = source.builder;
  // A scene that becomes active is active while it is built, so objects created by wake
  // callbacks join it instead of no scene at all; the change is announced once it is built.
  const int previousActive = list->activeHandle;
  // An additive load also becomes active when no scene is active yet.
  const bool becomesActive = mode == LoadSceneMode::Single || previousActive == 0;
  if (becomesActive) list->activeHandle = scene.Handle();
  const bool built = builder && builder(scene);
  // Putting the old handle back lets SetActiveScene below see a real change. With 0 active and new
  // handle 3, the value is 3 while building, then 0, and then the signal reports 0 to 3.
  if (becomesActive && list->activeHandle == scene.Handle()) list->activeHandle = previousActive;
  if (!built) {
    // Also destroys any roots the builder added before it failed.
    UnloadNow(scene.Handle());
    return {};
  }
  if (becomesActive) SetActiveScene(scene);
  // Fired last, after the change of active scene has been announced.
  list->sceneLoaded.Fire(scene, mode);
  return scene;
}

Scene SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
  SceneList* list = List();
  // Checked before anything is unloaded, so an unknown name leaves the current scenes alone.
  const SceneList::Source* found = FindSource(nameOrPath);
  if (!list || !found) {
    Debug::LogError("LoadScene: no scene named '" + nameOrPath + "' can be loaded");
    return {};
  }
  // A copy, because unload callbacks below may unregister the source and free what found points
  // to.
  const SceneList::Source source = *found;
  if (mode == LoadSceneMode::Single) {
    // Collected first, since UnloadNow erases from the list being walked. A handle that a callback
    // has already unloaded is just skipped.
    std::vector<int> handles;
    for (auto& entry : list->scenes) {
      if (entry->handle != list->keepAcrossHandle) handles.push_back(entry->handle);
    }
    for (int handle : handles) UnloadNow(handle);
  }
  return BuildScene(source, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath,
                                                             LoadSceneMode mode) {
  AsyncQueue* queue = AsyncQueue::Current();
  if (!queue || !FindSource(nameOrPath)) {
    Debug::LogError("LoadSceneAsync: no scene named '" + nameOrPath + "' can be loaded");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  operation->SetProgress(0.0f);
  // The step captures a plain pointer and so does not keep the operation alive itself; it must not
  // run once the operation is gone.
  AsyncOperation* raw = operation.get();
  queue->Schedule(operation, [raw, nameOrPath, mode] {
    // Progress 0.9 means waiting: no part of the scene is built until the flag is true, and then
    // LoadScene does all the work in this one step.
    if (!raw->activateWhenLoaded) {
      raw->SetProgress(0.9f);
      return false;
    }
    // Checked again, because the source may have been unregistered since the request.
    if (!FindSource(nameOrPath)) {
      Debug::LogError("LoadSceneAsync: the scene '" + nameOrPath + "' is no longer available");
      return true;
    }
    LoadScene(nameOrPath, mode);
    return true;
  });
  return operation;
}

bool SceneManager::UnloadNow(int handle) {
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(handle) : nullptr;
  if (!entry) return false;
  // The entry stays listed while its roots are destroyed, so their teardown can still resolve the
  // scene, but searches over loaded scenes already pass it by.
  entry->loaded = false;
  DestroyRoots(*entry);
  const Scene scene(handle);
  // Looked up only after the callbacks, which may have added scenes and so invalidated an earlier
  // iterator.
  auto it = std::find_if(list->scenes.begin(), list->scenes.end(),
                         [handle](auto& s) { return s->handle == handle; });
  std::unique_ptr<SceneList::Entry> removed = std::move(*it);
  list->scenes.erase(it);
  // The earliest remaining scene takes over without activeSceneChanged: with 1, 2 and 3 loaded and
  // 1 active, unloading 1 activates 2. It stays 0 when only the scene that keeps objects is left.
  if (list->activeHandle == handle) {
    list->activeHandle = 0;
    for (auto& other : list->scenes) {
      if (other->handle != list->keepAcrossHandle) {
        list->activeHandle = other->handle;
        break;
      }
    }
  }
  // The handle no longer resolves here, so listeners can compare it but read no name or path from
  // it.
  list->sceneUnloaded.Fire(scene);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  SceneList* list = List();
  AsyncQueue* queue = AsyncQueue::Current();
  SceneList::Entry* entry = list ? list->Find(scene.Handle()) : nullptr;
  if (!entry || !queue) {
    Debug::LogError("UnloadSceneAsync: the scene is not loaded");
    return nullptr;
  }
  // The scene that keeps objects is not counted, so one ordinary scene beside it gives a count of
  // 1 and is refused.
  if (scene.Handle() == list->keepAcrossHandle || SceneCount() <= 1) {
    Debug::LogError("UnloadSceneAsync: cannot unload the scene '" + entry->name +
                    "' (the last loaded scene stays)");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  // The step keeps the number, not the entry, which may be gone by then; UnloadNow then does
  // nothing.
  const int handle = scene.Handle();
  queue->Schedule(operation, [handle] {
    UnloadNow(handle);
    return true;
  });
  return operation;
}

// Tries the path first, then the name. When neither matches, the invalid scene goes on to the
// other overload, which logs it.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& nameOrPath) {
  Scene scene = GetSceneByPath(nameOrPath);
  if (!scene.IsValid()) scene = GetSceneByName(nameOrPath);
  return UnloadSceneAsync(scene);
}

void SceneManager::MoveObjectToScene(SceneObject* object, Scene scene) {
  MoveObjectsToScene({object}, scene);
}

void SceneManager::MoveObjectsToScene(const std::vector<SceneObject*>& objects, Scene scene) {
  SceneList* list = List();
  if (!list || !list->Find(scene.Handle())) {
    Debug::LogError("MoveObjectToScene: no such scene");
    return;
  }
  std::vector<Ref<SceneObject>> toWake;
  for (SceneObject* object : objects) {
    if (!object) {
      Debug::LogError("MoveObjectToScene: no object");
      continue;
    }
    if (object->GetTransform()->GetParent()) {
      Debug::LogError("MoveObjectToScene: only root objects can move, '" + object->GetName() +
                      "' has a parent");
      continue;
    }
    if (object->GetScene() == scene) continue;
    // Read before the scene changes. An object that was already live in its old scene is not woken
    // a second time.
    const bool wasLive = object->IsInScene() && object->ActiveInHierarchy();
    // Must come before SetSceneRecursive, which overwrites the scene whose root list still holds
    // the object.
    if (object->IsInScene()) RemoveRoot(object->GetScene(), object);
    object->SetSceneRecursive(scene);
    AddRoot(scene, object);
    if (!wasLive) toWake.emplace_back(object);
  }
  for (const Ref<SceneObject>& object : toWake) {
    // A wake callback of an earlier object may have destroyed or moved a later one.
    if (object && object->GetScene() == scene && object->ActiveInHierarchy()) {
      Lifecycle::ObjectActivated(*object);
    }
  }
}

void SceneManager::KeepAcrossSceneLoads(SceneObject* object) {
  SceneList* list = List();
  if (!object || !list) return;
  SceneObject* root = object->GetTransform()->Root()->GetSceneObject();
  if (root != object) {
    Debug::Log("KeepAcrossSceneLoads only works for root objects; keeping the root of '" +
               object->GetName() + "'");
  }
  // Made on first use, or again if the old one is gone. It bypasses CreateScene, which could make
  // it the active scene.
  if (list->keepAcrossHandle == 0 || !list->Find(list->keepAcrossHandle)) {
    auto entry = std::make_unique<SceneList::Entry>();
    entry->handle = list->nextHandle++;
    entry->name = kKeepAcrossSceneName;
    entry->loaded = true;
    list->keepAcrossHandle = entry->handle;
    list->scenes.push_back(std::move(entry));
  }
  MoveObjectToScene(root, Scene(list->keepAcrossHandle));
}

// Needs a current player, as do the two signals below; the reference belongs to that player's
// scene list.
Signal<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
  return Player::Current()->Scenes().sceneLoaded;
}
Signal<Scene>& SceneManager::SceneUnloaded() {
  return Player::Current()->Scenes().sceneUnloaded;
}
Signal<Scene, Scene>& SceneManager::ActiveSceneChanged() {
  return Player::Current()->Scenes().activeSceneChanged;
}

// Changes only the list, not the object's own scene, and does not check for duplicates. An unknown
// scene is ignored.
void SceneManager::AddRoot(Scene scene, SceneObject* object) {
  SceneList* list = List();
  if (SceneList::Entry* entry = list ? list->Find(scene.Handle()) : nullptr) {
    entry->roots.push_back(object);
  }
}

void SceneManager::RemoveRoot(Scene scene, SceneObject* object) {
  SceneList* list = List();
  if (SceneList::Entry* entry = list ? list->Find(scene.Handle()) : nullptr) {
    entry->roots.erase(std::remove(entry->roots.begin(), entry->roots.end(), object),
                       entry->roots.end());
  }
}

// Also 0 when the scene or the object is not found, so 0 alone does not prove that the object
// comes first.
int SceneManager::RootIndex(Scene scene, const SceneObject* object) {
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(scene.Handle()) : nullptr;
  if (!entry) return 0;
  auto it = std::find(entry->roots.begin(), entry->roots.end(), object);
  return it == entry->roots.end() ? 0 : static_cast<int>(it - entry->roots.begin());
}

void SceneManager::SetRootIndex(Scene scene, SceneObject* object, int index) {
  SceneList* list = List();
  SceneList::Entry* entry = list ? list->Find(scene.Handle()) : nullptr;
  if (!entry) return;
  auto& roots = entry->roots;
  roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
  // Clamped after the removal, so the largest index means the end: moving A to 5 in A, B, C leaves
  // two roots, clamps to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, object);
}

void SceneManager::UnloadAll() {
  // Unloads from the newest back and reads the list anew each turn, so scenes added by callbacks
  // go too.
  SceneList* list = List();
  if (!list) return;
  while (!list->scenes.empty()) UnloadNow(list->scenes.back()->handle);
  list->keepAcrossHandle = 0;
}

}  // namespace engine
