/*
 * Exposes the atlas watcher to scripts, both as the single SetTargetAtlas call and as the separate
 * fields a request is made of.
 */
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/PrefabAtlasWatcher.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterPrefabAtlasWatcher(lua::LuaState& state) {
  using Watcher = PrefabAtlasWatcher;
  // The setters write the fields directly. A script that sets watting to true starts a wait with
  // whatever tag, target and name are stored then, so those belong first; setting it to false
  // drops the pending request.
  lua::ClassBinder<Watcher>(state, "PrefabAtlasWatcher")
      .Static("New", lua::ComponentConstructor<Watcher>())
      .Property(
          "atlasTag", [](const Watcher& watcher) { return watcher.atlasTag; },
          [](Watcher& watcher, const std::string& tag) { watcher.atlasTag = tag; })
      .Property(
          "target", [](const Watcher& watcher) { return watcher.target; },
          [](Watcher& watcher, engine::ui::Image* image) {
            // An image assigned during a wait is the one that receives the sprite, since the
            // target is read only after the atlas has loaded.
            watcher.target = engine::Ref<engine::ui::Image>(image);
          })
      .Property(
          "spriteName", [](const Watcher& watcher) { return watcher.spriteName; },
          [](Watcher& watcher, const std::string& name) { watcher.spriteName = name; })
      .Property(
          "watting", [](const Watcher& watcher) { return watcher.watting; },
          [](Watcher& watcher, bool waiting) { watcher.watting = waiting; })
      .Method("SetTargetAtlas", &Watcher::SetTargetAtlas);
}

}  // namespace orvessa
