/*
 * Gives scripts the sprite orientations as a table of names and values.
 */
#include "formations/EnumTexOrientation.h"
#include "formations/FormationsSubsystem.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterEnumTexOrientation(lua::LuaState& state) {
  // The values are degrees, not indexes: index 3 is 3 * 45 = 135, LowRight. NUM is the count 8, so
  // a loop over the orientations runs indexes 0 to 7 and multiplies by 45. The names are listed by
  // hand, so a new enumerator needs its own entry.
  lua::BindEnum<EnumTexOrientation>(state, "EnumTexOrientation",
                                    {{"Upper", EnumTexOrientation::Upper},
                                     {"UpperRight", EnumTexOrientation::UpperRight},
                                     {"Right", EnumTexOrientation::Right},
                                     {"LowRight", EnumTexOrientation::LowRight},
                                     {"Low", EnumTexOrientation::Low},
                                     {"LowLeft", EnumTexOrientation::LowLeft},
                                     {"Left", EnumTexOrientation::Left},
                                     {"UpperLeft", EnumTexOrientation::UpperLeft},
                                     {"NUM", EnumTexOrientation::NUM}});
}

}  // namespace orvessa
