#include "formations/FreeStandingMarch.h"

#include <cstdint>

#include "marches/CreatureTableReads.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

std::shared_ptr<TroopsItem> FreeStandingMarch::Make(const lua::LuaTable& param,
                                                    const lua::LuaTable& scriptTab) {
  // The data first: a table it cannot be read from makes no march at all.
  auto data = std::make_shared<TroopsData>(param);
  const lua::LuaTable info = creature_tables::TableOrNone(param, "info");
  auto march = std::make_shared<TroopsItem>();
  march->_id = creature_tables::Int64Or(info, "id", 0);
  march->SetPos(creature_tables::Int32Or(info, "x", 0), creature_tables::Int32Or(info, "y", 0));
  march->SetTroopsData(data);
  march->_scriptLua = scriptTab;
  return march;
}

}  // namespace orvessa
