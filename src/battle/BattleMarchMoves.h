#pragma once

#include <functional>

#include "marches/TroopsItem.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa::battle_marches {

// What the battle scripts do to one arena or dungeon march, alike in both scenes. The callbacks
// hear the march's new heading in degrees.

// Calls the script's callback with the heading; nothing for no function.
void CallWithDirection(const lua::LuaFunction& callback, float direction);

// A walk along the map points {x, y} of the table (two at least), facing from the first point
// toward the second; the heading becomes the data's direction and goes to the callback.
void FollowScriptPath(TroopsItem& march, const lua::LuaTable& points,
                      const lua::LuaFunction& callback);

// A new walking speed, when it differs from the data's.
void ApplySpeed(TroopsItem& march, float speed);

// A ready march with data turns to the heading, when it differs from the data's direction.
void ApplyDirection(TroopsItem& march, float direction);

// The soldier counts of a list of {key, value}; the last of a repeated key wins. A bad entry
// logs the error line and keeps the old counts.
void ApplySoldiers(TroopsItem& march, const lua::LuaTable& soldiers);

// Loads every entry of a scene's entry table through `add`, which answers whether it made a
// march and runs the callback it is given once that march has loaded. `onAll` runs once, after
// the last load; an entry refused at once counts at once, so that it still comes.
void LoadEntries(
    const lua::LuaTable& table,
    const std::function<bool(const lua::LuaTable& entry, std::function<void()> loaded)>& add,
    std::function<void()> onAll);

}  // namespace orvessa::battle_marches
