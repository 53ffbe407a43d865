#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// The static toolkit's controls family: activation, control state, sub-controls and the state
// components of the interface. Its members are statics of the scripts' "KEGUITools" table, bound in
// KEGUIToolsControls_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsControls {
 public:
  KEGUIToolsControls() = delete;

  // --- activation, control state and sub-controls ---

  // Sets the object active or inactive. A scene object is itself; a transform, rectangle
  // transform or sprite renderer gives its owner, as does a script component; any other
  // value does nothing. An object with a UIFollowRevisable hands the flag to it; otherwise
  // the flag is set only when it differs. Null: the Lua warning
  // "SetActive failed, param1 is null!".
  static void SetActive(engine::Object* object, bool actived);
  // Whether the object found as for SetActive is active in the hierarchy; false when none.
  // Null: the Lua warning "IsActived failed, param1 is null!" and false.
  static bool IsActived(engine::Object* object);
  // Sets the object at the path below the transform active or inactive; not found: the
  // engine log "SetActive failed. not found child, uri=<path> in <transform's path>\n".
  static void SetActived(engine::Transform& trans, const std::string& path, bool actived);
  // The layer of the transform's object and of every descendant.
  static void SetAllLayer(engine::Transform& trans, int layer);
  // Each object without a GuideObjectHidder gets one and is hidden by it (the marker keeps
  // its own active flag); objects already carrying one are left alone.
  static void HideSubCtrls(const std::vector<engine::SceneObject*>& objects);
  // Each object carrying a GuideObjectHidder gets its kept flag back and loses the marker.
  static void ShowSubCtrls(const std::vector<engine::SceneObject*>& objects);
  // Each object without a GuideButtonDisable gets one, which takes its click (or toggle)
  // listeners away.
  static void DisableSubCtrls(const std::vector<engine::SceneObject*>& objects);
  // Locks every button and toggle below the transform, depth first, leaving out the children
  // in `excepts` and every child inactive by its own flag, with their subtrees; the transform
  // itself is never locked.
  static void DisableSubControls(engine::Transform& trans,
                                 const std::vector<const engine::Transform*>& excepts);
  // Unlocks every locked control below the transform, active or not, and drops the markers.
  static void RestoreSubControls(engine::Transform& trans);
  // Disables the object's enabled button (enables its disabled one).
  static void MakeButtonDisable(engine::SceneObject& object);
  static void RestoreEnableButton(engine::SceneObject& object);
  // The button's highlighted sprite becomes its disabled sprite when the flag is false, and
  // stays as it is when true. No button: nothing.
  static void SetButtonEnable(engine::Object* object, bool enable);
  // A toggle's on state; no toggle: the engine log "Error in SetToggle, param 1 is null."
  // (and false).
  static void SetToggle(engine::Object* object, bool on);
  static bool GetToggle(engine::Object* object);
  // A slider's value, with its maximum first when `maxValue` is not 0; no slider: the Lua
  // debug print "Not found Slider Component.".
  static void SetSliderValue(engine::Object* object, float value, float maxValue);
  // The canvas group's alpha, interactable and blocks-raycasts, in that order; nothing for a
  // null object, a warning line for one without a canvas group.
  static void SetCanvasGroupActive(engine::SceneObject* object, float alpha, bool interactable,
                                   bool blocksRaycasts);
  // The UISyncPostionComp's selection, counted from 1; no component: the Lua error
  // "SetListSelection failed, Not found param 1#" (and -1).
  static void SetSyncSelection(engine::Object* object, int index);
  static int GetSyncSelection(engine::Object* object);
  // The group id of the object's UIAutoExpandSizer, else its UIAutoExpandTarget, else of the
  // first active sizer, else target, in the object or below it; none: the Lua error
  // "GetGroupId failed, Not found param 1#".
  static void SetGroupId(engine::Object* object, int groupId);
  // The group id of the UIAutoExpandTarget; none: that Lua error and -1.
  static int GetGroupId(engine::Object* object);
  // With `includeChildren`, sends "Refresh" (no receiver required) to the object, then to
  // each direct child; without it nothing is sent. Unresolved: the Lua error
  // "RefreshNode failed, Not found param 1#".
  static void RefreshNode(engine::Object* object, bool includeChildren);
  // ChangeStateByCtrl on every StateChangeBaseComp of the object, in component order.
  // Unresolved: the Lua error "ChangeTargetState failed, Not found param 1#".
  static void ChangeState(engine::Object* object, int state, int ctrlId);
  // ChangeState on the first state component of the kinds `compType` names: 0 the object,
  // sprite, material and position components in that order, 1 to 4 one of them, other
  // values none. Unresolved: the same Lua error as ChangeState.
  static void ChangeTargetState(engine::Object* object, int state, int compType);
  // Puts the text on the system clipboard; false for no text.
  static bool CopyContent(const std::optional<std::string>& text);
};

}  // namespace orvessa
