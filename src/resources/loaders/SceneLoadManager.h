#pragma once

#include <string>

#include "platform/lua/LuaFunction.h"

namespace orvessa {

// The scripts' entry to scene loading.
class SceneLoadManager {
 public:
  // Adds the scene of the bundle `url` (without the bundle extension) to the running scenes;
  // `loadcallback` is called with whether it was added. The loader is not kept: nobody
  // releases it, so the scene stays for the rest of the process.
  static void LoadScene(const std::string& url, const lua::LuaFunction& loadcallback,
                        bool loadAsync);
};

}  // namespace orvessa
