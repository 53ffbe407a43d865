/*
 * Runs a carousel of three pages with three buttons on an imagined circle, of which only the x
 * coordinate is used. The y angle of the target object is the shared state: draw order and button
 * zoom are computed from it, while FootRotationList places the buttons and PageOrderList holds the
 * pages from left to right. OnWake fills the lists, and the later entry points do nothing while
 * these are empty. A drag turns angles and pages step by step, and its end snaps to one of three
 * rest positions; JumpToPage goes to a neighbouring one directly.
 */
#include "ui/components/HeroMasteryLoopPage.h"

#include <cmath>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/BtnScale.h"
#include "ui/components/TransformTweens.h"

namespace orvessa {

namespace mastery_loop {

constexpr int kCount = 3;
constexpr float kTweenSeconds = 0.4f;
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
// Rest positions: the object's angle and the angles of buttons 0, 1, 2, by page in front.
constexpr float kRestObject[kCount] = {240.0f, 0.0f, 120.0f};
// The button at 90 degrees is in front. For page 0 that is button 0, with button 2 at 210 on the
// left and button 1 at 330 on the right.
constexpr float kRestButtons[kCount][kCount] = {
    {90.0f, 330.0f, 210.0f}, {210.0f, 90.0f, 330.0f}, {330.0f, 210.0f, 90.0f}};
// Sibling positions of buttons 0, 1, 2 for the six sixty-degree sectors of the object's angle.
constexpr int kDrawOrder[6][kCount] = {{0, 2, 1}, {0, 1, 2}, {1, 0, 2},
                                       {2, 0, 1}, {2, 1, 0}, {1, 2, 0}};

engine::Vector2 SizeOf(engine::SceneObject* object) {
  auto* rect = object->GetComponent<engine::ui::RectTransform>();
  return rect ? rect->GetRectSize() : engine::Vector2{};
}

// Whether two angles name the same direction, within `tolerance` degrees.
bool SameAngle(float a, float b, float tolerance) {
  // Also handles the wrap at a full turn: 359.99997 against 0 leaves 0.00003 to 360, which is
  // within a tolerance of 0.0001.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d < tolerance || 360.0f - d < tolerance;
}

engine::Transform* FirstChild(engine::SceneObject* object) {
  engine::Transform* own = object->GetTransform();
  return own->ChildCount() > 0 ? own->GetChild(0) : nullptr;
}

}  // namespace mastery_loop

const engine::TypeInfo& HeroMasteryLoopPage::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("HeroMasteryLoopPage", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<HeroMasteryLoopPage>(); });
    info.AddField(engine::MakeField("_targetLookAtObj", &HeroMasteryLoopPage::_targetLookAtObj))
        .AddField(engine::MakeField("_pageContent", &HeroMasteryLoopPage::_pageContent))
        .AddField(engine::MakeField("_footContent", &HeroMasteryLoopPage::_footContent))
        .AddField(
            engine::MakeField("m_DecelerationRate", &HeroMasteryLoopPage::m_DecelerationRate));
    return info;
  }();
  return type;
}

engine::SceneObject* HeroMasteryLoopPage::TargetLookAtObj() const {
  return _targetLookAtObj.Get();
}
void HeroMasteryLoopPage::SetTargetLookAtObj(engine::SceneObject* obj) {
  _targetLookAtObj = obj;
}
engine::Transform* HeroMasteryLoopPage::PageContent() const {
  return _pageContent.Get();
}
void HeroMasteryLoopPage::SetPageContent(engine::Transform* content) {
  _pageContent = content;
}
engine::Transform* HeroMasteryLoopPage::FootContent() const {
  return _footContent.Get();
}
void HeroMasteryLoopPage::SetFootContent(engine::Transform* content) {
  _footContent = content;
}

unsigned HeroMasteryLoopPage::HandledPointerEvents() const {
  return engine::ui::kBeginDrag | engine::ui::kDrag | engine::ui::kEndDrag;
}

// Unset references return false without a warning. The counts are checked first, so the loop never
// asks for a child beyond the third, and it stops at the first button that does not fit.
bool HeroMasteryLoopPage::Usable() {
  if (!_targetLookAtObj || !_pageContent || !_footContent) return false;
  bool fits = _pageContent->ChildCount() == mastery_loop::kCount &&
              _footContent->ChildCount() == mastery_loop::kCount;
  for (int i = 0; fits && i < mastery_loop::kCount; ++i) {
    engine::Transform* child =
        mastery_loop::FirstChild(_footContent->GetChild(i)->GetSceneObject());
    fits = child && child->GetSceneObject()->GetComponent<BtnScale>();
  }
  if (!fits && !warned_) {
    warned_ = true;
    engine::Debug::LogWarning(Format(
        "HeroMasteryLoopPage on {0} needs 3 pages and 3 buttons, each button with a first child "
        "carrying a BtnScale; it has {1} pages and {2} buttons and does nothing",
        GetSceneObject()->GetName(), _pageContent->ChildCount(), _footContent->ChildCount()));
  }
  return fits;
}

void HeroMasteryLoopPage::OnWake() {
  // A set-up that does not fit leaves ButtonList empty, and the size checks in the drag handlers
  // and JumpToPage then turn those into no-ops.
  if (!Usable()) return;
  PageList.clear();
  ButtonList.clear();
  for (int i = 0; i < mastery_loop::kCount; ++i) {
    PageList.emplace_back(_pageContent->GetChild(i)->GetSceneObject());
    ButtonList.emplace_back(_footContent->GetChild(i)->GetSceneObject());
  }
  PageSize = mastery_loop::SizeOf(PageList[0].Get());
  ButtonSize = mastery_loop::SizeOf(ButtonList[0].Get());
  // 0.8660254 is the cosine of 30 degrees, so the side buttons rest exactly one button width from
  // the middle: a width of 100 gives a radius of 115.47, and 115.47 * cos(330) is 100.
  footRadiusOfRotation =
      ButtonSize.x * static_cast<float>(ButtonList.size() - 1) * 0.5f / 0.8660254f;
  // The same angles as the rest position of page 1, matching the page order and index set below.
  FootRotationList = {210.0f, 90.0f, 330.0f};
  PageOrderList = {0, 1, 2};
  currentPageIndex = 1;
  for (int i = 0; i < mastery_loop::kCount; ++i) {
    PageList[static_cast<size_t>(i)]->GetTransform()->SetLocalPosition(
        {PageSize.x * static_cast<float>(i - 1), 0.0f, 0.0f});
    PlaceButton(i, false);
  }
  DrawOrder();
  ButtonZoom();
}

float HeroMasteryLoopPage::ObjectAngle() const {
  // The angle read back from the rotation's quaternion is a hair off what was set (239.99998
  // for 240, 359.99997 for 0): a thousandth of a degree is kept so rest angles read exactly.
  const float y =
      std::round(_targetLookAtObj->GetTransform()->LocalEulerAngles().y * 1000.0f) / 1000.0f;
  // Rounding can yield exactly 360, which is folded to 0 because DrawOrder and ButtonZoom accept
  // only angles below 360.
  return y >= 360.0f ? y - 360.0f : y;
}

void HeroMasteryLoopPage::SetObjectAngle(float angle) {
  engine::Transform* object = _targetLookAtObj->GetTransform();
  // Read first so that the x and z angles are kept.
  engine::Vector3 euler = object->LocalEulerAngles();
  euler.y = angle;
  object->SetLocalEulerAngles(euler);
}

// Sets angles only. DrawOrder, FrontButton, ButtonZoom and PagesToRest must follow to bring
// buttons and pages in line with them.
void HeroMasteryLoopPage::SetRest(int page) {
  SetObjectAngle(mastery_loop::kRestObject[page]);
  for (int i = 0; i < mastery_loop::kCount; ++i) {
    FootRotationList[static_cast<size_t>(i)] = mastery_loop::kRestButtons[page][i];
  }
}

void HeroMasteryLoopPage::DrawOrder() {
  if (ButtonList.size() != mastery_loop::kCount) return;
  const float y = ObjectAngle();
  if (y < 0.0f || y >= 360.0f) return;
  // The range check above keeps this between 0 and 5. At 130 degrees the sector is 2, whose row 1,
  // 0, 2 puts button 1 first, button 0 next and button 2 last.
  const auto sector = static_cast<int>(y / 60.0f);
  // Placing the buttons in rising order of their sibling position leaves each where it belongs.
  for (int position = 0; position < mastery_loop::kCount; ++position) {
    for (int i = 0; i < mastery_loop::kCount; ++i) {
      if (mastery_loop::kDrawOrder[sector][i] == position) {
        ButtonList[static_cast<size_t>(i)]->GetTransform()->SetSiblingIndex(position);
      }
    }
  }
}

void HeroMasteryLoopPage::ButtonZoom() {
  if (ButtonList.size() != mastery_loop::kCount) return;
  const float y = ObjectAngle();
  if (y < 0.0f || y >= 360.0f) return;
  // Spreads the 0.3 between the two scales over 120 degrees. At 60 degrees a is 0.15, so the front
  // button and the next one are both at 1.15.
  const float a = std::fmod(y, 120.0f) * 0.0025f;
  // The front button of the sector shrinks from 1.3 while the next one grows towards it.
  const int third = static_cast<int>(y / 120.0f);
  const float zoom[3][mastery_loop::kCount] = {
      {1.0f, 1.3f - a, 1.0f + a}, {1.0f + a, 1.0f, 1.3f - a}, {1.3f - a, 1.0f + a, 1.0f}};
  for (int i = 0; i < mastery_loop::kCount; ++i) {
    if (engine::Transform* child =
            mastery_loop::FirstChild(ButtonList[static_cast<size_t>(i)].Get())) {
      const float s = zoom[third][i];
      child->SetLocalScale({s, s, 1.0f});
    }
  }
}

void HeroMasteryLoopPage::PlaceButton(int i, bool move) {
  const float angle = FootRotationList[static_cast<size_t>(i)] * mastery_loop::kDegToRad;
  const engine::Vector3 place{footRadiusOfRotation * std::cos(angle), 0.0f, 0.0f};
  engine::Transform* button = ButtonList[static_cast<size_t>(i)]->GetTransform();
  if (move) {
    transform_tweens::LocalMove(button, place, mastery_loop::kTweenSeconds);
  } else {
    button->SetLocalPosition(place);
  }
}

// Expects one entry of FootRotationList at 90, as SetRest leaves it, and relies on Usable having
// found a first child with a BtnScale in each button.
void HeroMasteryLoopPage::FrontButton(bool move) {
  for (int i = 0; i < mastery_loop::kCount; ++i) {
    engine::SceneObject* button = ButtonList[static_cast<size_t>(i)].Get();
    engine::Transform* child = mastery_loop::FirstChild(button);
    auto* press = child->GetSceneObject()->GetComponent<BtnScale>();
    const bool front = std::fabs(FootRotationList[static_cast<size_t>(i)] - 90.0f) < 0.0001f;
    const float scale = front ? 1.3f : 1.0f;
    const float pressed = front ? 1.2f : 0.9f;
    // The press scales follow the button's role, so the front button goes between 1.2 and 1.3 and
    // the others between 0.9 and 1.0.
    press->downvtr = {pressed, pressed, 1.0f};
    press->upvtr = {scale, scale, 1.0f};
    if (front) {
      currentPageIndex = i;
      // Puts the front page in the centre with its cyclic neighbours beside it: for i = 0 the
      // order is 2, 0, 1. PagesToRest reads this, so it has to run after FrontButton.
      PageOrderList = {(i + 2) % mastery_loop::kCount, i, (i + 1) % mastery_loop::kCount};
    }
    PlaceButton(i, move);
    if (move) {
      transform_tweens::LocalScale(child, {scale, scale, 1.0f}, mastery_loop::kTweenSeconds);
    } else {
      child->SetLocalScale({scale, scale, 1.0f});
    }
  }
}

void HeroMasteryLoopPage::PagesToRest(bool move) {
  for (size_t k = 0; k < PageOrderList.size(); ++k) {
    engine::Transform* page = PageList[static_cast<size_t>(PageOrderList[k])]->GetTransform();
    // Order slots 0, 1 and 2 become one page width left, the centre and one page width right.
    const engine::Vector3 place{PageSize.x * (static_cast<float>(k) - 1.0f), 0.0f, 0.0f};
    if (move) {
      transform_tweens::LocalMove(page, place, mastery_loop::kTweenSeconds);
    } else {
      page->SetLocalPosition(place);
    }
  }
}

void HeroMasteryLoopPage::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (ButtonList.size() != mastery_loop::kCount || !_targetLookAtObj) return;
  m_ContentStartPosition = data.position;
  m_Dragging = true;
  float s = ObjectAngle();
  if (s < 0.0f) s += 360.0f;
  if (s > 360.0f) s -= 360.0f;
  // Kept for the whole drag; OnEndDrag measures the total turn against it.
  m_StartRotationAngle = s;
}

void HeroMasteryLoopPage::OnDrag(engine::ui::PointerEventData& data) {
  if (!m_Dragging || ButtonList.size() != mastery_loop::kCount || !_targetLookAtObj) return;
  // The distance since the previous event, not since the start, because m_ContentStartPosition is
  // moved on at the end of each step.
  const float dx = data.position.x - m_ContentStartPosition.x;
  // Turns the distance into degrees on the button circle; a step as long as the radius gives 45.
  const float t = std::fabs(std::atan(dx / footRadiusOfRotation)) / mastery_loop::kDegToRad;
  if (dx != 0.0f) {
    // A leftward drag raises every angle; a rightward one lowers them.
    const float sign = dx < 0.0f ? 1.0f : -1.0f;
    float angle = _targetLookAtObj->GetTransform()->EulerAngles().y + sign * t;
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < 0.0f) angle += 360.0f;
    SetObjectAngle(angle);
    // Pages travel one page width per 120 degrees, the turn between two rest positions. A leftward
    // step of 12 degrees moves them left by a tenth of the width.
    const float shift = -sign * PageSize.x / 120.0f * t;
    for (const engine::Ref<engine::SceneObject>& page : PageList) {
      engine::Transform* own = page->GetTransform();
      own->SetLocalPosition(own->LocalPosition() + engine::Vector3{shift, 0.0f, 0.0f});
    }
    for (int i = 0; i < mastery_loop::kCount; ++i) {
      float& foot = FootRotationList[static_cast<size_t>(i)];
      foot += sign * t;
      if (foot > 360.0f) foot -= 360.0f;
      if (foot < 0.0f) foot += 360.0f;
      PlaceButton(i, false);
      if (std::fabs(foot - 90.0f) < 0.0001f) currentPageIndex = i;
    }
  }
  // At most one page wraps round per step, the first found from the left.
  const float width = PageSize.x;
  // With a width of 800 and pages 0, 1, 2 at -810, -10 and 790, page 0 goes to 1590 and the order
  // becomes 1, 2, 0.
  for (size_t k = 0; k < PageOrderList.size(); ++k) {
    const int index = PageOrderList[k];
    engine::Transform* page = PageList[static_cast<size_t>(index)]->GetTransform();
    const float x = page->LocalPosition().x;
    if (x < -width) {
      // Read before the order changes, while the last entry is still the rightmost page.
      const float right =
          PageList[static_cast<size_t>(PageOrderList.back())]->GetTransform()->LocalPosition().x;
      page->SetLocalPosition({right + width, 0.0f, 0.0f});
      PageOrderList.erase(PageOrderList.begin() + static_cast<std::ptrdiff_t>(k));
      PageOrderList.push_back(index);
      break;
    }
    if (x > width) {
      const float left =
          PageList[static_cast<size_t>(PageOrderList.front())]->GetTransform()->LocalPosition().x;
      page->SetLocalPosition({left - width, 0.0f, 0.0f});
      PageOrderList.erase(PageOrderList.begin() + static_cast<std::ptrdiff_t>(k));
      PageOrderList.insert(PageOrderList.begin(), index);
      // The loop must stop here, since the erase and insert have shifted the entries it is
      // indexing.
      break;
    }
  }
  DrawOrder();
  ButtonZoom();
  m_ContentStartPosition = data.position;
}

void HeroMasteryLoopPage::OnEndDrag(engine::ui::PointerEventData& data) {
  if (!m_Dragging) return;
  m_Dragging = false;
  if (ButtonList.size() != mastery_loop::kCount || !_targetLookAtObj) return;
  float y = ObjectAngle();
  float s = m_StartRotationAngle;
  // A drag that starts at 0 and turns downwards ends near 360. Ending at 340 would read as +340;
  // with s at 360 it is -20, a turn back.
  if (y - s > 180.0f && std::fabs(s) < 0.0001f) s = 360.0f;
  // m_DecelerationRate acts as a threshold in degrees. With 10, a drag from 120 to 140 goes on to
  // 240, while one ending at 125 falls back to 120 through the ranges below.
  if (y - s > m_DecelerationRate) {
    SetObjectAngle(s + 120.0f);
  } else if (y - s < -m_DecelerationRate) {
    SetObjectAngle(s - 120.0f);
  }
  // Read again because the turn may have passed a full circle: 240 + 120 comes back as 0, which
  // selects page 1.
  y = ObjectAngle();
  if ((y >= 300.0f && y <= 360.0f) || (y >= 0.0f && y < 60.0f)) {
    SetRest(1);
  } else if (y >= 60.0f && y < 180.0f) {
    SetRest(2);
  } else if (y >= 180.0f && y < 300.0f) {
    SetRest(0);
  }
  // DrawOrder and ButtonZoom use the angle that SetRest has just written.
  DrawOrder();
  FrontButton(false);
  ButtonZoom();
  PagesToRest(false);
  m_ContentStartPosition = data.position;
}

void HeroMasteryLoopPage::JumpToPage(int PageIndex, bool isMove) {
  if (PageIndex < 0 || PageIndex >= mastery_loop::kCount || m_Dragging) return;
  if (ButtonList.size() != mastery_loop::kCount || !_targetLookAtObj) return;
  // Only a neighbouring rest position turns to the page.
  constexpr float kFrom[mastery_loop::kCount][2] = {
      {0.0f, 120.0f}, {120.0f, 240.0f}, {0.0f, 240.0f}};
  const float y = ObjectAngle();
  // A jump to the page already in front, or from an angle between rest positions, is ignored. Page
  // 0 rests at 240, so it is reached from 0 or 120.
  if (!mastery_loop::SameAngle(y, kFrom[PageIndex][0], 0.0001f) &&
      !mastery_loop::SameAngle(y, kFrom[PageIndex][1], 0.0001f)) {
    return;
  }
  // The object's angle changes at once even when isMove is true; the tweens apply to the buttons
  // and pages.
  SetRest(PageIndex);
  DrawOrder();
  FrontButton(isMove);
  ButtonZoom();
  PagesToRest(isMove);
}

}  // namespace orvessa
