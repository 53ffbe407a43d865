#pragma once

#include "overlays/FogMgr.h"
#include "platform/lua/ClassBinder.h"

namespace orvessa {

// The script members of each side of the fog manager, bound onto the one FogMgr class table by
// RegisterFogMgr.
void BindFogDrawing(lua::ClassBinder<FogMgr>& binder);
void BindFogPicking(lua::ClassBinder<FogMgr>& binder);
void BindFogClearing(lua::ClassBinder<FogMgr>& binder);
// The picking side's enumeration (FogPickedState), a global table of its values.
void BindFogPickingTypes(lua::LuaState& state);

}  // namespace orvessa
