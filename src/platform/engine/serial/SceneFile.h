#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/serial/SerializationContext.h"

namespace engine {

class AssetBundle;

// A scene file: {"format": 1, "roots": [<object>, ...]} (objects as in ObjectFormat.h).
// Reference paths in a scene start with a root's name ("Game/BGM"); when roots or siblings
// share a name, the first one answers.
//
// Building a scene builds every root detached first; only when all of them are complete,
// with their references resolved, are they moved into the scene, in order, each root's
// objects waking as it enters (so a wake sees the earlier roots in the scene, the later ones
// not yet). On any error nothing enters the scene, one log line names the source and what is
// wrong, and the load fails.
class SceneFile {
 public:
  static constexpr int kVersion = 1;

  // Makes a scene file on disk loadable through the scene manager, by its name (the file name
  // up to the first '.') or path, as part of the build. The file is read at each load. Asset
  // references resolve through `assetResolver`, or the resources folder when none is given.
  // False (logged, nothing registered) when the file does not exist.
  static bool RegisterFile(const std::string& path, AssetResolver assetResolver = {});

  // A builder for scene data held in memory, such as a scene inside a bundle.
  static SceneBuilder BuilderFromBytes(std::string sourceName, std::vector<uint8_t> bytes,
                                       AssetResolver assetResolver);

  // Registers every scene of the bundle under its asset path, read from the bundle at each
  // load, with asset references looked up in the bundle and its dependencies. A load after
  // the bundle was closed fails with a log line.
  static void RegisterBundleScenes(AssetBundle& bundle);
  static void UnregisterBundleScenes(const AssetBundle& bundle);
  // From now on every bundle that holds scenes registers them when it opens and takes them
  // back when it closes. Calling it again does nothing.
  static void FollowBundles();

  // Builds the scene text into `target`; false after one log line.
  static bool Build(Scene target, const std::string& sourceName, std::string_view text,
                    const AssetResolver& assetResolver);
};

}  // namespace engine
