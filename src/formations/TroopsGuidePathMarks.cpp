/*
 * Forwards mark requests straight to static MapMarkMgr calls, keeping no state of its own, and
 * converts engine points into script values for event arguments.
 */
#include "formations/TroopsGuidePathMarks.h"

#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"
#include "overlays/MapMarkMgr.h"

namespace orvessa::guide_marks {

void HideTroopsSelected() {
  MapMarkMgr::HideDynamicMarkByMarkType(MapMarkMgr::EnumMarkType::TroopsSelected);
}

void HideTargetSelected() {
  MapMarkMgr::HideDynamicMarkByMarkType(MapMarkMgr::EnumMarkType::TroopsTargetMapElemSelected);
}

void HideOnFingerUp() {
  MapMarkMgr::HideOnFingerUp();
}

void ReleaseMultiSelectSelfTroops(int64_t id) {
  MapMarkMgr::ReleaseMultiSelectSelfTroopsByID(id);
}

lua::Value PointValue(const engine::Vector3& point) {
  lua::LuaState* state = ToolkitLuaState();
  // Vector3Value takes the state by reference, so the null check has to come before the
  // dereference.
  return state ? script_tables::Vector3Value(*state, point) : lua::Value();
}

}  // namespace orvessa::guide_marks
