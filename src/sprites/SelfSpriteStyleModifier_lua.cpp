/*
 * Makes SelfSpriteStyleModifier usable from Lua, with its fields as read-write properties and
 * ChangeStyle as the one method. Assigning a property only stores the value, while ChangeStyle
 * stores the name and updates the targets at once. UpdateSprite itself is private and not offered
 * to scripts.
 */
#include <cstdint>
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SelfSpriteStyleModifier.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSelfSpriteStyleModifier(lua::LuaState& state) {
  using Modifier = SelfSpriteStyleModifier;
  // A script that assigns current, define or defulatId directly sees the effect at the next
  // UpdateSprite, which comes with ChangeStyle, the first tick or a later enabling. isStarted
  // decides whether an enabling redraws, so writing false makes OnEnable skip it.
  lua::ClassBinder<Modifier>(state, "SelfSpriteStyleModifier")
      .Static("New", lua::ComponentConstructor<Modifier>())
      .Property(
          "define", [](const Modifier& modifier) { return modifier.define; },
          [](Modifier& modifier, SelfSpriteStyleDefine* define) {
            modifier.define = engine::Ref<SelfSpriteStyleDefine>(define);
          })
      .Property(
          "target", [](const Modifier& modifier) { return modifier.target; },
          [](Modifier& modifier, engine::ui::Image* image) {
            modifier.target = engine::Ref<engine::ui::Image>(image);
          })
      .Property(
          "target3D", [](const Modifier& modifier) { return modifier.target3D; },
          [](Modifier& modifier, engine::SpriteRenderer* renderer) {
            modifier.target3D = engine::Ref<engine::SpriteRenderer>(renderer);
          })
      .Property(
          "current", [](const Modifier& modifier) { return modifier.current; },
          [](Modifier& modifier, const std::string& style) { modifier.current = style; })
      .Property(
          "defulatId", [](const Modifier& modifier) { return modifier.defulatId; },
          [](Modifier& modifier, int32_t id) { modifier.defulatId = id; })
      .Property(
          "isStarted", [](const Modifier& modifier) { return modifier.isStarted; },
          [](Modifier& modifier, bool started) { modifier.isStarted = started; })
      .Method("ChangeStyle", &Modifier::ChangeStyle);
}

}  // namespace orvessa
