#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/KWWWLoader.h"

template <>
struct lua::SharedClass<orvessa::KWWWLoader> : std::true_type {};

namespace orvessa {

void RegisterKWWWLoader(lua::LuaState& state) {
  using Loader = KWWWLoader;
  lua::SharedClassBinder<Loader> binder(state, "KWWWLoader");
  BindLoaderMembers(binder)
      .Static(
          "Load", [](const std::string& url) { return Loader::Load(url); },
          [](const std::string& url, const LoaderDelgate& callback) {
            return Loader::Load(url, callback);
          })
      .StaticField("MAX_WWW_COUNT", [] { return Loader::MAX_WWW_COUNT; })
      .StaticField("WWWLoadingCount", [] { return Loader::WWWLoadingCount; })
      .Property("BeginLoadTime", [](const Loader& loader) { return loader.BeginLoadTime(); })
      .Property("FinishLoadTime", [](const Loader& loader) { return loader.FinishLoadTime(); })
      .Property("Www", [](const Loader& loader) { return LoaderResult(loader.Www()); })
      .Property("Size", [](const Loader& loader) { return loader.Size(); })
      .Property("LoadSpeed", [](const Loader& loader) { return loader.LoadSpeed(); })
      .Static("PendingCount", &Loader::PendingCount)
      .Static("IsMonitorRunning", &Loader::IsMonitorRunning)
      .Static("ResetStatics", &Loader::ResetStatics);
}

}  // namespace orvessa
