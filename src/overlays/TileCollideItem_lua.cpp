#include "overlays/OverlaysSubsystem.h"
#include "overlays/TileCollideItem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterTileCollideItem(lua::LuaState& state) {
  lua::ClassBinder<TileCollideItem> binder(state, "TileCollideItem");
  binder.Static("New", lua::ComponentConstructor<TileCollideItem>());
  BindField(binder, "attchID", &TileCollideItem::attchID);
  BindField(binder, "isActive", &TileCollideItem::isActive);
  BindField(binder, "priority", &TileCollideItem::priority);
  binder.Method("ResetInitLocalPos", &TileCollideItem::ResetInitLocalPos)
      .Method("SetScale", &TileCollideItem::SetScale)
      .Method("AddSelf", &TileCollideItem::AddSelf)
      .Method("RemoveSelf", &TileCollideItem::RemoveSelf);
}

}  // namespace orvessa
