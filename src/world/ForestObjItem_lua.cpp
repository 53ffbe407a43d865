/*
 * Exposes forest items to Lua as shared objects, so that scripts and C++ can hold the same item.
 * New uses make_shared because Set and Clean return shared_from_this, which needs a shared owner.
 */
#include <memory>

#include "platform/lua/Lua.h"
#include "world/ForestObjItem.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// `ForestObjItem.New()`; fields `ob`, `name`, `pos` read and write as values; `Set(obj)` and
// `Clean()` give the item back.
void RegisterForestObjItem(lua::LuaState& state) {
  lua::SharedClassBinder<ForestObjItem>(state, "ForestObjItem")
      .Static("New", [] { return std::make_shared<ForestObjItem>(); })
      .Property(
          "ob", [](const ForestObjItem& item) { return item.ob.Get(); },
          [](ForestObjItem& item, engine::SceneObject* obj) {
            // Assigning `ob` alone leaves `name` and `pos` as they were; Set is the call that
            // records all three together.
            item.ob = engine::Ref<engine::SceneObject>(obj);
          })
      .Property(
          "name", [](const ForestObjItem& item) { return item.name; },
          [](ForestObjItem& item, std::string name) { item.name = std::move(name); })
      .Property(
          "pos", [](const ForestObjItem& item) { return item.pos; },
          [](ForestObjItem& item, const engine::Vector3& pos) { item.pos = pos; })
      .Method("Set", &ForestObjItem::Set)
      .Method("Clean", &ForestObjItem::Clean);
}

}  // namespace orvessa
