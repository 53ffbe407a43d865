/*
 * Registers the KEGUIToolsControls functions as static functions for Lua under the same names.
 * Many go to the binder as plain function pointers, while those that take transforms or arrays of
 * scene objects pass through a small lambda that first turns the loose Lua value into the typed
 * argument. The exception list of DisableSubControls has a more lenient reader of its own. No
 * state is kept here between calls.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/toolkit/KEGUIToolsArguments.h"
#include "ui/toolkit/KEGUIToolsControls.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

using engine::Object;
using toolkit_detail::SceneObjectsArgument;
using toolkit_detail::TransformArgument;

// The exceptions of DisableSubControls: each entry read as a transform (a rectangle transform
// as its object's); entries of other kinds match nothing, and nil excepts nothing.
std::vector<const engine::Transform*> ExceptedTransforms(const lua::LuaTable& excepts) {
  std::vector<const engine::Transform*> transforms;
  // The emptiness test comes first, so Length is only asked of a table that is there; a length of
  // 0 skips the loop.
  const int64_t length = excepts.IsEmpty() ? 0 : excepts.Length();
  for (int64_t i = 1; i <= length; ++i) {
    // Lua arrays start at 1, so a table of length 3 is read at 1, 2 and 3. A null entry fails both
    // casts below and adds nothing.
    const engine::Ref<Object> entry = excepts.Get(i).AsObject();
    if (const auto* transform = dynamic_cast<const engine::Transform*>(entry.Get())) {
      transforms.push_back(transform);
    } else if (const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(entry.Get())) {
      // The list holds plain transforms only, so a rectangle is stored as its object's transform.
      // For example, a transform, a rectangle and a number give two pointers.
      transforms.push_back(rect->GetTransform());
    }
  }
  return transforms;
}

}  // namespace

// Typed arguments (transforms, scene objects, arrays of scene objects) are checked: a wrong
// kind or nil is Lua's argument error, never a crash.
void BindKEGUIToolsControls(lua::ClassBinder<>& binder) {
  binder.Static("SetActive", &KEGUIToolsControls::SetActive)
      .Static("IsActived", &KEGUIToolsControls::IsActived)
      .Static("SetActived",
              [](Object* trans, const std::string& path, bool actived) {
                // The 1 is the argument's position in the Lua call and the string is the
                // function's name, both for the error message; keep them in step with the
                // registration.
                KEGUIToolsControls::SetActived(TransformArgument(trans, 1, "SetActived"), path,
                                               actived);
              })
      .Static("SetAllLayer",
              [](Object* trans, int layer) {
                KEGUIToolsControls::SetAllLayer(TransformArgument(trans, 1, "SetAllLayer"), layer);
              })
      .Static("HideSubCtrls",
              [](const lua::LuaTable& objects) {
                // The table is converted before HideSubCtrls is entered, so a rejected argument
                // hides nothing.
                KEGUIToolsControls::HideSubCtrls(SceneObjectsArgument(objects, 1, "HideSubCtrls"));
              })
      .Static("ShowSubCtrls",
              [](const lua::LuaTable& objects) {
                KEGUIToolsControls::ShowSubCtrls(SceneObjectsArgument(objects, 1, "ShowSubCtrls"));
              })
      .Static("DisableSubCtrls",
              [](const lua::LuaTable& objects) {
                KEGUIToolsControls::DisableSubCtrls(
                    SceneObjectsArgument(objects, 1, "DisableSubCtrls"));
              })
      .Static("DisableSubControls",
              [](Object* trans, const lua::LuaTable& excepts) {
                // The two arguments follow different rules: a wrong `trans` is an error, while a
                // wrong entry in `excepts` is just skipped.
                KEGUIToolsControls::DisableSubControls(
                    TransformArgument(trans, 1, "DisableSubControls"), ExceptedTransforms(excepts));
              })
      .Static("RestoreSubControls",
              [](Object* trans) {
                KEGUIToolsControls::RestoreSubControls(
                    TransformArgument(trans, 1, "RestoreSubControls"));
              })
      .Static("MakeButtonDisable", &KEGUIToolsControls::MakeButtonDisable)
      .Static("RestoreEnableButton", &KEGUIToolsControls::RestoreEnableButton)
      .Static("SetButtonEnable", &KEGUIToolsControls::SetButtonEnable)
      .Static("SetToggle", &KEGUIToolsControls::SetToggle)
      .Static("GetToggle", &KEGUIToolsControls::GetToggle)
      .Static("SetSliderValue", &KEGUIToolsControls::SetSliderValue)
      .Static("SetCanvasGroupActive", &KEGUIToolsControls::SetCanvasGroupActive)
      .Static("SetSyncSelection", &KEGUIToolsControls::SetSyncSelection)
      .Static("GetSyncSelection", &KEGUIToolsControls::GetSyncSelection)
      .Static("SetGroupId", &KEGUIToolsControls::SetGroupId)
      .Static("GetGroupId", &KEGUIToolsControls::GetGroupId)
      .Static("RefreshNode", &KEGUIToolsControls::RefreshNode)
      .Static("ChangeState", &KEGUIToolsControls::ChangeState)
      .Static("ChangeTargetState", &KEGUIToolsControls::ChangeTargetState)
      .Static("CopyContent", &KEGUIToolsControls::CopyContent);
}

}  // namespace orvessa
