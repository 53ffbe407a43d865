/*
 * Binds the declutter item to Lua: its data fields are reachable by name and its methods are
 * passed through directly. Two members need more care: the sprite is wrapped in a reference when
 * assigned, and the rectangle is handed out detached from the item.
 */
#include "core/lua/bindings/MathTables.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/RotateRect_lua.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterTileCollideItem(lua::LuaState& state) {
  using Item = TileCollideItem;
  lua::ClassBinder<Item> binder(state, "TileCollideItem");
  binder.Static("New", lua::ComponentConstructor<Item>());
  BindField(binder, "attchID", &Item::attchID);
  BindField(binder, "size", &Item::size);
  // The manager sorts only when an item is added, so a priority written after that does not move
  // the item in the order until another one joins.
  BindField(binder, "m_priority", &Item::m_priority);
  BindField(binder, "m_shift_pos", &Item::m_shift_pos);
  BindField(binder, "m_shift_pos_start_scale", &Item::m_shift_pos_start_scale);
  BindField(binder, "m_shift_pos_end_scale", &Item::m_shift_pos_end_scale);
  BindField(binder, "m_auto_registre", &Item::m_auto_registre);
  // Bound as plain data: writing it does not show or hide the object, yet Activate and Deactivate
  // decide by it whether to act.
  BindField(binder, "isActive", &Item::isActive);
  binder
      .Property(
          "_spriteRenderer", [](const Item& item) { return item._spriteRenderer.Get(); },
          [](Item& item, engine::SpriteRenderer* sprite) {
            // A sprite assigned before the item wakes is kept, because OnWake searches only when
            // none is set.
            item._spriteRenderer = engine::Ref<engine::SpriteRenderer>(sprite);
          })
      .Method("SetTileCollideManager", &Item::SetTileCollideManager)
      .Method("ResetInitLocalPos", &Item::ResetInitLocalPos)
      .Method("SetInitLocalPos", &Item::SetInitLocalPos)
      .Method("SetAlpha", &Item::SetAlpha)
      .Method("Activate", &Item::Activate)
      .Method("Deactivate", &Item::Deactivate)
      .Method("ShiftPos", &Item::ShiftPos)
      // A copy: the item rebuilds its own rectangle at each call.
      .Method("GetGlobalRect", [](Item& item) { return SharedRotateRect(item.GetGlobalRect()); })
      .Method("SetScale", &Item::SetScale)
      .Method("AddSelf", &Item::AddSelf)
      .Method("RemoveSelf", &Item::RemoveSelf)
      .Method("OnUnSpawn", &Item::OnUnSpawn);
}

}  // namespace orvessa
