/*
 * Turns scene text into objects inside a Scene, and registers such loads with the SceneManager.
 * Files on disk, bytes in memory and scenes in bundles differ in where the text and the asset
 * resolver come from, and they all end in Build. Build creates the roots outside the target,
 * resolves their references and runs the after-load steps, then moves them in together, or
 * destroys them if an error was recorded. Bundle scenes are registered and unregistered through
 * handlers on the bundles' opened and closing events.
 */
#include "platform/engine/serial/SceneFile.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/BundleFormat.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/AssetResolvers.h"
#include "platform/engine/serial/JsonValues.h"
#include "platform/engine/serial/ObjectFormat.h"
#include "platform/engine/serial/SerializationSteps.h"
#include "platform/engine/serial/TemplateFormat.h"

namespace engine {

using nlohmann::json;

namespace {

// Binary mode keeps the bytes as they are on disk, without line-ending translation. An empty file
// is a success with empty text.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// The roots among the objects the context built since `firstNode`, gathered before any of
// them is destroyed.
std::vector<Ref<SceneObject>> BuiltRoots(const SerializationContext& context, int firstNode) {
  std::vector<Ref<SceneObject>> roots;
  for (int i = firstNode; i < context.ObjectCount(); ++i) {
    SceneObject* object = context.FindNode(i);
    if (!object->GetTransform()->GetParent()) roots.emplace_back(object);
  }
  return roots;
}

// Fills `roots` only on success. After a failure the objects built so far are still registered in
// the context, and Build finds and destroys them from there.
bool BuildRoots(const json& document, SerializationContext& context,
                std::vector<Ref<SceneObject>>& roots) {
  if (!TemplateFormat::CheckDocument(document, "roots", context)) return false;
  // The document is const, so operator[] cannot add a missing key; "roots" has to exist by this
  // point.
  const json& list = document["roots"];
  if (!list.is_array()) {
    context.Error("\"roots\" must be a list, got " + json_values::KindName(list));
    return false;
  }
  const std::string scenePath;  // roots take their own names as paths
  for (const json& root : list) {
    object_format::Read(root, nullptr, &scenePath, context);
    // Stops at the first root that fails, so the later ones are not built only to be destroyed.
    if (context.HasErrors()) return false;
  }
  // References wait until every root exists, because one root may point to a later one. The
  // after-load steps come next, so that they see resolved references.
  context.ResolveDeferred();
  if (context.HasErrors()) return false;
  SerializationSteps::AfterLoad(context, 0);
  roots = BuiltRoots(context, 0);
  return true;
}

}  // namespace

// The context lives for this one call, so its errors and object lists belong to a single load.
// Success is judged by HasErrors, which covers both recorded errors and caught exceptions.
bool SceneFile::Build(Scene target, const std::string& sourceName, std::string_view text,
                      const AssetResolver& assetResolver) {
  SerializationContext context(sourceName, assetResolver);
  std::vector<Ref<SceneObject>> roots;
  json document;
  try {
    if (TemplateFormat::ParseDocument(text, document, context)) {
      BuildRoots(document, context, roots);
    }
  } catch (const std::exception& failure) {
    // An exception may arrive after some roots were built. Recording it as an error sends it
    // through the same cleanup and log line as other failures.
    context.Error(std::string("malformed data (") + failure.what() + ")");
  }
  if (context.HasErrors()) {
    // The roots are gathered again from the context because `roots` is still empty after a
    // failure. The handle is tested before each destruction, since destroying one root may already
    // have taken another with it.
    for (const Ref<SceneObject>& root : BuiltRoots(context, 0)) {
      if (root) DestroyImmediate(root.Get());
    }
    Debug::LogError("Cannot load " + context.Summary());
    return false;
  }
  std::vector<SceneObject*> built;
  for (const Ref<SceneObject>& root : roots) {
    // An after-load step may have destroyed a root, so dead handles are dropped before the move.
    if (root) built.push_back(root.Get());
  }
  SceneManager::MoveObjectsToScene(built, target);
  return true;
}

bool SceneFile::RegisterFile(const std::string& path, AssetResolver assetResolver) {
  // With an error_code, is_regular_file reports a failed lookup as false instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Debug::LogError("SceneFile: the scene file '" + path + "' does not exist");
    return false;
  }
  AssetResolver resolver = assetResolver ? std::move(assetResolver) : ResourcesFolderResolver();
  SceneManager::RegisterScene(
      path,
      [path, resolver](Scene target) {
        // Existence was checked at registration, but the file can vanish before a load, so reading
        // can still fail here.
        std::string text;
        if (!ReadFile(path, text)) {
          Debug::LogError("Cannot load scene file '" + path + "': the file cannot be read");
          return false;
        }
        return Build(target, "scene file '" + path + "'", text, resolver);
      },
      true);
  return true;
}

SceneBuilder SceneFile::BuilderFromBytes(std::string sourceName, std::vector<uint8_t> bytes,
                                         AssetResolver assetResolver) {
  // The text is shared and const, so copies of the builder do not copy the scene data, and the
  // builder can run more than once.
  auto text = std::make_shared<const std::string>(bytes.begin(), bytes.end());
  return [sourceName = std::move(sourceName), text, resolver = std::move(assetResolver)](
             Scene target) { return Build(target, sourceName, *text, resolver); };
}

void SceneFile::FollowBundles() {
  // A local static is initialized once, even with concurrent callers, so the handlers are added a
  // single time.
  static const bool following = [] {
    AssetBundle::Opened().Add([](AssetBundle& bundle) { RegisterBundleScenes(bundle); });
    AssetBundle::Closing().Add([](AssetBundle& bundle) { UnregisterBundleScenes(bundle); });
    return true;
  }();
  (void)following;
}

namespace {

// A bundle's scene is loadable under its source path with the case it was packed with
// ("Scene/Main.scene.json"), so that it is named after its file ("Main") as a scene of the
// game folder is, while the bundle itself knows the asset by its lower-case path.
std::string BundleScenePath(const AssetBundle& bundle, const std::string& assetPath) {
  const std::string entry = bundle.GetAssetEntry(assetPath);
  const std::string prefix = bundle_format::EntryForAsset("");
  if (entry.size() > prefix.size() && entry.starts_with(prefix) &&
      ascii::ToLower(entry.substr(prefix.size())) == assetPath) {
    return entry.substr(prefix.size());
  }
  return assetPath;
}

}  // namespace

void SceneFile::RegisterBundleScenes(AssetBundle& bundle) {
  // The registered builders can outlive the bundle, so they hold a handle that tests false once it
  // is gone. The name is copied so that the error can still mention it.
  Ref<AssetBundle> weak(&bundle);
  const std::string bundleName = bundle.GetName();
  for (const std::string& path : bundle.GetAllScenePaths()) {
    SceneManager::RegisterScene(
        BundleScenePath(bundle, path), [weak, bundleName, path](Scene target) {
          const std::string source = "scene '" + path + "' of bundle '" + bundleName + "'";
          std::vector<uint8_t> bytes;
          if (!weak) {
            Debug::LogError("Cannot load " + source + ": the bundle is closed");
            return false;
          }
          if (!weak->ReadAssetBytes(path, bytes)) {
            Debug::LogError("Cannot load " + source + ": its data cannot be read");
            return false;
          }
          // The view borrows `bytes`, which stays alive until Build returns.
          return Build(target, source,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       BundleResolver(*weak));
        });
  }
}

// Computes the same names as registration did by asking the bundle again, so it has to run while
// the bundle can still list its scenes and entries.
void SceneFile::UnregisterBundleScenes(const AssetBundle& bundle) {
  for (const std::string& path : bundle.GetAllScenePaths()) {
    SceneManager::UnregisterScene(BundleScenePath(bundle, path));
  }
}

}  // namespace engine
