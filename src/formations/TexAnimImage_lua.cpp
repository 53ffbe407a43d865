/*
 * Exposes the flipbook to Lua as a class with a constructor and two properties that read and write
 * the component's public fields directly.
 */
#include <string>

#include "formations/FormationsSubsystem.h"
#include "formations/SpriteArrayScript.h"
#include "formations/TexAnimImage.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTexAnimImage(lua::LuaState& state) {
  using Flipbook = TexAnimImage;
  // The spriteList getter keeps `state` by reference, so the state must outlive the binding.
  lua::ClassBinder<Flipbook>(state, "TexAnimImage")
      .Static("New", lua::ComponentConstructor<Flipbook>())
      .Property(
          "frameInterval", [](const Flipbook& f) { return f.frameInterval; },
          [](Flipbook& f, float seconds) { f.frameInterval = seconds; })
      .Property(
          "spriteList",
          [&state](const Flipbook& f) { return SpriteArrayToTable(state, f.spriteList); },
          [](Flipbook& f, const lua::LuaTable& sprites) {
            f.spriteList = SpriteArrayFromTable(sprites, "TexAnimImage.spriteList");
          });
}

}  // namespace orvessa
