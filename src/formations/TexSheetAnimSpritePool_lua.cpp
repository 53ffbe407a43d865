/*
 * Gives scripts the sprite pool through a single Instance field and forwards their calls to it.
 * Most methods are bound directly, since names, flags and shared handles cross as they are;
 * LoadSpriteSheet needs a lambda that turns its sprite vector into a Lua array.
 */
#include <memory>
#include <optional>
#include <string>

#include "formations/FormationsSubsystem.h"
#include "formations/SpriteArrayScript.h"
#include "formations/TexSheetAnimItem_lua.h"
#include "formations/TexSheetAnimSpritePool.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// Stands ahead of the binder because a specialisation must be declared before the first use that
// would instantiate the general template.
template <>
struct lua::SharedClass<orvessa::TexSheetAnimSpritePool> : std::true_type {};

namespace orvessa {

// The one pool of the process, `TexSheetAnimSpritePool.Instance`, crosses without ownership
// (it lives to the end of the process): `TexSheetAnimSpritePool.Instance:GetSprites(name)`.
// Tables cross as TexSheetSpriteTable handles, sprite lists as arrays of sprites.
void RegisterTexSheetAnimSpritePool(lua::LuaState& state) {
  using Pool = TexSheetAnimSpritePool;
  // The empty deleter on Instance matters: with the default one, dropping the last script handle
  // would delete the singleton.
  lua::SharedClassBinder<Pool>(state, "TexSheetAnimSpritePool")
      .StaticField("Instance", [] { return std::shared_ptr<Pool>(Pool::Instance(), [](Pool*) {}); })
      .Method("LoadTexSheetSprites", &Pool::LoadTexSheetSprites)
      .Method("GetSprites", &Pool::GetSprites)
      .Method("ReleaseSprites", &Pool::ReleaseSprites)
      .Method(
          "LoadSpriteSheet",
          [&state](Pool& pool, const std::string& tag, bool hold) -> std::optional<lua::LuaTable> {
            // The state is captured by reference, so it must outlive this binding. A failed load
            // returns no table, and a bundle without sprites counts as failed, so scripts get no
            // empty array.
            auto sprites = pool.LoadSpriteSheet(tag, hold);
            if (!sprites) return std::nullopt;
            return SpriteArrayToTable(state, *sprites);
          })
      .Method("UpdateTextureSheetSplit", &Pool::UpdateTextureSheetSplit)
      .Method("SetNoShadowTexSheet", &Pool::SetNoShadowTexSheet)
      .Method("IsNoShadowTexSheet", &Pool::IsNoShadowTexSheet)
      .Method("GetFromDesertedRes", &Pool::GetFromDesertedRes)
      .Method("AddToDesertedRes", &Pool::AddToDesertedRes)
      .Method("DelFromDesertedRes", &Pool::DelFromDesertedRes)
      .Method("ReleaseFromDesertedRes", &Pool::ReleaseFromDesertedRes)
      .Method("DelOvertimeResFromDesertedRes", &Pool::DelOvertimeResFromDesertedRes)
      .Method("ClearAllDeserted", &Pool::ClearAllDeserted)
      .Method("ClearAll", &Pool::ClearAll)
      .Method("ReleaseAB", &Pool::ReleaseAB);
}

}  // namespace orvessa
