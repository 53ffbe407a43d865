#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/Lua.h"
#include "sprites/MeshInstancedUtil.h"
#include "sprites/SpritesSubsystem.h"

template <>
struct lua::SharedClass<orvessa::MeshInstancedUtil> : std::true_type {};

namespace orvessa {

namespace {

// An array of {id = , texId2OrderMap = {[texture id] = order}} as the groups, in order;
// entries that are no tables, and map entries that are not integer to integer, are an error
// and change nothing.
std::vector<MeshInstancedUtil::OrderGroupData> GroupsOf(const lua::LuaTable& groups) {
  std::vector<MeshInstancedUtil::OrderGroupData> list;
  const int64_t length = groups.IsEmpty() ? 0 : groups.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = groups.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      throw std::invalid_argument("MeshInstancedUtil.ordergroups: entry " + std::to_string(i) +
                                  " is not a table");
    }
    const lua::LuaTable group = entry.AsTable();
    MeshInstancedUtil::OrderGroupData data;
    const lua::Value id = group.Get("id");
    data.id = id.GetKind() == lua::Value::Kind::Integer ? static_cast<int32_t>(id.AsInteger())
                                                        : static_cast<int32_t>(i - 1);
    const lua::Value orders = group.Get("texId2OrderMap");
    if (orders.GetKind() == lua::Value::Kind::Table) {
      orders.AsTable().ForEach([&](const lua::Value& texture, const lua::Value& order) {
        if (texture.GetKind() != lua::Value::Kind::Integer ||
            order.GetKind() != lua::Value::Kind::Integer) {
          throw std::invalid_argument(
              "MeshInstancedUtil.ordergroups: texId2OrderMap maps integer texture ids to "
              "integer orders");
        }
        data.texId2OrderMap[static_cast<int32_t>(texture.AsInteger())] =
            static_cast<int32_t>(order.AsInteger());
      });
    }
    list.push_back(std::move(data));
  }
  return list;
}

}  // namespace

// The one object of the process, `MeshInstancedUtil.Instance`, crosses without ownership (it
// lives to the end of the process): `MeshInstancedUtil.Instance:HandleBatchOrder(r, 0)`.
// `ordergroups` reads as a new array of {id = , texId2OrderMap = {[texture id] = order}} at
// each read.
void RegisterMeshInstancedUtil(lua::LuaState& state) {
  using Util = MeshInstancedUtil;
  lua::SharedClassBinder<Util>(state, "MeshInstancedUtil")
      .StaticField("Instance", [] { return std::shared_ptr<Util>(Util::Instance(), [](Util*) {}); })
      .Property(
          "ordergroups",
          [&state](const Util& util) {
            lua::LuaTable groups = state.NewTable();
            int64_t position = 1;
            for (const auto& group : util.ordergroups) {
              lua::LuaTable entry = state.NewTable();
              entry.Set("id", lua::Value(group.id));
              lua::LuaTable orders = state.NewTable();
              for (const auto& [texture, order] : group.texId2OrderMap) {
                orders.Set(static_cast<int64_t>(texture), lua::Value(order));
              }
              entry.Set("texId2OrderMap", lua::Value(orders));
              groups.Set(position++, lua::Value(entry));
            }
            return groups;
          },
          [](Util& util, const lua::LuaTable& groups) { util.ordergroups = GroupsOf(groups); })
      .Method("HandleBatchOrder", &Util::HandleBatchOrder);
}

}  // namespace orvessa
