/*
 * Registers the rectangle, sibling order and layout members of KEGUITools on the binder it is
 * given. Most go in as plain function pointers, so their C++ signatures decide what a script has
 * to pass. The members whose transform arrives as a bare Object* go through a lambda instead,
 * which runs TransformArgument first and calls the toolkit only with what that check gives back.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsArguments.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Rectangle, scene-object and transform parameters are checked: nil, a destroyed object or
// another kind is Lua's argument error, never a crash. Vectors cross as {x, y[, z]} tables.
void BindKEGUIToolsLayout(lua::ClassBinder<>& binder) {
  using engine::Object;
  using toolkit_detail::TransformArgument;
  binder.Static("SetAnchoredPosition", &KEGUITools::SetAnchoredPosition)
      .Static("SetPivotPosition", &KEGUITools::SetPivotPosition)
      .Static("SetSizeDelta", &KEGUITools::SetSizeDelta)
      .Static("SetRectTransformSize", &KEGUITools::SetRectTransformSize)
      .Static("GetRectTransformHeight", &KEGUITools::GetRectTransformHeight)
      .Static("SetLayoutWidth", &KEGUITools::SetLayoutWidth)
      .Static("GetRectPos",
              [](Object* trans) {
                // The 1 is the place of the argument in the script's call and the string is the
                // member's script name. Both are written by hand, so they have to follow any
                // change to the parameter order or to the registered name.
                return KEGUITools::GetRectPos(TransformArgument(trans, 1, "GetRectPos"));
              })
      .Static("SetRectPos",
              [](Object* trans, const engine::Vector3& position) {
                // Only the transform needs the extra step; the position is already a Vector3 when
                // the lambda runs and is handed on unchanged.
                KEGUITools::SetRectPos(TransformArgument(trans, 1, "SetRectPos"), position);
              })
      .Static("SetPositionZ", &KEGUITools::SetPositionZ)
      .Static("SetParent",
              [](engine::SceneObject& object, Object* parent, bool reset) {
                // The checked parent is the second parameter, hence 2: a wrong value in
                // SetParent(object, 5, true) is reported against argument 2. It uses the strict
                // check, so nil is refused as well and cannot serve as a way to detach the object.
                KEGUITools::SetParent(object, TransformArgument(parent, 2, "SetParent"), reset);
              })
      .Static("ChangeTransScaleWithSize", &KEGUITools::ChangeTransScaleWithSize)
      .Static("SetAsFirstSibling", &KEGUITools::SetAsFirstSibling)
      .Static("SetAsLastSibling", &KEGUITools::SetAsLastSibling)
      .Static("SetSiblingIndex", &KEGUITools::SetSiblingIndex)
      .Static("SetSiblingAfter", &KEGUITools::SetSiblingAfter)
      .Static("RefreshSibling", &KEGUITools::RefreshSibling)
      .Static("ResetSiblingByList", &KEGUITools::ResetSiblingByList)
      .Static("ForceRebuildLayoutImmediate", &KEGUITools::ForceRebuildLayoutImmediate)
      .Static("RefreshLayout", &KEGUITools::RefreshLayout)
      .Static("RefreshTransform", &KEGUITools::RefreshTransform)
      .Static("HandleSelfFittingAlongAxis", &KEGUITools::HandleSelfFittingAlongAxis)
      .Static("GetContentSizeFitterPreferredSize", &KEGUITools::GetContentSizeFitterPreferredSize)
      .Static("GetParentCanvasScalerReferenceResolution",
              &KEGUITools::GetParentCanvasScalerReferenceResolution)
      .Static("GetAspectRatio", &KEGUITools::GetAspectRatio)
      .Static("CalculateRelativeRectTransformBounds",
              [](Object* root, Object* child) {
                // Each transform is checked under its own position, 1 for the root and 2 for the
                // child. C++ does not fix the order in which the two checks run, so when both
                // arguments are wrong, either one may be the one reported.
                return KEGUITools::CalculateRelativeRectTransformBounds(
                    TransformArgument(root, 1, "CalculateRelativeRectTransformBounds"),
                    TransformArgument(child, 2, "CalculateRelativeRectTransformBounds"));
              })
      .Static("SetFitPivot", &KEGUITools::SetFitPivot)
      .Static("SetPopSize", &KEGUITools::SetPopSize)
      .Static("GetLayoutMode", &KEGUITools::GetLayoutMode)
      .Static("GetLayoutUIPoint", &KEGUITools::GetLayoutUIPoint)
      .Static("GetLayoutModeWithY", &KEGUITools::GetLayoutModeWithY)
      .Static("GetLayoutModeWithX", &KEGUITools::GetLayoutModeWithX);
}

}  // namespace orvessa
