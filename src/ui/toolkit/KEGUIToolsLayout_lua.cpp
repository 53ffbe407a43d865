/*
 * Fills the scripts' table with the layout calls, one chained binder entry per call. Most entries
 * hand the static member straight over, so the binder turns the script's values into the member's
 * parameter types. Members that need a Transform reference sit behind small lambdas: these take a
 * plain Object, have TransformArgument resolve it, and pass the result on.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/toolkit/KEGUIToolsArguments.h"
#include "ui/toolkit/KEGUIToolsLayout.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

// Rectangle, scene-object and transform parameters are checked: nil, a destroyed object or
// another kind is Lua's argument error, never a crash. Vectors cross as {x, y[, z]} tables.
void BindKEGUIToolsLayout(lua::ClassBinder<>& binder) {
  using engine::Object;
  using toolkit_detail::TransformArgument;
  // The string is the name scripts call and is independent of the C++ name, so a member can be
  // renamed here without touching scripts as long as its string stays.
  binder.Static("SetAnchoredPosition", &KEGUIToolsLayout::SetAnchoredPosition)
      .Static("SetPivotPosition", &KEGUIToolsLayout::SetPivotPosition)
      .Static("SetSizeDelta", &KEGUIToolsLayout::SetSizeDelta)
      .Static("SetRectTransformSize", &KEGUIToolsLayout::SetRectTransformSize)
      .Static("GetRectTransformHeight", &KEGUIToolsLayout::GetRectTransformHeight)
      .Static("SetLayoutWidth", &KEGUIToolsLayout::SetLayoutWidth)
      .Static("GetRectPos",
              [](Object* trans) {
                // TransformArgument decides which objects stand for a transform; the 1 is the
                // argument's position in the script call.
                return KEGUIToolsLayout::GetRectPos(TransformArgument(trans, 1, "GetRectPos"));
              })
      .Static("SetRectPos",
              [](Object* trans, const engine::Vector3& position) {
                // The binder has already converted the position when this body runs, so the
                // transform is resolved after it although it comes first in the call.
                KEGUIToolsLayout::SetRectPos(TransformArgument(trans, 1, "SetRectPos"), position);
              })
      .Static("SetPositionZ", &KEGUIToolsLayout::SetPositionZ)
      .Static("SetParent",
              [](engine::SceneObject& object, Object* parent, bool reset) {
                // The parent is the script's second argument, hence 2; the object before it is
                // already a checked reference.
                KEGUIToolsLayout::SetParent(object, TransformArgument(parent, 2, "SetParent"),
                                            reset);
              })
      .Static("ChangeTransScaleWithSize", &KEGUIToolsLayout::ChangeTransScaleWithSize)
      .Static("SetAsFirstSibling", &KEGUIToolsLayout::SetAsFirstSibling)
      .Static("SetAsLastSibling", &KEGUIToolsLayout::SetAsLastSibling)
      .Static("SetSiblingIndex", &KEGUIToolsLayout::SetSiblingIndex)
      .Static("SetSiblingAfter", &KEGUIToolsLayout::SetSiblingAfter)
      .Static("RefreshSibling", &KEGUIToolsLayout::RefreshSibling)
      .Static("ResetSiblingByList", &KEGUIToolsLayout::ResetSiblingByList)
      .Static("ForceRebuildLayoutImmediate", &KEGUIToolsLayout::ForceRebuildLayoutImmediate)
      .Static("RefreshLayout", &KEGUIToolsLayout::RefreshLayout)
      .Static("RefreshTransform", &KEGUIToolsLayout::RefreshTransform)
      .Static("HandleSelfFittingAlongAxis", &KEGUIToolsLayout::HandleSelfFittingAlongAxis)
      .Static("GetContentSizeFitterPreferredSize",
              &KEGUIToolsLayout::GetContentSizeFitterPreferredSize)
      .Static("GetParentCanvasScalerReferenceResolution",
              &KEGUIToolsLayout::GetParentCanvasScalerReferenceResolution)
      .Static("GetAspectRatio", &KEGUIToolsLayout::GetAspectRatio)
      .Static("CalculateRelativeRectTransformBounds",
              [](Object* root, Object* child) {
                // C++ leaves open which of these two arguments is evaluated first, so with two bad
                // values either one may be reported.
                return KEGUIToolsLayout::CalculateRelativeRectTransformBounds(
                    TransformArgument(root, 1, "CalculateRelativeRectTransformBounds"),
                    TransformArgument(child, 2, "CalculateRelativeRectTransformBounds"));
              })
      .Static("SetFitPivot", &KEGUIToolsLayout::SetFitPivot)
      .Static("SetPopSize", &KEGUIToolsLayout::SetPopSize)
      .Static("GetLayoutMode", &KEGUIToolsLayout::GetLayoutMode)
      .Static("GetLayoutUIPoint", &KEGUIToolsLayout::GetLayoutUIPoint)
      .Static("GetLayoutModeWithY", &KEGUIToolsLayout::GetLayoutModeWithY)
      .Static("GetLayoutModeWithX", &KEGUIToolsLayout::GetLayoutModeWithX);
}

}  // namespace orvessa
