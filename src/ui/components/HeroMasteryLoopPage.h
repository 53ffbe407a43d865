#pragma once

#include <array>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// A carousel of three pages under a turned object. The object turns about its vertical axis in
// steps of 120 degrees, one step a page; the three pages slide sideways under it, and three
// foot buttons stand on a horizontal circle seen edge-on, the front one at 90 degrees and
// largest. A drag turns the object and moves pages and buttons with it; the release snaps to
// the nearest page, and a turn of more than `decelerationRate` degrees always moves one page on.
// It needs its object, its two parents, exactly three pages and three buttons, each button
// with a first child carrying a BtnScale: otherwise it warns once and does nothing.
class HeroMasteryLoopPage : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(HeroMasteryLoopPage)

 public:
  // Radius of the foot-button circle, in canvas units (set on wake).
  float footRadiusOfRotation = 0.0f;
  // Size of the first page and of the first button (set on wake).
  engine::Vector2 PageSize;
  engine::Vector2 ButtonSize;

  engine::SceneObject* TargetLookAtObj() const;
  void SetTargetLookAtObj(engine::SceneObject* obj);
  engine::Transform* PageContent() const;
  void SetPageContent(engine::Transform* content);
  engine::Transform* FootContent() const;
  void SetFootContent(engine::Transform* content);
  float decelerationRate() const { return m_DecelerationRate; }
  void SetdecelerationRate(float rate) { m_DecelerationRate = rate; }

  // Turns the carousel to the page (0 to 2) from one of its neighbouring rest positions,
  // over 0.4 s tweens when `isMove`. Another page, a drag under way or another angle: nothing.
  virtual void JumpToPage(int PageIndex, bool isMove);

  unsigned HandledPointerEvents() const override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnWake() override;

  engine::Vector2 m_ContentStartPosition;

 private:
  // Whether the scene holds what the carousel moves; warns once when it does not.
  bool Usable();
  float ObjectAngle() const;
  void SetObjectAngle(float angle);
  // Object and button angles of the rest position with `page` in front.
  void SetRest(int page);
  void DrawOrder();
  void ButtonZoom();
  void PlaceButton(int i, bool move);
  // Press scales and child scale of every button, the front one large; the front button
  // becomes the current page and orders the pages around it.
  void FrontButton(bool move);
  void PagesToRest(bool move);

  engine::Ref<engine::SceneObject> _targetLookAtObj;
  engine::Ref<engine::Transform> _pageContent;
  engine::Ref<engine::Transform> _footContent;
  float m_DecelerationRate = 15.0f;
  std::vector<engine::Ref<engine::SceneObject>> PageList;
  std::vector<int> PageOrderList;
  std::vector<engine::Ref<engine::SceneObject>> ButtonList;
  std::array<float, 3> FootRotationList{};
  bool m_Dragging = false;
  int currentPageIndex = 1;
  float m_StartRotationAngle = 0.0f;
  bool warned_ = false;
};

}  // namespace orvessa
