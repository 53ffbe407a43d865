#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// The static toolkit's layout family: rectangles, siblings, layout rebuilds and the placement of
// pop-ups beside an anchor. Its members are statics of the scripts' "KEGUITools" table, bound in
// KEGUIToolsLayout_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsLayout {
 public:
  KEGUIToolsLayout() = delete;

  // --- layout ---
  // Rectangle, sibling and layout calls of the window scripts. Complaints go to the scripts'
  // log (LuaLog) or warning (LuaWarning) in the words given; after one the call has no effect.
  // Parameters of a rectangle, transform or scene-object type are checked by the bindings.

  // The anchored position or the pivot of the object's rectangle (GetComponentByObj); none:
  // "SetAnchoredPosition failed. not found RectTransform." (or "SetPivotPosition ...") to the
  // scripts' log.
  static void SetAnchoredPosition(engine::Object* object, float x, float y);
  static void SetPivotPosition(engine::Object* object, float x, float y);
  // The size delta of a graphic's rectangle, then the graphic is marked for a full rebuild.
  // The graphic is the value itself, or the first graphic on the object when the value is
  // exactly a scene object, transform or rectangle; anything else changes nothing, silently.
  static void SetSizeDelta(engine::Object* object, int x, int y);
  // Width, then height, each kept as it is when given as -1.
  static void SetRectTransformSize(engine::ui::RectTransform& rect, int width, int height);
  // The rectangle's height truncated toward zero (kept within the 32-bit range).
  static int GetRectTransformHeight(const engine::ui::RectTransform& rect);
  // The preferred width of the object's layout element; none: the warning
  // "LayoutWidth failed, param 1# is null".
  static void SetLayoutWidth(engine::Object* object, int width);
  // The anchored 3D position of a transform whose object has a rectangle, else its local
  // position.
  static engine::Vector3 GetRectPos(engine::Transform& trans);
  // Sets what GetRectPos reads, then makes every Anim_NMove on the transform and on its active
  // descendants take its position afresh as the start of its next play.
  static void SetRectPos(engine::Transform& trans, const engine::Vector3& position);
  // The local z of the value's transform (a transform or rectangle itself, else a scene
  // object's); other values change nothing.
  static void SetPositionZ(engine::Object* object, float z);
  // Moves the object under the parent keeping its world position; with `reset`, then unit
  // scale, no rotation and a zero anchored (or local) position.
  static void SetParent(engine::SceneObject& object, engine::Transform& parent, bool reset);
  // The scale that makes the rectangle `size` large: size / rectangle size per axis; (1, 1)
  // for no rectangle.
  static engine::Vector2 ChangeTransScaleWithSize(engine::ui::RectTransform* rect,
                                                  const engine::Vector2& size);

  // Sibling order. The object resolves with GetObjTransform; null: the scripts' log
  // "<member> failed. not found Transform." (SetSiblingAfter also writes "SetSiblingIndex").
  static void SetAsFirstSibling(engine::Object* object);
  static void SetAsLastSibling(engine::Object* object);
  // The index is zero-based, taken as it is.
  static void SetSiblingIndex(engine::Object* object, int index);
  // Moves `object` to the place after `target` (target's index + 1).
  static void SetSiblingAfter(engine::Object* target, engine::Object* object);
  // Puts the visible followers among the root's direct children (a UIFollowObject whose
  // IsVisibled is true, on an object active by its own flag) last, lower ones later: greater
  // local y first, equal y by smaller local x. The other children keep their order in front.
  // Unresolved root: the warning "SetSiblingIndex failed. not found Transform.".
  static void RefreshSibling(engine::Object* root);
  // Gives the table's resolvable values sibling indices 0, 1, 2 ... in traversal order; each
  // value that resolves to no transform gets the warning
  // "ResetSiblingByList failed. not found Transform. index:<key> <value>\n" and is skipped.
  static void ResetSiblingByList(const lua::LuaTable& param);

  // Lays out the rectangle and everything below it at once.
  static void ForceRebuildLayoutImmediate(engine::ui::RectTransform& rect);
  // The same; nothing for none.
  static void RefreshLayout(engine::ui::RectTransform* rect);
  // The same on the object's rectangle.
  static void RefreshTransform(engine::SceneObject& object);
  // The size the object's content size fitter gives along the axis (0 horizontal, 1
  // vertical): the layout minimum size for the minimum mode, the preferred size otherwise.
  // Another axis, or an object without a rectangle or fitter: a warning line and 0.
  static float HandleSelfFittingAlongAxis(int axis, engine::SceneObject& object);
  // Rebuilds the object's layout, then answers the fitted sizes along both axes.
  static engine::Vector2 GetContentSizeFitterPreferredSize(engine::SceneObject& object);
  // The reference resolution of the first canvas scaler on the value's transform or above it;
  // the screen's pixel size without a transform or scaler.
  static engine::Vector2 GetParentCanvasScalerReferenceResolution(engine::Object* trans);
  // Screen width / screen height.
  static float GetAspectRatio();
  // The box around the rectangles of the child and of every object below it, in the root's
  // local space; an empty box at the origin when none of them has a rectangle.
  static engine::Bounds CalculateRelativeRectTransformBounds(engine::Transform& root,
                                                             engine::Transform& child);
  // Fits the object's UIImageFitBySprite to its sprite: at once, or, with AppDefine::AtlasMode
  // 1 and a SpriteSleeperImage on the object, when the sleeper's pending sprite arrives. No
  // fitter: "[ERROR]SetFitPivot, param 1# not UIImageFitBySprite." to the scripts' log.
  static void SetFitPivot(engine::Object* object);
  // Sizes a pop-up whose vertical layout group stacks a title over a content: width = wider
  // of the two + left + right inset, height = both heights + top + bottom inset + 2 spacings.
  // A missing rectangle or group: "[ERROR]Set SetText failed, param 1# not Text." to the
  // scripts' log.
  static void SetPopSize(engine::Object* popup, engine::Object* title, engine::Object* content);

  // Layout modes: where a pop-up goes beside an anchor. 0 means no placement fits. The anchor
  // and content rectangles resolve with GetComponentByObj; either missing: the warning
  // "GetLayoutMode failed, param 1# is null", 0 and the pivot left alone.
  // 1 when the anchor's world x is within width / 2 (integer division) of the screen's left
  // edge, else 2 within that of the right edge, else 0.
  static int GetLayoutMode(engine::Object* ob, int width);
  // 2 with the content's pivot (1.35, 0.5) when the anchor plus half the content's width
  // passes two thirds of its parent's right edge, else 1 with pivot (-0.35, 0.5).
  static int GetLayoutUIPoint(engine::Object* ob, engine::Object* showContent);
  // Below (1 to 3) or else above (4 to 6) the anchor: centred, pushed right or pushed left,
  // with pivot x 0.5, 1 - p or p (p = pivotX when above 0, else 0.955). The pivot is set in
  // every case, (0.5, 0.5) when it fits neither below nor above.
  static int GetLayoutModeWithY(engine::Object* ob, engine::Object* showContent, float pivotX);
  // Left (7 to 9) or else right (10 to 12) of the anchor: pushed up, centred or pushed down,
  // with pivot y 1 - q, 0.5 or q (q = pivotY when above 0, else 0.995).
  static int GetLayoutModeWithX(engine::Object* ob, engine::Object* showContent, float pivotY);
};

}  // namespace orvessa
