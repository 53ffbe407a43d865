#include "formations/TroopsGuidePathMarks.h"

#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"

namespace orvessa::guide_marks {

// The mark manager's entry points are not in this build yet; until they are, the touch control
// shows no marks.
void HideTroopsSelected() {}
void HideTargetSelected() {}
void HideOnFingerUp() {}
void ReleaseMultiSelectSelfTroops(int64_t /*id*/) {}

lua::Value PointValue(const engine::Vector3& point) {
  lua::LuaState* state = ToolkitLuaState();
  return state ? script_tables::Vector3Value(*state, point) : lua::Value();
}

}  // namespace orvessa::guide_marks
