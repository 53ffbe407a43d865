#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Signal.h"

namespace engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

// Fills a freshly created scene with its root objects; returns false (after logging why)
// when the source cannot be read, in which case the scene is dropped again.
using SceneBuilder = std::function<bool(Scene target)>;

// The loaded scenes of the running player, and the scenes that can be loaded by name or
// path (those of the game folder and of loaded bundles that hold scenes).
class SceneList {
 public:
  struct Entry {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<SceneObject*> roots;
  };
  struct Source {
    std::string name;
    std::string path;
    int buildIndex = -1;
    SceneBuilder builder;
  };

  Entry* Find(int handle);
  std::vector<std::unique_ptr<Entry>> scenes;  // in load order
  std::map<std::string, Source> sources;       // by path
  int activeHandle = 0;
  int keepAcrossHandle = 0;
  int nextHandle = 1;
  int nextBuildIndex = 0;
  Signal<Scene, LoadSceneMode> sceneLoaded;
  Signal<Scene> sceneUnloaded;
  Signal<Scene, Scene> activeSceneChanged;
};

// Scene operations on the running player's scene list.
class SceneManager {
 public:
  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static int SceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);
  static Scene GetSceneByPath(const std::string& path);
  static std::vector<Scene> LoadedScenes();
  // An empty scene, loaded at once; the name must not be taken by a loaded scene.
  static Scene CreateScene(const std::string& name);

  // Makes a scene loadable by its name (the file name without folder and extension) or its
  // path. Scenes of the game folder are given build indices in registration order.
  static void RegisterScene(const std::string& path, SceneBuilder builder, bool inBuild = false);
  static void UnregisterScene(const std::string& path);
  static bool CanLoad(const std::string& nameOrPath);

  // Single mode unloads every loaded scene but the one that keeps objects across loads and
  // makes the new scene active. Failure logs and returns an invalid scene.
  static Scene LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads on a later frame; holds at progress 0.9 while activateWhenLoaded is false.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& nameOrPath,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects on a later frame. The last loaded scene and the scene that
  // keeps objects across loads cannot be unloaded (nullptr and a log line).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& nameOrPath);

  // Moves a root object (or a detached object) into the scene, waking it there when active.
  static void MoveObjectToScene(SceneObject* object, Scene scene);
  // Moves several roots: all of them enter the scene first, then they wake in order, so a
  // wake callback finds every other root already there (how a scene's roots arrive).
  static void MoveObjectsToScene(const std::vector<SceneObject*>& objects, Scene scene);
  // Moves the root of the object into the scene that survives scene loads.
  static void KeepAcrossSceneLoads(SceneObject* object);

  static Signal<Scene, LoadSceneMode>& SceneLoaded();
  static Signal<Scene>& SceneUnloaded();
  static Signal<Scene, Scene>& ActiveSceneChanged();

  // Root bookkeeping, used by SceneObject and Transform.
  static void AddRoot(Scene scene, SceneObject* object);
  static void RemoveRoot(Scene scene, SceneObject* object);
  static int RootIndex(Scene scene, const SceneObject* object);
  static void SetRootIndex(Scene scene, SceneObject* object, int index);

  // Unloads every scene at once (player shutdown).
  static void UnloadAll();

 private:
  static bool UnloadNow(int handle);
  static Scene BuildScene(const SceneList::Source& source, LoadSceneMode mode);
  static const SceneList::Source* FindSource(const std::string& nameOrPath);
};

}  // namespace engine
