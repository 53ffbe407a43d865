/*
 * Makes SelfSpriteReplace usable from Lua: a constructor, a read-write property for each public
 * field, UpdateSprite, and the enum of sprite sources. The setters only store their value and
 * redraw nothing, so a script that changes resType or assetPath calls UpdateSprite afterwards to
 * have the new sprite shown.
 */
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "sprites/SelfSpriteReplace.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

void RegisterSelfSpriteReplace(lua::LuaState& state) {
  using Replace = SelfSpriteReplace;
  using Type = Replace::ResoucesType;
  lua::ClassBinder<Replace>(state, "SelfSpriteReplace")
      .Static("New", lua::ComponentConstructor<Replace>())
      .Property(
          "target", [](const Replace& replace) { return replace.target; },
          [](Replace& replace, engine::ui::Image* image) {
            replace.target = engine::Ref<engine::ui::Image>(image);
          })
      .Property(
          "target3D", [](const Replace& replace) { return replace.target3D; },
          [](Replace& replace, engine::SpriteRenderer* renderer) {
            replace.target3D = engine::Ref<engine::SpriteRenderer>(renderer);
          })
      .Property(
          "originSprite", [](const Replace& replace) { return replace.originSprite; },
          [](Replace& replace, engine::Sprite* sprite) {
            replace.originSprite = engine::Ref<engine::Sprite>(sprite);
          })
      .Property(
          "resType", [](const Replace& replace) { return replace.resType; },
          [](Replace& replace, Type type) { replace.resType = type; })
      .Property(
          "assetPath", [](const Replace& replace) { return replace.assetPath; },
          [](Replace& replace, const std::string& path) { replace.assetPath = path; })
      .Property(
          "isStarted", [](const Replace& replace) { return replace.isStarted; },
          [](Replace& replace, bool started) { replace.isStarted = started; })
      .Property(
          "prefabOb", [](const Replace& replace) { return replace.prefabOb; },
          [](Replace& replace, engine::SceneObject* instance) {
            // Only the stored reference changes here. The next UpdateSprite lets go of whatever
            // instance is held at that moment, so one assigned by a script is treated as the
            // carrier.
            replace.prefabOb = engine::Ref<engine::SceneObject>(instance);
          })
      .Method("UpdateSprite", &Replace::UpdateSprite);
  // Scripts reach the values through these exact texts, spelling included, so renaming one breaks
  // the scripts that use it.
  lua::BindEnum<Type>(state, "SelfSpriteReplace.ResoucesType",
                      {{"FromResouces", Type::FromResouces}, {"FromBundle", Type::FromBundle}});
}

}  // namespace orvessa
