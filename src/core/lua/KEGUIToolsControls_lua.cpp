/*
 * Adds the calls that show, hide, enable and read interface controls to the script class held by
 * the given binder. Members whose parameters the binder can convert unaided are bound directly.
 * Those that take a transform or an array of scene objects go through a lambda, which first turns
 * the loose Object* or Lua table into the typed argument and then calls the member. Nothing is
 * kept between calls.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsArguments.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

namespace {

using engine::Object;
using toolkit_detail::SceneObjectsArgument;
using toolkit_detail::TransformArgument;

// The exceptions of DisableSubControls: each entry read as a transform (a rectangle transform
// as its object's); entries of other kinds match nothing, and nil excepts nothing.
std::vector<const engine::Transform*> ExceptedTransforms(const lua::LuaTable& excepts) {
  // The pointers are not owned: each Ref below is released at the end of its turn, so the list is
  // for the call at hand and not for keeping.
  std::vector<const engine::Transform*> transforms;
  // A nil table is caught before Length is asked; it gives length 0, so the loop is skipped and
  // the list stays empty.
  const int64_t length = excepts.IsEmpty() ? 0 : excepts.Length();
  // Lua arrays start at 1, so the last index is the length itself. With a transform A, a scene
  // object and the rectangle transform of B, the indices 1 to 3 yield the list A, B.
  for (int64_t i = 1; i <= length; ++i) {
    const engine::Ref<Object> entry = excepts.Get(i).AsObject();
    // A null entry fails both casts, as dynamic_cast of null is null, and so adds nothing.
    if (const auto* transform = dynamic_cast<const engine::Transform*>(entry.Get())) {
      transforms.push_back(transform);
    } else if (const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(entry.Get())) {
      // Stored as the object's transform so that either way of naming a node gives the same
      // pointer to compare with.
      transforms.push_back(rect->GetTransform());
    }
  }
  return transforms;
}

}  // namespace

// Typed arguments (transforms, scene objects, arrays of scene objects) are checked: a wrong
// kind or nil is Lua's argument error, never a crash.
void BindKEGUIToolsControls(lua::ClassBinder<>& binder) {
  binder.Static("SetActive", &KEGUITools::SetActive)
      .Static("IsActived", &KEGUITools::IsActived)
      .Static("SetActived",
              [](Object* trans, const std::string& path, bool actived) {
                KEGUITools::SetActived(TransformArgument(trans, 1, "SetActived"), path, actived);
              })
      .Static("SetAllLayer",
              [](Object* trans, int layer) {
                KEGUITools::SetAllLayer(TransformArgument(trans, 1, "SetAllLayer"), layer);
              })
      .Static("HideSubCtrls",
              [](const lua::LuaTable& objects) {
                // The whole table is converted before the member is entered, so a wrong entry in
                // third place raises the error while the first two objects are still unchanged.
                KEGUITools::HideSubCtrls(SceneObjectsArgument(objects, 1, "HideSubCtrls"));
              })
      .Static("ShowSubCtrls",
              [](const lua::LuaTable& objects) {
                KEGUITools::ShowSubCtrls(SceneObjectsArgument(objects, 1, "ShowSubCtrls"));
              })
      .Static("DisableSubCtrls",
              [](const lua::LuaTable& objects) {
                KEGUITools::DisableSubCtrls(SceneObjectsArgument(objects, 1, "DisableSubCtrls"));
              })
      .Static("DisableSubControls",
              [](Object* trans, const lua::LuaTable& excepts) {
                // C++ leaves open which of the two arguments is worked out first, but both are
                // finished before any control is disabled.
                KEGUITools::DisableSubControls(TransformArgument(trans, 1, "DisableSubControls"),
                                               ExceptedTransforms(excepts));
              })
      .Static("RestoreSubControls",
              [](Object* trans) {
                KEGUITools::RestoreSubControls(TransformArgument(trans, 1, "RestoreSubControls"));
              })
      .Static("MakeButtonDisable", &KEGUITools::MakeButtonDisable)
      .Static("RestoreEnableButton", &KEGUITools::RestoreEnableButton)
      .Static("SetButtonEnable", &KEGUITools::SetButtonEnable)
      .Static("SetToggle", &KEGUITools::SetToggle)
      .Static("GetToggle", &KEGUITools::GetToggle)
      .Static("SetSliderValue", &KEGUITools::SetSliderValue)
      .Static("SetCanvasGroupActive", &KEGUITools::SetCanvasGroupActive)
      .Static("SetSyncSelection", &KEGUITools::SetSyncSelection)
      .Static("GetSyncSelection", &KEGUITools::GetSyncSelection)
      .Static("SetGroupId", &KEGUITools::SetGroupId)
      .Static("GetGroupId", &KEGUITools::GetGroupId)
      .Static("RefreshNode", &KEGUITools::RefreshNode)
      .Static("ChangeState", &KEGUITools::ChangeState)
      .Static("ChangeTargetState", &KEGUITools::ChangeTargetState)
      .Static("CopyContent", &KEGUITools::CopyContent);
}

}  // namespace orvessa
