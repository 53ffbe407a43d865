#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"
#include "ui/components/InterfaceDragFixture.h"
#include "ui/components/UINestedScroll.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;

// A 300 x 300 horizontal pager in the middle of the screen (its content three pages wide) and,
// on its first page, a list of the same size that scrolls only vertically (its content three
// times as tall).
class UINestedScrollTest : public InterfaceDragFixture {
 protected:
  UINestedScrollTest() {
    SceneObject* pager = Element(root_, "Pager", {0.0F, 0.0F}, {300.0F, 300.0F});
    pagerContent_ = Element(pager, "PagerContent", {0.0F, 0.0F}, {900.0F, 300.0F}, false);
    pager_ = pager->AddComponent<engine::ui::ScrollRect>();
    pager_->SetContent(pagerContent_->GetComponent<engine::ui::RectTransform>());
    pager_->SetVertical(false);
    pager_->SetInertia(false);
    SceneObject* list = Element(pagerContent_, "List", {0.0F, 0.0F}, {300.0F, 300.0F});
    listContent_ = Element(list, "ListContent", {0.0F, 0.0F}, {300.0F, 900.0F}, false);
    list_ = list->AddComponent<orvessa::UINestedScroll>();
    list_->SetContent(listContent_->GetComponent<engine::ui::RectTransform>());
    list_->SetHorizontal(false);
    list_->SetInertia(false);
  }

  static Vector2 At(SceneObject* content) {
    return content->GetComponent<engine::ui::RectTransform>()->GetAnchoredPosition();
  }

  SceneObject* pagerContent_ = nullptr;
  SceneObject* listContent_ = nullptr;
  engine::ui::ScrollRect* pager_ = nullptr;
  orvessa::UINestedScroll* list_ = nullptr;
};

TEST_F(UINestedScrollTest, ADragGoesToThePagerOrTheListByItsFirstMove) {
  struct Case {
    const char* what;
    std::vector<Vector2> moves;
    Vector2 pager;
    Vector2 list;
  };
  const std::vector<Case> cases = {
      // Mostly across the list's direction: the pager follows the whole drag, later vertical
      // steps included (it does not scroll vertically).
      {"mostly horizontal", {{-30.0F, 12.0F}, {-20.0F, 40.0F}}, {-50.0F, 0.0F}, {0.0F, 0.0F}},
      // Mostly along it: the list follows, also its horizontal steps (which it ignores).
      {"mostly vertical", {{12.0F, 30.0F}, {60.0F, 20.0F}}, {0.0F, 0.0F}, {0.0F, 50.0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pagerContent_->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0.0F, 0.0F});
    listContent_->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0.0F, 0.0F});
    Press(kCentre);
    for (const Vector2& move : c.moves) MoveBy(move);
    EXPECT_FLOAT_EQ(At(pagerContent_).x, c.pager.x);
    EXPECT_FLOAT_EQ(At(listContent_).y, c.list.y);
    EXPECT_FLOAT_EQ(At(listContent_).x, 0.0F);
    Release();
    EXPECT_FALSE(pager_->IsDragging());
    EXPECT_FALSE(list_->IsDragging());
  }
}

// Notes each press-for-a-possible-drag it hears into a list, as "<note> <object>".
class PotentialDragNotes : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(PotentialDragNotes)

 public:
  unsigned HandledPointerEvents() const override { return engine::ui::kInitializePotentialDrag; }
  void OnInitializePotentialDrag(engine::ui::PointerEventData& /*data*/) override {
    seen->push_back(note + " " + GetSceneObject()->GetName());
  }
  std::vector<std::string>* seen = nullptr;
  std::string note;
};

const engine::TypeInfo& PotentialDragNotes::StaticType() {
  static const engine::TypeInfo type("PotentialDragNotes", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PotentialDragNotes>(); });
  return type;
}

TEST_F(UINestedScrollTest, APressGoesToEveryAncestorsHandlerAndStopsTheListsGlide) {
  std::vector<std::string> seen;
  SceneObject* pager = pager_->GetSceneObject();
  const auto listen = [&seen](SceneObject* object, const char* note) {
    auto* notes = object->AddComponent<PotentialDragNotes>();
    notes->seen = &seen;
    notes->note = note;
  };
  listen(pager, "first");
  listen(pager, "second");
  listen(pagerContent_, "content");
  // The list glides down its content when the finger goes down on it.
  list_->SetInertia(true);
  list_->SetVelocity({0.0F, 800.0F});
  Press(kCentre);
  EXPECT_THAT(seen, ::testing::ElementsAre("content PagerContent", "first Pager", "second Pager"));
  EXPECT_FLOAT_EQ(list_->GetVelocity().y, 0.0F);
  const Vector2 held = At(listContent_);
  Step();
  EXPECT_FLOAT_EQ(At(listContent_).y, held.y);
  Release();
}

}  // namespace
}  // namespace orvessa_testing
