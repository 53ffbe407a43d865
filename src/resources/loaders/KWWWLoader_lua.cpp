#include <string>

#include "platform/http/Download.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/KWWWLoader.h"

// An explicit specialization has to be declared before the first use that would instantiate the
// general template, so it stands ahead of the binder code, and outside orvessa because the trait
// belongs to lua.
template <>
struct lua::SharedClass<orvessa::KWWWLoader> : std::true_type {};

namespace orvessa {

// Each read of Bytes builds a new string from the whole content, so a script that needs it
// repeatedly should keep the first result in a local.
void RegisterKWWWLoader(lua::LuaState& state) {
  using engine::http::Download;
  // The content crosses as a Lua string.
  lua::SharedClassBinder<Download>(state, "Download")
      .Property("Url", [](const Download& www) { return www.Url(); })
      .Property("Error", [](const Download& www) { return www.Error(); })
      .Property(
          "Bytes",
          [](const Download& www) { return std::string(www.Bytes().begin(), www.Bytes().end()); })
      .Property("Text", [](const Download& www) { return www.Text(); })
      .Property("IsDone", [](const Download& www) { return www.IsDone(); })
      .Property("Progress", [](const Download& www) { return www.Progress(); })
      .Property("BytesDownloaded",
                [](const Download& www) { return static_cast<int64_t>(www.BytesDownloaded()); })
      .Property("IsDisposed", [](const Download& www) { return www.IsDisposed(); })
      .Method("Dispose", [](Download& www) { www.Dispose(); });

  using Loader = KWWWLoader;
  lua::SharedClassBinder<Loader> binder(state, "KWWWLoader");
  // Adds the members the loaders share, then continues the chain with those of this class.
  BindLoaderMembers(binder)
      .Static(
          "Load", [](const std::string& url) { return Loader::Load(url); },
          [](const std::string& url, const LoaderDelgate& callback) {
            // The C++ default for the callback is not visible through a lambda, so the form
            // without a callback is bound separately above.
            return Loader::Load(url, callback);
          })
      .StaticField("MAX_WWW_COUNT", [] { return Loader::MAX_WWW_COUNT; })
      .StaticField(
          "WWWLoadingCount", [] { return Loader::WWWLoadingCount; },
          [](int32_t count) { Loader::WWWLoadingCount = count; })
      .StaticField("kTypeName", [] { return std::string(Loader::kTypeName); })
      .Property("BeginLoadTime", [](const Loader& loader) { return loader.BeginLoadTime(); })
      .Property("FinishLoadTime", [](const Loader& loader) { return loader.FinishLoadTime(); })
      .Property("Www", [](const Loader& loader) { return LoaderResult(loader.Www()); })
      .Property("Size", [](const Loader& loader) { return loader.Size(); })
      .Property("LoadSpeed", [](const Loader& loader) { return loader.LoadSpeed(); })
      .Static("PendingCount", &Loader::PendingCount)
      .Static("IsMonitorRunning", &Loader::IsMonitorRunning);
}

}  // namespace orvessa
