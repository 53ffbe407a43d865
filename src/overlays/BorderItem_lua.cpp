/*
 * Makes the border rectangle available to scripts as a shared object with five integer fields that
 * can be read and assigned.
 */
#include <cstdint>
#include <memory>

#include "overlays/BorderItem_lua.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A field of the record, read and assigned as a value.
template <int32_t BorderItem::*Field>
void BindField(lua::SharedClassBinder<BorderItem>& binder, const char* name) {
  // The member pointer is a template argument, so neither lambda captures anything and one
  // template serves every field.
  binder.Property(
      name, [](const BorderItem& item) { return item.*Field; },
      [](BorderItem& item, int32_t value) { item.*Field = value; });
}

}  // namespace

void RegisterBorderItem(lua::LuaState& state) {
  lua::SharedClassBinder<BorderItem> binder(state, "BorderItem");
  // Takes no arguments: a new rectangle starts with all fields 0 and the script assigns them
  // afterwards.
  binder.Static("New", [] { return std::make_shared<BorderItem>(); });
  BindField<&BorderItem::propId>(binder, "propId");
  BindField<&BorderItem::startPosX>(binder, "startPosX");
  BindField<&BorderItem::startPosY>(binder, "startPosY");
  BindField<&BorderItem::endPosX>(binder, "endPosX");
  BindField<&BorderItem::endPosY>(binder, "endPosY");
}

}  // namespace orvessa
