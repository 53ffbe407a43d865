/*
 * Registers AudioLoader with Lua, adapting a script callback that takes a plain engine::Object to
 * the clip callback that the C++ Load expects. Load has two forms, with and without a callback.
 */
#include <functional>
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/typed/AudioLoader.h"

template <>
struct lua::SharedClass<orvessa::AudioLoader> : std::true_type {};

namespace orvessa {

void RegisterAudioLoader(lua::LuaState& state) {
  using Loader = AudioLoader;
  lua::SharedClassBinder<Loader> binder(state, "AudioLoader");
  // The callback gets (isOk, clip or nil).
  binder.StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
  BindLoaderMembers(binder).Static(
      "Load",
      [](const std::string& path, const std::function<void(bool, engine::Object*)>& callback) {
        Loader::AudioClipCallback typed;
        // An empty callback stays empty in `typed`; wrapping it would only defer the trouble to
        // the call, as an empty std::function throws.
        if (callback)
          typed = [callback](bool isOk, engine::AudioClip* asset) { callback(isOk, asset); };
        return Loader::Load(path, typed);
      },
      [](const std::string& path) { return Loader::Load(path, {}); });
}

}  // namespace orvessa
