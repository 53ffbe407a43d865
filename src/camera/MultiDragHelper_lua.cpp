/*
 * Offers the drag hook and its state enum to Lua, as a component that scripts can create and whose
 * two handlers they can call.
 */
#include "camera/CameraSubsystem.h"
#include "camera/MultiDragHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterMultiDragHelper(lua::LuaState& state) {
  lua::BindEnum<MultiDragState>(state, "MultiDragState",
                                {{"DRAG_STATE_PRESSED", MultiDragState::DRAG_STATE_PRESSED},
                                 {"DRAG_STATE_UNPRESSED", MultiDragState::DRAG_STATE_UNPRESSED},
                                 {"DRAG_STATE_MOVING", MultiDragState::DRAG_STATE_MOVING},
                                 {"DRAG_STATE_OUT", MultiDragState::DRAG_STATE_OUT}});
  // New creates the base hook, whose handlers do nothing. The handlers are virtual, so calling
  // them on a derived hook runs its overrides.
  lua::ClassBinder<MultiDragHelper>(state, "MultiDragHelper")
      .Static("New", lua::ComponentConstructor<MultiDragHelper>())
      .Method("OnDragInScene", &MultiDragHelper::OnDragInScene)
      .Method("OnDragInUI", &MultiDragHelper::OnDragInUI);
}

}  // namespace orvessa
