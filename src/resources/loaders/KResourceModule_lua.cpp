/*
 * Gives Lua scripts the resource module: its enums, its static settings, the path queries and the
 * asset loads. Static fields are bound as getters that run on each read, so a script sees the
 * module's current state. Where a setter is bound too, the write lands in the same static that the
 * C++ loaders read: setting LoadByQueue to true makes KWWWLoader start a download only when none
 * is in flight. Functions with plain signatures are bound by address, and lambdas adapt those that
 * have output parameters, take a script function or take format values.
 */
#include <string>
#include <tuple>
#include <vector>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AtlasLoader_lua.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

// Some of the writable fields act outside the module. While ApplicationIsQuitting is true, for
// example, LoaderAgent::OnDestroy returns before it releases its loaders.
void RegisterKResourceModule(lua::LuaState& state) {
  using Module = KResourceModule;
  using FullPathType = Module::GetResourceFullPathType;
  using Priority = KResourcePathPriorityType;

  // The ResourcePathPriorityType field below is read and written with values of this enum, so its
  // setter takes one of these three rather than a free number.
  lua::BindEnum<Priority>(state, "KResourcePathPriorityType",
                          {{"Invalid", Priority::Invalid},
                           {"InAppPathPriority", Priority::InAppPathPriority},
                           {"PersistentDataPathPriority", Priority::PersistentDataPathPriority}});
  // The dotted name follows the C++ nesting of the enum in the module. The four-argument form of
  // GetResourceFullPath returns one of these values as its first result.
  lua::BindEnum<FullPathType>(state, "KResourceModule.GetResourceFullPathType",
                              {{"Invalid", FullPathType::Invalid},
                               {"InApp", FullPathType::InApp},
                               {"InDocument", FullPathType::InDocument}});

  // These are the values the Quality field below takes and gives.
  lua::BindEnum<KResourceQuality>(
      state, "KResourceQuality",
      {{"Hd", KResourceQuality::Hd}, {"Sd", KResourceQuality::Sd}, {"Ld", KResourceQuality::Ld}});
  // The LogLevel field crosses as an integer, not as this enum. LogRequest prints when LogLevel is
  // at least the number of ShowDetail, and LogLoadTime when it is at least that of ShowTime.
  lua::BindEnum<Module::LoadingLogLevel>(state, "KResourceModule.LoadingLogLevel",
                                         {{"None", Module::LoadingLogLevel::None},
                                          {"ShowTime", Module::LoadingLogLevel::ShowTime},
                                          {"ShowDetail", Module::LoadingLogLevel::ShowDetail}});

  // Output parameters come back as extra results after the function's own.
  lua::ClassBinder<Module>(state, "KResourceModule")
      // The module component, made on first use.
      .StaticField("Instance", [] { return Module::Instance(); })
      .StaticField(
          "ApplicationIsQuitting", [] { return Module::ApplicationIsQuitting; },
          [](bool quitting) { Module::ApplicationIsQuitting = quitting; })
      .StaticField(
          "LogLevel", [] { return Module::LogLevel; },
          [](int32_t level) { Module::LogLevel = level; })
      .StaticField(
          "LoadByQueue", [] { return Module::LoadByQueue; },
          [](bool byQueue) { Module::LoadByQueue = byQueue; })
      // A routine started from a script is a Lua function run as a routine of the module.
      .Static("StartLoaderRoutine",
              [](const lua::LuaFunction& body) {
                // The start goes through Instance(), so a script may call this before anything
                // else has touched the module: the component is then made first. The script
                // receives what HandleId makes of the routine handle, not the handle object
                // itself.
                return HandleId(Module::StartLoaderRoutine(lua::ToRoutine(body)));
              })
      .Static("Collect", &Module::Collect)
      .Static("LogRequest", &Module::LogRequest)
      .Static("LogLoadTime", &Module::LogLoadTime)
      .StaticField(
          "AssetKey", [] { return Module::AssetKey; },
          [](const std::string& key) { Module::AssetKey = key; })
      .StaticField(
          "ResourcePathPriorityType", [] { return Module::ResourcePathPriorityType; },
          [](Priority priority) { Module::ResourcePathPriorityType = priority; })
      .StaticField(
          "Quality", [] { return Module::Quality; },
          [](KResourceQuality quality) { Module::Quality = quality; })
      .StaticField("TextureScale", [] { return Module::TextureScale(); })
      .Static("InitResourcePath", &Module::InitResourcePath)
      .StaticField("BundlesPathRelative", [] { return Module::BundlesPathRelative(); })
      .StaticField("BundlesDirName", [] { return Module::BundlesDirName(); })
      .Static("GetBuildPlatformName", &Module::GetBuildPlatformName)
      .StaticField("BuildPlatformName", [] { return Module::BuildPlatformName(); })
      .Static("GetFileProtocol", &Module::GetFileProtocol)
      .StaticField("FileProtocol", [] { return Module::FileProtocol(); })
      .Static("GetAppDataPath", &Module::GetAppDataPath)
      .StaticField("ProductRelPath", [] { return Module::ProductRelPath(); })
      .StaticField("EditorProductFullPath", [] { return Module::EditorProductFullPath(); })
      .StaticField("EditorAssetBundleFullPath", [] { return Module::EditorAssetBundleFullPath(); })
      .StaticField("IsEditorLoadAsset", [] { return Module::IsEditorLoadAsset(); })
      // The format's values follow the path: GetAssetBundlePath('ui/{0}', 'login').
      .Static("GetAssetBundlePath",
              [](const std::string& path, const std::vector<lua::Value>& args) {
                // No formatting happens in the binding: for the example above, path is still
                // 'ui/{0}' and args holds the one value 'login'.
                return Module::GetAssetBundlePath(path, args);
              })
      .StaticField("ApplicationPath", [] { return Module::ApplicationPath(); })
      .StaticField("ProductPathWithProtocol", [] { return Module::ProductPathWithProtocol(); })
      .StaticField("ProductPathWithoutFileProtocol",
                   [] { return Module::ProductPathWithoutFileProtocol(); })
      .StaticField("DocumentResourcesPath", [] { return Module::DocumentResourcesPath(); })
      .StaticField("DocumentResourcesPathWithoutFileProtocol",
                   [] { return Module::DocumentResourcesPathWithoutFileProtocol(); })
      // Two forms told apart by the count: (url, withFileProtocol, out, isLog) gives the kind
      // of copy found and the full path ("" when not found), the out slot taking any value;
      // (url, withFileProtocol, isLog) gives the full path, nil when not found.
      .Static(
          "GetResourceFullPath",
          [](const std::string& url, bool withFileProtocol, const lua::Value&, bool isLog) {
            // Stands in for the C++ output parameter. The script's third argument is unnamed and
            // never read, but it must be passed, since it brings the count to four: (url, true,
            // '', false) selects this form, (url, true, false) the other one.
            std::string fullPath;
            const FullPathType found =
                Module::GetResourceFullPath(url, withFileProtocol, fullPath, isLog);
            // The kind comes first and the path second. make_tuple copies the string, so the
            // result does not refer to the local after the lambda returns.
            return std::make_tuple(found, fullPath);
          },
          [](const std::string& url, bool withFileProtocol, bool isLog) {
            // Calls the C++ overload without an output parameter, so a script that needs to know
            // which kind of copy was found must use the four-argument form.
            return Module::GetResourceFullPath(url, withFileProtocol, isLog);
          })
      .Static("ContainsResourceUrl", &Module::ContainsResourceUrl)
      .Static("IsResourceExist", &Module::IsResourceExist)
      .Static("TryGetDocumentResourceUrl",
              [](const std::string& url, bool withFileProtocol) {
                // The script passes only two arguments; the output parameter is filled here and
                // becomes the second result, as in: local found, newUrl =
                // KResourceModule.TryGetDocumentResourceUrl(url, false).
                std::string newUrl;
                const bool found = Module::TryGetDocumentResourceUrl(url, withFileProtocol, newUrl);
                // Both values are returned whether or not the lookup succeeded, so a script should
                // decide by the first result and not by the presence of the second.
                return std::make_tuple(found, newUrl);
              })
      .Static("TryGetInAppStreamingUrl",
              [](const std::string& url, bool withFileProtocol) {
                // Same shape as TryGetDocumentResourceUrl, so a script can try one and then the
                // other and handle the results alike.
                std::string newUrl;
                const bool found = Module::TryGetInAppStreamingUrl(url, withFileProtocol, newUrl);
                return std::make_tuple(found, newUrl);
              })
      .Static("IsStreamingAssetsExists", &Module::IsStreamingAssetsExists)
      .Static("LoadSyncFromStreamingAssets", &Module::LoadSyncFromStreamingAssets)
      .Static("ReadAllBytes", &Module::ReadAllBytes)
      .Static("IsUrlInsideRoots", &Module::IsUrlInsideRoots)
      // --- asset loads: the callback receives (ok, asset); the loader comes back ---
      .Static("LoadBundle", &Module::LoadBundle)
      .Static("LoadBundleAsync", &Module::LoadBundleAsync)
      .Static("LoadAtlasBundle", &Module::LoadAtlasBundle)
      .Static("LoadAtlasAsync", &Module::LoadAtlasAsync);
}

}  // namespace orvessa
