/*
 * Lets scripts create a TexSheetAnimItem and read or write its four fields, with items crossing as
 * shared handles. Writes go straight to the field, so a script that changes the count or the time
 * stamp changes what the sprite pool decides from.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "formations/FormationsSubsystem.h"
#include "formations/TexSheetAnimItem.h"
#include "formations/TexSheetAnimItem_lua.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

void RegisterTexSheetAnimItem(lua::LuaState& state) {
  // Gives sprite tables a class name in Lua, since the "sprites" property hands them out as
  // handles.
  lua::NameSharedClass<TexSheetSpriteTable>("TexSheetSpriteTable");
  using Item = TexSheetAnimItem;
  lua::SharedClassBinder<Item>(state, "TexSheetAnimItem")
      .Static("New", [] { return std::make_shared<Item>(); })
      .Property(
          "name", [](const Item& item) { return item.name; },
          [](Item& item, const std::string& name) { item.name = name; })
      .Property(
          "recordTime", [](const Item& item) { return item.recordTime; },
          [](Item& item, float time) { item.recordTime = time; })
      .Property(
          "referenceCount", [](const Item& item) { return item.referenceCount; },
          [](Item& item, int32_t count) { item.referenceCount = count; })
      .Property(
          "sprites", [](const Item& item) { return item.sprites; },
          [](Item& item, const std::shared_ptr<TexSheetSpriteTable>& sprites) {
            // Only the item's pointer is replaced; whoever holds the earlier table keeps it.
            item.sprites = sprites;
          });
}

}  // namespace orvessa
