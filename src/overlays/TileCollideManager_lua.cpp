/*
 * Binds the declutter manager to Lua, so that scripts can register items, drive the evaluation by
 * scale and read its state.
 */
#include "core/lua/bindings/MathTables.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterTileCollideManager(lua::LuaState& state) {
  using Manager = TileCollideManager;
  lua::ClassBinder<Manager> binder(state, "TileCollideManager");
  binder.Static("New", lua::ComponentConstructor<Manager>()).StaticField("DEFAULT_SCALE", [] {
    return Manager::DEFAULT_SCALE;
  });
  // Changing the size or the threshold asks for no new evaluation; at an unchanged scale it shows
  // only after ResetScale or a forced SetScale.
  BindField(binder, "m_size", &Manager::m_size);
  BindField(binder, "m_always_show_priority", &Manager::m_always_show_priority);
  // IsNeedUpdateOnece and ItemCount have no setter. Assigning targetAlpha merely records the
  // number, while SetTargetAlpha also passes it to the sprites.
  binder.Method("Add", &Manager::Add)
      .Method("Remove", &Manager::Remove)
      .Method("RemoveAll", &Manager::RemoveAll)
      .Method("SetSize", &Manager::SetSize)
      .Method("ResetScale", &Manager::ResetScale)
      .Method("SetScale", &Manager::SetScale)
      .Method("ShiftPos", &Manager::ShiftPos)
      .Method("SetTargetAlpha", &Manager::SetTargetAlpha)
      .Property("IsNeedUpdateOnece", &Manager::IsNeedUpdateOnece)
      .Property("ItemCount", &Manager::ItemCount)
      .Property("targetAlpha", &Manager::targetAlpha, &Manager::SettargetAlpha);
}

}  // namespace orvessa
