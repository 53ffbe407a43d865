#pragma once

#include <memory>

#include "core/Internal.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

class TroopsItem;

// Makes a march that belongs to no manager from a creation table, for trying a layout out: the
// march takes the id of "info"."id" (0 when absent), stands at the map coordinates "info"."x"
// and "info"."y", gets march data read from the table and `scriptTab` as its script table. It
// is not registered, loads nothing and is dropped with its last holder. A table the march data
// cannot be read from fails with std::invalid_argument.
class ORVESSA_INTERNAL FreeStandingMarch {
 public:
  static std::shared_ptr<TroopsItem> Make(const lua::LuaTable& param,
                                          const lua::LuaTable& scriptTab);
};

}  // namespace orvessa
