/*
 * Lets Lua scripts create a LoaderAgent, hand it loaders and sprites, and look sprites up by name.
 * The lambdas choose between the two C++ Add overloads and turn a script array into sprite
 * pointers.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Value.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AssetFileLoader_lua.h"
#include "resources/loaders/LoaderAgent.h"

namespace orvessa {

void RegisterLoaderAgent(lua::LuaState& state) {
  using Loader = std::shared_ptr<AssetFileLoader>;
  lua::ClassBinder<LoaderAgent>(state, "LoaderAgent")
      .Static("New", lua::ComponentConstructor<LoaderAgent>())
      // Sprites arrive as an array of sprites; without one the agent keeps none.
      .Method(
          "Add", [](LoaderAgent& agent, const Loader& loader) { agent.Add(loader); },
          [](LoaderAgent& agent, const Loader& loader, const std::vector<lua::Value>& array) {
            std::vector<engine::Sprite*> sprites;
            for (const lua::Value& value : array) {
              // An element that is not a sprite is skipped without an error: an array of two
              // sprites and one other object keeps two.
              if (auto* sprite = dynamic_cast<engine::Sprite*>(value.AsObject().Get())) {
                sprites.push_back(sprite);
              }
            }
            // An array that yields no sprites still replaces the earlier ones, leaving none.
            agent.Add(loader, sprites);
          })
      .Method("Push", &LoaderAgent::Push)
      .Method("GetSprite", &LoaderAgent::GetSprite)
      .Property("loaderNum", [](const LoaderAgent& agent) { return agent.loaderNum(); });
}

}  // namespace orvessa
