/*
 * Positions, sizes, reparents and reorders interface objects, and chooses on which side of an
 * anchor a piece of content is shown. Many methods accept a loose engine object, resolve it to the
 * component they need through KEGUIToolsObjects, and log or quietly return when it is missing;
 * those taking references expect the caller to hold a live object. GetLayoutUIPoint,
 * GetLayoutModeWithY and GetLayoutModeWithX share ResolvePlacement, compare candidate edges with
 * the parent's rectangle, then write the content's pivot and return a mode number. Nothing is
 * cached here, so measurements reflect the layout at the time of the call.
 */
#include "ui/toolkit/KEGUIToolsLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "core/settings/CorvaneExtensions.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "sprites/SpriteSleeperImage.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIImageFitBySprite.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/toolkit/KEGUIToolsVectorCopy.h"

namespace orvessa {

namespace {

using engine::ui::RectTransform;
using Axis = engine::ui::RectTransform::Axis;

constexpr const char* kLayoutModeComplaint = "GetLayoutMode failed, param 1# is null";

// The rectangle on the object behind a transform, if it has one.
RectTransform* RectOf(const engine::Transform& trans) {
  // The lookup goes through the scene object because the rectangle is a component beside the
  // transform here, not something the transform can be cast to.
  return trans.GetSceneObject()->GetComponent<RectTransform>();
}

// What the layout modes measure: the anchor's world position in the space of the content's
// parent, the content's size and the parent's rectangle.
struct Placement {
  RectTransform* content = nullptr;
  engine::Vector3 anchor;
  float width = 0.0f;
  float height = 0.0f;
  engine::Rect area;
};

// Resolves the anchor and the content; none (after the complaint) when either is missing or
// the content has no parent rectangle to place it in.
std::optional<Placement> ResolvePlacement(engine::Object* ob, engine::Object* showContent) {
  auto* anchor = KEGUIToolsObjects::GetComponentByObj<RectTransform>(ob);
  auto* content = KEGUIToolsObjects::GetComponentByObj<RectTransform>(showContent);
  if (!anchor || !content) {
    KEGUITools::LuaWarning(kLayoutModeComplaint);
    return std::nullopt;
  }
  // The same parent supplies both the rectangle and the coordinate space, which is what makes the
  // anchor and the area comparable later.
  const engine::Transform* parent = content->GetTransform()->GetParent();
  const RectTransform* parentRect = parent ? RectOf(*parent) : nullptr;
  if (!parentRect) {
    engine::Debug::LogWarning(
        Format("GetLayoutMode: the content {0}has no parent rectangle to place it in.",
               KEGUITools::GetHierarchy(content->GetSceneObject())));
    return std::nullopt;
  }
  // Filled in only after every check has passed, so a caller holding a Placement can use content
  // without a null test.
  Placement placement;
  placement.content = content;
  placement.anchor = parent->InverseTransformPoint(anchor->GetTransform()->Position());
  const engine::Vector2 size = content->GetRectSize();
  placement.width = size.x;
  placement.height = size.y;
  placement.area = parentRect->GetRect();
  return placement;
}

// A float truncated toward zero into the 32-bit range (NaN gives 0).
int TruncateToInt(float value) {
  // NaN fails both range comparisons below and would reach the cast, so it needs a test of its
  // own.
  if (std::isnan(value)) return 0;
  constexpr float kLow = static_cast<float>(std::numeric_limits<int32_t>::min());
  constexpr float kHigh = 2147483648.0f;  // 2^31, the first float above the range
  // Casting a float outside the int range is undefined behaviour, hence the clamping first: 3e9
  // gives 2147483647, while -3.7 passes both tests and becomes -3.
  if (value <= kLow) return std::numeric_limits<int32_t>::min();
  if (value >= kHigh) return std::numeric_limits<int32_t>::max();
  return static_cast<int>(value);
}

// The object's transform for the sibling calls; null after the scripts' log line.
engine::Transform* SiblingTarget(engine::Object* object, const char* member) {
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) KEGUITools::LuaLog(Format("{0} failed. not found Transform.", member));
  return trans;
}

// The object's rectangle for the position calls; null after the scripts' log line.
RectTransform* PositionTarget(engine::Object* object, const char* member) {
  auto* rect = KEGUIToolsObjects::GetComponentByObj<RectTransform>(object);
  if (!rect) KEGUITools::LuaLog(Format("{0} failed. not found RectTransform.", member));
  return rect;
}

// A table value in a complaint: an engine object by its name, anything else as text.
std::string DescribeValue(const lua::Value& value) {
  if (value.GetKind() == lua::Value::Kind::Object) return value.AsObject()->GetName();
  if (value.IsNil()) return "nil";
  return script_values::TextOf(value);
}

}  // namespace

void KEGUIToolsLayout::SetAnchoredPosition(engine::Object* object, float x, float y) {
  if (auto* rect = PositionTarget(object, "SetAnchoredPosition"))
    rect->SetAnchoredPosition(engine::Vector2(x, y));
}

void KEGUIToolsLayout::SetPivotPosition(engine::Object* object, float x, float y) {
  if (auto* rect = PositionTarget(object, "SetPivotPosition"))
    rect->SetPivot(engine::Vector2(x, y));
}

void KEGUIToolsLayout::SetSizeDelta(engine::Object* object, int x, int y) {
  // A graphic is used directly. A scene object, transform or rectangle leads to the graphic on the
  // same object, and any other component ends in a silent return. Without a graphic the size is
  // left alone, even if the object has a rectangle.
  if (!toolkit_detail::IsAlive(object)) return;
  auto* graphic = dynamic_cast<engine::ui::Graphic*>(object);
  if (!graphic) {
    // Only these exact kinds stand for their object here.
    const engine::SceneObject* owner = nullptr;
    if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) {
      owner = sceneObject;
    } else if (dynamic_cast<engine::Transform*>(object) || dynamic_cast<RectTransform*>(object)) {
      owner = static_cast<engine::Component*>(object)->GetSceneObject();
    }
    graphic = owner ? owner->GetComponent<engine::ui::Graphic>() : nullptr;
  }
  if (!graphic) return;
  RectTransform* rect = graphic->GetRectTransform();
  if (!rect) return;
  rect->SetSizeDelta(engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
  // Comes after the new size is set, so the graphic is rebuilt with it.
  graphic->SetAllDirty();
}

void KEGUIToolsLayout::SetRectTransformSize(RectTransform& rect, int width, int height) {
  // -1 means "leave this side alone": (200, -1) changes only the width. Zero and other negative
  // numbers are passed on as sizes.
  if (width != -1) CorvaneExtensions::SetWidth(&rect, static_cast<float>(width));
  if (height != -1) CorvaneExtensions::SetHeight(&rect, static_cast<float>(height));
}

int KEGUIToolsLayout::GetRectTransformHeight(const RectTransform& rect) {
  return TruncateToInt(rect.GetRectSize().y);
}

void KEGUIToolsLayout::SetLayoutWidth(engine::Object* object, int width) {
  auto* element = KEGUIToolsObjects::GetComponentByObj<engine::ui::LayoutElement>(object);
  if (!element) {
    KEGUITools::LuaWarning("LayoutWidth failed, param 1# is null");
    return;
  }
  element->SetPreferredWidth(static_cast<float>(width));
}

// Picks the position by the same test as SetRectPos, so a value read here can be written back to
// the same object and mean the same thing: anchored with a rectangle, local without one.
engine::Vector3 KEGUIToolsLayout::GetRectPos(engine::Transform& trans) {
  if (const RectTransform* rect = RectOf(trans)) return rect->GetAnchoredPosition3D();
  return trans.LocalPosition();
}

void KEGUIToolsLayout::SetRectPos(engine::Transform& trans, const engine::Vector3& position) {
  if (RectTransform* rect = RectOf(trans)) {
    rect->SetAnchoredPosition3D(position);
  } else {
    trans.SetLocalPosition(position);
  }
  // Runs after either branch, so the movers have their start flag reset once the new position is
  // in place.
  for (Anim_NMove* move : trans.GetSceneObject()->GetComponentsInChildren<Anim_NMove>(false)) {
    move->ResetStartPosFlag();
  }
}

void KEGUIToolsLayout::SetPositionZ(engine::Object* object, float z) {
  engine::Transform* trans = nullptr;
  // Accepts a transform, a rectangle or a scene object; for other components trans stays null and
  // the call does nothing.
  if (auto* plain = dynamic_cast<engine::Transform*>(object)) {
    trans = plain;
  } else if (auto* rect = dynamic_cast<RectTransform*>(object)) {
    trans = rect->GetTransform();
  } else if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) {
    trans = sceneObject->GetTransform();
  }
  if (!trans || !toolkit_detail::IsAlive(trans)) return;
  const engine::Vector3& local = trans->LocalPosition();
  // The new vector is complete before the call, so x and y are still the old ones even if local
  // refers to the transform's own storage.
  trans->SetLocalPosition(engine::Vector3(local.x, local.y, z));
}

void KEGUIToolsLayout::SetParent(engine::SceneObject& object, engine::Transform& parent,
                                 bool reset) {
  engine::Transform* trans = object.GetTransform();
  // Reparenting has to come before the reset, because local scale, rotation and position are
  // relative to the parent; zeroing them first would place the object against the old one.
  trans->SetParent(&parent, true);
  if (!reset) return;
  trans->SetLocalScale(engine::Vector3::One());
  trans->SetLocalRotation(engine::Quaternion::Identity());
  // With a rectangle it is the anchored position that goes to zero, which puts the pivot at its
  // anchor point; a plain transform goes to the parent's origin instead.
  if (RectTransform* rect = RectOf(*trans)) {
    rect->SetAnchoredPosition3D(engine::Vector3::Zero());
  } else {
    trans->SetLocalPosition(engine::Vector3::Zero());
  }
}

engine::Vector2 KEGUIToolsLayout::ChangeTransScaleWithSize(RectTransform* rect,
                                                           const engine::Vector2& size) {
  // A missing or destroyed rectangle gives a neutral scale. Otherwise the result is the factor per
  // axis that brings the rectangle to the wanted size: 200 by 100 with a wanted 100 by 100 gives
  // (0.5, 1).
  if (!toolkit_detail::IsAlive(rect)) return engine::Vector2(1.0f, 1.0f);
  const engine::Vector2 own = rect->GetRectSize();
  return engine::Vector2(size.x / own.x, size.y / own.y);
}

void KEGUIToolsLayout::SetAsFirstSibling(engine::Object* object) {
  if (engine::Transform* trans = SiblingTarget(object, "SetAsFirstSibling")) {
    trans->SetAsFirstSibling();
  }
}

void KEGUIToolsLayout::SetAsLastSibling(engine::Object* object) {
  if (engine::Transform* trans = SiblingTarget(object, "SetAsLastSibling")) {
    trans->SetAsLastSibling();
  }
}

void KEGUIToolsLayout::SetSiblingIndex(engine::Object* object, int index) {
  if (engine::Transform* trans = SiblingTarget(object, "SetSiblingIndex")) {
    trans->SetSiblingIndex(index);
  }
}

void KEGUIToolsLayout::SetSiblingAfter(engine::Object* target, engine::Object* object) {
  const engine::Transform* after = KEGUIToolsObjects::GetObjTransform(target);
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!after || !trans) {
    KEGUITools::LuaLog("SetSiblingIndex failed. not found Transform.");
    return;
  }
  trans->SetSiblingIndex(after->GetSiblingIndex() + 1);
}

void KEGUIToolsLayout::RefreshSibling(engine::Object* root) {
  const engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(root);
  if (!trans) {
    KEGUITools::LuaWarning("SetSiblingIndex failed. not found Transform.");
    return;
  }
  // The children to move are gathered first, because SetAsLastSibling changes the order that
  // GetChild(i) is walking through.
  std::vector<engine::Transform*> followers;
  for (int i = 0; i < trans->ChildCount(); ++i) {
    engine::Transform* child = trans->GetChild(i);
    const engine::SceneObject* object = child->GetSceneObject();
    const auto* follow = object->GetComponent<UIFollowObject>();
    // Hidden or inactive followers are not collected, so they keep their place among the other
    // children.
    if (follow && follow->IsVisibled() && object->ActiveSelf()) followers.push_back(child);
  }
  if (followers.size() > 1) {
    // Higher y comes first, and at equal y the smaller x. Positions (5, 20), (1, 20) and (0, 50)
    // end up as (0, 50), (1, 20), (5, 20). The stable sort keeps the existing child order for
    // equal positions, so repeated refreshes do not swap them.
    std::stable_sort(followers.begin(), followers.end(),
                     [](const engine::Transform* a, const engine::Transform* b) {
                       const engine::Vector3& pa = a->LocalPosition();
                       const engine::Vector3& pb = b->LocalPosition();
                       if (pa.y != pb.y) return pa.y > pb.y;
                       return pa.x < pb.x;
                     });
  }
  // Sending each one to the end in turn leaves the followers in sorted order behind all other
  // children. As later siblings of a canvas draw on top, the lowest follower covers the ones above
  // it.
  for (engine::Transform* follower : followers) follower->SetAsLastSibling();
}

void KEGUIToolsLayout::ResetSiblingByList(const lua::LuaTable& param) {
  if (param.IsEmpty()) {
    engine::Debug::LogWarning("ResetSiblingByList: no table of transforms given.");
    return;
  }
  // Entries without a transform are skipped before indices are handed out, so they leave no gap:
  // with three entries and the second one missing, the others get 0 and 1.
  std::vector<engine::Transform*> transforms;
  param.ForEach([&transforms](const lua::Value& key, const lua::Value& value) {
    engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(value.AsObject().Get());
    if (!trans) {
      KEGUITools::LuaWarning(
          Format("ResetSiblingByList failed. not found Transform. index:{0} {1}\n",
                 DescribeValue(key), DescribeValue(value)));
      return;
    }
    transforms.push_back(trans);
  });
  // Indices are assigned upwards, so for distinct children of one parent each move leaves the ones
  // already placed where they are.
  for (size_t i = 0; i < transforms.size(); ++i) {
    transforms[i]->SetSiblingIndex(static_cast<int>(i));
  }
}

void KEGUIToolsLayout::ForceRebuildLayoutImmediate(RectTransform& rect) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(&rect);
}

void KEGUIToolsLayout::RefreshLayout(RectTransform* rect) {
  // Unlike ForceRebuildLayoutImmediate above, this takes a pointer and does nothing for a null or
  // destroyed rectangle.
  if (toolkit_detail::IsAlive(rect)) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void KEGUIToolsLayout::RefreshTransform(engine::SceneObject& object) {
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) {
    engine::Debug::LogWarning(Format("RefreshTransform: {0}has no rectangle to lay out.",
                                     KEGUITools::GetHierarchy(&object)));
    return;
  }
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

float KEGUIToolsLayout::HandleSelfFittingAlongAxis(int axis, engine::SceneObject& object) {
  // Axis 0 is the width and 1 the height, as GetContentSizeFitterPreferredSize uses them. The
  // check keeps other numbers from being cast to an Axis.
  if (axis != 0 && axis != 1) {
    engine::Debug::LogWarning(
        Format("HandleSelfFittingAlongAxis: axis {0} is neither 0 nor 1.", axis));
    return 0.0f;
  }
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const auto* fitter = object.GetComponent<engine::ui::ContentSizeFitter>();
  if (!rect || !fitter) {
    engine::Debug::LogWarning(
        Format("HandleSelfFittingAlongAxis: {0}has no rectangle with a content size fitter.",
               KEGUITools::GetHierarchy(&object)));
    return 0.0f;
  }
  const Axis along = static_cast<Axis>(axis);
  // Only MinSize selects the minimum; any other fit mode, an unconstrained one included, reports
  // the preferred size. The size is measured and returned, not applied to the rectangle.
  if (fitter->GetFitAlong(along) == engine::ui::ContentSizeFitter::FitMode::MinSize) {
    return engine::ui::LayoutUtility::GetMinSize(*rect, along);
  }
  return engine::ui::LayoutUtility::GetPreferredSize(*rect, along);
}

engine::Vector2 KEGUIToolsLayout::GetContentSizeFitterPreferredSize(engine::SceneObject& object) {
  // The layout is rebuilt first so that both axes are measured on current content. An object
  // without a rectangle gets a warning here and one per axis, and the result is (0, 0).
  RefreshTransform(object);
  return engine::Vector2(HandleSelfFittingAlongAxis(0, object),
                         HandleSelfFittingAlongAxis(1, object));
}

engine::Vector2 KEGUIToolsLayout::GetParentCanvasScalerReferenceResolution(engine::Object* trans) {
  const engine::Transform* start = KEGUIToolsObjects::GetObjTransform(trans);
  const auto* scaler =
      start ? start->GetSceneObject()->GetComponentInParent<engine::ui::CanvasScaler>() : nullptr;
  // An object without a transform and one with no scaler above it are treated alike: the screen
  // size stands in for the reference resolution.
  if (!scaler) {
    return engine::Vector2(static_cast<float>(engine::Screen::Width()),
                           static_cast<float>(engine::Screen::Height()));
  }
  return scaler->GetReferenceResolution();
}

float KEGUIToolsLayout::GetAspectRatio() {
  // Both sides are converted before dividing, since integer division would turn 1920 / 1080 into 1
  // instead of about 1.78.
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

engine::Bounds KEGUIToolsLayout::CalculateRelativeRectTransformBounds(engine::Transform& root,
                                                                      engine::Transform& child) {
  const std::vector<RectTransform*> rects =
      child.GetSceneObject()->GetComponentsInChildren<RectTransform>(true);
  if (rects.empty()) return engine::Bounds();
  // Taken once, as the root does not move while the corners are collected.
  const engine::Matrix4x4 toRoot = root.WorldToLocalMatrix();
  bool first = true;
  engine::Bounds bounds;
  for (const RectTransform* rect : rects) {
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
      const engine::Vector3 point = toRoot.MultiplyPoint3x4(corner);
      // The first corner starts a box of zero size. Growing a default box instead would pull its
      // own centre into the result: corners from x = 100 to 200 must give a centre of 150,
      // whatever the default is.
      if (first) {
        bounds = engine::Bounds(point, engine::Vector3::Zero());
        first = false;
      } else {
        bounds.Encapsulate(point);
      }
    }
  }
  return bounds;
}

void KEGUIToolsLayout::SetFitPivot(engine::Object* object) {
  UIImageFitBySprite* fitter = KEGUIToolsObjects::GetComponentByObj<UIImageFitBySprite>(object);
  if (!fitter) {
    KEGUITools::LuaLog("[ERROR]SetFitPivot, param 1# not UIImageFitBySprite.");
    return;
  }
  // In this mode, an object with a SpriteSleeperImage has its offset applied from the request's
  // end callback; in all other cases it is applied at once.
  if (AppDefine::AtlasMode == 1) {
    if (auto* sleeper = fitter->GetSceneObject()->GetComponent<SpriteSleeperImage>()) {
      // The fitter may be gone by the time the lazily bound sprite arrives.
      sleeper->SetOnRequestEndCall([kept = engine::Ref<UIImageFitBySprite>(fitter)] {
        if (kept) kept->OffsetBySpritePivot();
      });
      // Leaving here keeps the offset from also being applied now, before the sprite it is
      // computed from has arrived.
      return;
    }
  }
  fitter->OffsetBySpritePivot();
}

void KEGUIToolsLayout::SetPopSize(engine::Object* popup, engine::Object* title,
                                  engine::Object* content) {
  RectTransform* popRect = KEGUIToolsObjects::GetComponentByObj<RectTransform>(popup);
  // The layout group is looked up from popRect, so padding and spacing come from the popup itself.
  // All four lookups are checked together before any size is touched.
  const auto* group =
      KEGUIToolsObjects::GetComponentByObj<engine::ui::VerticalLayoutGroup>(popRect);
  const RectTransform* titleRect = KEGUIToolsObjects::GetComponentByObj<RectTransform>(title);
  const RectTransform* contentRect = KEGUIToolsObjects::GetComponentByObj<RectTransform>(content);
  if (!popRect || !group || !titleRect || !contentRect) {
    KEGUITools::LuaLog("[ERROR]Set SetText failed, param 1# not Text.");
    return;
  }
  // Both sizes are copied before the popup is resized, so a layout reaction to the new width
  // cannot alter the height computed below.
  const engine::Vector2 titleSize = titleRect->GetRectSize();
  const engine::Vector2 contentSize = contentRect->GetRectSize();
  const engine::ui::RectOffset& padding = group->GetPadding();
  const float width = std::max(titleSize.x, contentSize.x) + static_cast<float>(padding.left) +
                      static_cast<float>(padding.right);
  popRect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
  // Spacing counts twice. With a 200 by 30 title, 300 by 100 content, padding of 10 on each side
  // and spacing of 5, the popup becomes 320 wide and 30 + 100 + 20 + 10 = 160 high.
  const float height = titleSize.y + contentSize.y + static_cast<float>(padding.top) +
                       static_cast<float>(padding.bottom) + 2.0f * group->GetSpacing();
  popRect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

int KEGUIToolsLayout::GetLayoutMode(engine::Object* ob, int width) {
  const RectTransform* rect = KEGUIToolsObjects::GetComponentByObj<RectTransform>(ob);
  if (!rect) {
    KEGUITools::LuaWarning(kLayoutModeComplaint);
    return 0;
  }
  // The world x is compared directly with screen pixels. For a width of 300 on a 1920 screen, x up
  // to 150 gives 1, x from 1770 gives 2, and anything between gives 0. The left test comes first
  // and wins if both hold. A missing rectangle also returns 0.
  const int half = width / 2;
  const float x = rect->GetTransform()->Position().x;
  if (x <= static_cast<float>(half)) return 1;
  if (x >= static_cast<float>(engine::Screen::Width() - half)) return 2;
  return 0;
}

int KEGUIToolsLayout::GetLayoutUIPoint(engine::Object* ob, engine::Object* showContent) {
  const std::optional<Placement> placement = ResolvePlacement(ob, showContent);
  if (!placement) return 0;
  const float xMax = placement->area.XMax();
  // The limit is two thirds of xMax. With xMax 600 it is 400, so an anchor at 350 with content 120
  // wide reaches 410 and gets mode 2.
  if (placement->anchor.x + placement->width * 0.5f > xMax - xMax / 3.0f) {
    // A pivot of 1.35 lies 0.35 widths beyond the right edge, so the content hangs to the left of
    // its pivot with a gap; -0.35 below mirrors this to the right.
    placement->content->SetPivot(engine::Vector2(1.35f, 0.5f));
    return 2;
  }
  placement->content->SetPivot(engine::Vector2(-0.35f, 0.5f));
  return 1;
}

int KEGUIToolsLayout::GetLayoutModeWithY(engine::Object* ob, engine::Object* showContent,
                                         float pivotX) {
  const std::optional<Placement> placement = ResolvePlacement(ob, showContent);
  if (!placement) return 0;
  // Zero or a negative pivotX selects the default. p is the share of the width that lies on the
  // side the content is pushed towards.
  const float p = pivotX > 0.0f ? pivotX : 0.955f;
  const float x = placement->anchor.x;
  const float y = placement->anchor.y;
  const float w = placement->width;
  const float h = placement->height;
  const engine::Rect& area = placement->area;
  // The half edges are where the content ends with a centred pivot, the shifted ones where its far
  // side ends once it is pushed.
  const float leftHalf = x - w / 2.0f;
  const float rightHalf = x + w / 2.0f;
  const float leftShifted = x - p * w;
  const float rightShifted = x + p * w;
  const float top = y + h;
  const float bottom = y - h;

  // Centred, pushed right, pushed left: the first that fits; 0 for none.
  const auto across = [&](int centred, int pushedRight, int pushedLeft, float& pivot) {
    if (leftHalf >= area.XMin() && rightHalf <= area.XMax()) {
      pivot = 0.5f;
      return centred;
    }
    // Take an area from -500 to 500, an anchor at -450, width 200 and p 0.955. Centred, the left
    // edge would be -550, but pushed right the far edge is -259, so the pivot becomes 0.045 and
    // the content spans -459 to -259.
    if (leftHalf < area.XMin() && rightShifted <= area.XMax()) {
      pivot = 1.0f - p;
      return pushedRight;
    }
    if (rightHalf > area.XMax() && leftShifted >= area.XMin()) {
      pivot = p;
      return pushedLeft;
    }
    pivot = 0.5f;
    return 0;
  };

  engine::Vector2 pivot(0.5f, 0.5f);
  int mode = 0;
  // Below the anchor is tried first (pivot y 1, modes 1 to 3), then above it (pivot y 0, modes 4
  // to 6). The side is settled by height alone: if the content fits below but not across, the
  // result is 0 and above is not tried.
  if (bottom >= area.YMin()) {
    pivot.y = 1.0f;
    mode = across(2, 1, 3, pivot.x);
  } else if (top <= area.YMax()) {
    pivot.y = 0.0f;
    mode = across(5, 4, 6, pivot.x);
  }
  // The pivot is written even for mode 0, so content that fits nowhere does not keep the pivot of
  // an earlier call.
  placement->content->SetPivot(pivot);
  return mode;
}

int KEGUIToolsLayout::GetLayoutModeWithX(engine::Object* ob, engine::Object* showContent,
                                         float pivotY) {
  const std::optional<Placement> placement = ResolvePlacement(ob, showContent);
  if (!placement) return 0;
  // As with pivotX, zero or less selects the default; q is the share of the height on the side
  // pushed towards.
  const float q = pivotY > 0.0f ? pivotY : 0.995f;
  const float x = placement->anchor.x;
  const float y = placement->anchor.y;
  const float w = placement->width;
  const float h = placement->height;
  const engine::Rect& area = placement->area;
  const float leftEdge = x - w;
  const float rightEdge = x + w;
  const float lowerHalf = y - h / 2.0f;
  const float upperHalf = y + h / 2.0f;
  const float topShifted = y + q * h;
  const float bottomShifted = y - q * h;

  // Centred, pushed down, pushed up: the first that fits; 0 for none. The pushed-up test
  // differs between the sides: strictly below the top on the left, at most at it on the right.
  const auto upDown = [&](int centred, int pushedDown, int pushedUp, bool topMayTouch,
                          float& pivot) {
    if (lowerHalf >= area.YMin() && upperHalf <= area.YMax()) {
      pivot = 0.5f;
      return centred;
    }
    // For an area from -300 to 300, y 280, height 200 and q 0.995, the top would reach 479 while
    // the bottom stays at 81. The pivot becomes 0.995 and the content spans 81 to 281.
    if (topShifted > area.YMax() && bottomShifted >= area.YMin()) {
      pivot = q;
      return pushedDown;
    }
    const bool belowTop = topMayTouch ? topShifted <= area.YMax() : topShifted < area.YMax();
    if (bottomShifted < area.YMin() && belowTop) {
      pivot = 1.0f - q;
      return pushedUp;
    }
    pivot = 0.5f;
    return 0;
  };

  engine::Vector2 pivot(0.5f, 0.5f);
  int mode = 0;
  // The sideways twin of GetLayoutModeWithY: left of the anchor first (pivot x 1, modes 7 to 9),
  // then right of it (pivot x 0, modes 10 to 12). If neither side has room, the pivot is centred
  // and the mode is 0.
  if (leftEdge >= area.XMin()) {
    pivot.x = 1.0f;
    mode = upDown(8, 9, 7, false, pivot.y);
  } else if (rightEdge <= area.XMax()) {
    pivot.x = 0.0f;
    mode = upDown(11, 12, 10, true, pivot.y);
  }
  placement->content->SetPivot(pivot);
  return mode;
}

namespace toolkit_detail {

void CopyVec2(std::vector<engine::Vector2>& array, int index, const engine::Vector3& vector) {
  // The index counts from zero, so 3 is already outside an array of three. The negative test must
  // precede the cast, which would turn -1 into a huge unsigned number. A bad index throws before
  // the array is changed.
  if (index < 0 || static_cast<size_t>(index) >= array.size()) {
    throw std::invalid_argument("bad argument #2 to 'CopyVec2' (index " + std::to_string(index) +
                                " outside an array of " + std::to_string(array.size()) + ")");
  }
  // Only x and y are kept; z is dropped.
  array[static_cast<size_t>(index)] = engine::Vector2(vector.x, vector.y);
}

}  // namespace toolkit_detail

}  // namespace orvessa
