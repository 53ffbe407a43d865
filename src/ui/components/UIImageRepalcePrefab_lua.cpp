/*
 * Exposes the sprite-replacing container to Lua, with its targets, original sprite and loading
 * switches as properties. The setters only store values. manualLoad is read in OnStart and
 * waitTexLoad when an instance is initialised, so later writes do not affect a step that has
 * already run.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIImageRepalcePrefab.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIImageRepalcePrefab(lua::LuaState& state) {
  using Container = UIImageRepalcePrefab;
  // Inherits the container's members; the overridden ones dispatch to this kind's own.
  lua::ClassBinder<Container>(state, "UIImageRepalcePrefab")
      .Static("New", lua::ComponentConstructor<Container>())
      .Property(
          "target", [](const Container& c) { return c.target; },
          [](Container& c, engine::ui::Image* image) {
            // The new image keeps the sprite it has until the next ResetSprite or ClearChildren.
            c.target = engine::Ref<engine::ui::Image>(image);
          })
      .Property(
          "originSprite", [](const Container& c) { return c.originSprite; },
          [](Container& c, engine::Sprite* sprite) {
            // Assigning a sprite before the start keeps OnStart from taking one off the targets.
            // Afterwards it changes what ClearChildren restores and what IsNeedChange compares
            // with.
            c.originSprite = engine::Ref<engine::Sprite>(sprite);
          })
      .Property(
          "target3D", [](const Container& c) { return c.target3D; },
          [](Container& c, engine::SpriteRenderer* renderer) {
            c.target3D = engine::Ref<engine::SpriteRenderer>(renderer);
          })
      .Property(
          "manualLoad", [](const Container& c) { return c.manualLoad; },
          [](Container& c, bool manual) { c.manualLoad = manual; })
      .Property(
          "waitTexLoad", [](const Container& c) { return c.waitTexLoad; },
          [](Container& c, bool wait) { c.waitTexLoad = wait; })
      // Without an argument (or nil) the current instance.
      .Method("GetSpriteFromPrefab",
              [](const Container& c, engine::SceneObject* instance) {
                // A null instance is passed on as it is, since the method itself falls back to the
                // current one.
                return c.GetSpriteFromPrefab(instance);
              })
      .Method("ResetSprite", &Container::ResetSprite);
}

}  // namespace orvessa
