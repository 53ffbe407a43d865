/*
 * Computes where a popup panel goes relative to a follower and moves it there. `Refresh` does the
 * work in a fixed order: update the follower, measure the popup, bring the follower's position
 * into the panel's coordinates, choose a side, clamp, then set the arrow from the clamped result.
 * `OnEnable` only requests a refresh, which `OnTick` carries out. The panel is at unit scale while
 * it is placed and gets its own scale back at the end.
 */
#include "ui/components/UIPopupLayout.h"

#include <memory>
#include <optional>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/components/UIPopupLayoutRoot.h"

namespace orvessa {

namespace popup_detail {

engine::ui::RectTransform* RectOf(const engine::Component& component) {
  return component.GetSceneObject()->GetComponent<engine::ui::RectTransform>();
}

engine::ui::RectTransform* ParentRectOf(const engine::ui::RectTransform& rect) {
  engine::Transform* parent = rect.GetTransform()->GetParent();
  // Null both for a rect without a parent and for a parent that has no RectTransform.
  return parent ? parent->GetSceneObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace popup_detail

const engine::TypeInfo& UIPopupLayout::StaticType() {
  using L = UIPopupLayout;
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIPopupLayout", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIPopupLayout>(); });
    info.AddField(engine::MakeField("_followNode", &L::_followNode))
        .AddField(engine::MakeField("_attachUI", &L::_attachUI))
        .AddField(engine::MakeField("_offsetX", &L::_offsetX))
        .AddField(engine::MakeField("_offsetY", &L::_offsetY))
        .AddField(engine::MakeField("_arrows", &L::_arrows))
        .AddField(engine::MakeField("_arrowRoot", &L::_arrowRoot))
        .AddField(engine::MakeField("_updateEveyFrame", &L::_updateEveyFrame))
        .AddField(engine::MakeField("_useChildFollowNode", &L::_useChildFollowNode))
        .AddField(engine::MakeField("RectX", &L::RectX))
        .AddField(engine::MakeField("RectY", &L::RectY))
        .AddField(engine::MakeField("RectWitch", &L::RectWitch))
        .AddField(engine::MakeField("RectHeight", &L::RectHeight));
    return info;
  }();
  return type;
}

void UIPopupLayout::OnEnable() {
  // Deferred to the next tick instead of placing the popup during enabling.
  _update = true;
}

void UIPopupLayout::OnTick() {
  if (!_update && !_updateEveyFrame) return;
  Refresh();
  // One request is used up by one tick, even if `Refresh` returned early for lack of a node, panel
  // or canvas.
  _update = false;
}

engine::Vector2 UIPopupLayout::PopupSize() const {
  // Needs a live panel; `Refresh` checks for one before it calls this.
  engine::ui::RectTransform* panel = _attachUI.Get();
  // With a layout root on the panel, the first active group whose first child has a rect gives the
  // size. Without a root, or when no group qualifies, the panel's own rect does.
  if (const auto* root = panel->GetSceneObject()->GetComponent<UIPopupLayoutRoot>()) {
    for (const auto& group : root->groups) {
      const engine::ui::RectTransform* rect = group.Get();
      // A group without children has no content to measure: it does not qualify.
      if (!rect || !rect->GetSceneObject()->ActiveSelf() ||
          rect->GetTransform()->ChildCount() == 0) {
        continue;
      }
      const engine::ui::RectTransform* content = rect->GetTransform()
                                                     ->GetChild(0)
                                                     ->GetSceneObject()
                                                     ->GetComponent<engine::ui::RectTransform>();
      if (content) return content->GetRect().Size();
    }
  }
  return panel->GetRect().Size();
}

void UIPopupLayout::Refresh() {
  UIFollowObject* node = _followNode.Get();
  engine::ui::RectTransform* panel = _attachUI.Get();
  if (!node || !panel) return;

  node->useOutRangePos = false;
  // The follower is pulsed before its position is read below, so that the popup is placed from
  // this refresh's position.
  if (node->target) {
    node->pulse = true;
    node->PulseUpdate();
  }

  const engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvasOf(*this);
  engine::ui::RectTransform* nodeRect = popup_detail::RectOf(*node);
  if (!canvas || !nodeRect) return;
  const engine::Vector2 s = PopupSize();

  engine::Vector2 p = nodeRect->GetAnchoredPosition();
  // An anchored position only has meaning under its own parent. For a follower elsewhere, its
  // world position is projected to the screen and from there into the panel parent's local space;
  // if that fails, the popup stays where it was.
  if (_useChildFollowNode) {
    const engine::ui::RectTransform* parent = popup_detail::ParentRectOf(*panel);
    if (!parent) return;
    engine::Camera* camera = canvas->GetWorldCamera();
    const engine::Vector2 screen =
        engine::ui::RectTransform::WorldToScreenPoint(camera, node->GetTransform()->Position());
    const std::optional<engine::Vector2> local = parent->ScreenPointToLocalPoint(screen, camera);
    if (!local) return;
    p = *local;
  }

  engine::Transform* panelTransform = panel->GetTransform();
  const engine::Vector3 scale = panelTransform->LocalScale();
  // An opening animation, for example, may have the panel scaled right now. Layout is rebuilt at
  // scale 1 and the scale restored at the end. All early returns lie above this point; one added
  // below would have to restore the scale first.
  const bool scaled = scale != engine::Vector3::One();
  if (scaled) {
    panelTransform->SetLocalScale(engine::Vector3::One());
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  }
  if (engine::ui::RectTransform* arrowRoot = _arrowRoot.Get()) {
    arrowRoot->SetSizeDelta(s);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(arrowRoot);
  }

  const float factor = canvas->GetScaleFactor();
  // Pixels divided by the canvas scale factor give canvas units: 1920 at a factor of 1.5 is 1280.
  // The result is stored, so a later refresh computes it again only if the field is set back to 0.
  if (RectWitch == 0.0F) RectWitch = static_cast<float>(engine::Screen::Width()) / factor;
  if (RectHeight == 0.0F) RectHeight = static_cast<float>(engine::Screen::Height()) / factor;
  // These limit the popup's centre, not its edges, hence the half size taken off each side. With
  // RectX 0, RectWitch 1000 and a popup 200 wide, the centre may lie between -400 and 400.
  const float left = RectX - (RectWitch / 2.0F) + (s.x / 2.0F);
  const float right = RectX + (RectWitch / 2.0F) - (s.x / 2.0F);
  const float bottom = RectY - (RectHeight / 2.0F) + (s.y / 2.0F);
  const float top = RectY + (RectHeight / 2.0F) - (s.y / 2.0F);

  // The vertical tests come first, so a follower near a corner gets the top or bottom mode. They
  // use the popup's own limits: in a rect 600 high centred on 0, a popup 100 high gives top 250,
  // and a follower at y 260 means ToTop. A follower exactly at RectX keeps ToLeft.
  LayoutMode mode = LayoutMode::ToLeft;
  if (p.y >= top) {
    mode = LayoutMode::ToTop;
  } else if (p.y <= bottom) {
    mode = LayoutMode::ToBottom;
  } else if (p.x > RectX) {
    mode = LayoutMode::ToRight;
  }

  const auto gapX = static_cast<float>(_offsetX);
  const auto gapY = static_cast<float>(_offsetY);
  engine::Vector2 centre = p;
  // Half the size plus the gap moves the centre away from the follower on one axis only. In
  // ToRight with p.x 300, width 200 and gap 100, the centre is at 100, so the popup's right edge
  // at 200 ends 100 short of the follower.
  switch (mode) {
    case LayoutMode::ToLeft:
      centre.x = p.x + (s.x / 2.0F) + gapX;
      break;
    case LayoutMode::ToRight:
      centre.x = p.x - (s.x / 2.0F) - gapX;
      break;
    case LayoutMode::ToTop:
      centre.y = p.y - (s.y / 2.0F) - gapY;
      break;
    case LayoutMode::ToBottom:
      centre.y = p.y + (s.y / 2.0F) + gapY;
      break;
  }
  // The minimum first, then the maximum, so that a rect narrower than the popup ends at its
  // maximum.
  centre.x = centre.x < left ? left : centre.x;
  centre.x = centre.x > right ? right : centre.x;
  centre.y = centre.y < bottom ? bottom : centre.y;
  centre.y = centre.y > top ? top : centre.y;
  panel->SetAnchoredPosition(centre);

  // With fewer than four entries no arrow is touched; entries after the fourth are ignored.
  if (_arrows.size() >= 4) {
    for (int i = 0; i < 4; ++i) {
      engine::ui::RectTransform* arrow = _arrows[static_cast<size_t>(i)].Get();
      if (!arrow) continue;
      const bool active = i == static_cast<int>(mode);
      arrow->GetSceneObject()->SetActive(active);
      if (!active) continue;
      // The arrow slides along its edge by the distance between follower and clamped centre, and
      // its other coordinate stays as laid out. If p.x is -450 and the centre was clamped to -400,
      // the arrow sits at x -50 and still points at the follower.
      engine::Vector2 at = arrow->GetAnchoredPosition();
      if (mode == LayoutMode::ToTop || mode == LayoutMode::ToBottom) {
        at.x = p.x - centre.x;
      } else {
        at.y = p.y - centre.y;
      }
      arrow->SetAnchoredPosition(at);
    }
  }

  if (scaled) {
    panelTransform->SetLocalScale(scale);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  }
}

}  // namespace orvessa
