#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/UiControlsFixture.h"
#include "ui/components/BtnScale.h"
#include "ui/components/HeroMasteryLoopPage.h"
#include "ui/toolkit/KEGUIToolsInterfaceEvents.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using orvessa::BtnScale;
using orvessa::HeroMasteryLoopPage;

constexpr float kPi = 3.14159265358979f;

// A hero window covering the screen: a turntable, three 600-wide pages and three 100-wide foot
// buttons, each button with an icon carrying a BtnScale. The carousel wakes when the window
// is shown, with everything set.
class HeroMasteryLoopPageTest : public ui_testing::UiControlsFixture {
 protected:
  HeroMasteryLoopPageTest() { Build(); }
  // A new window in place of the last one.
  void Build() {
    if (window_) engine::DestroyImmediate(window_);
    pages_.clear();
    buttons_.clear();
    window_ = Element(root_, "Hero", {0, 0}, {1280, 720});
    window_->SetActive(false);
    turntable_ = SceneObject::Create("Turntable");
    turntable_->GetTransform()->SetParent(window_->GetTransform(), false);
    SceneObject* pages = Element(window_, "Pages", {0, 0}, {600, 400}, false);
    SceneObject* feet = Element(window_, "Feet", {0, -300}, {300, 60}, false);
    for (int i = 0; i < 3; ++i) {
      pages_.push_back(Element(pages, "Page" + std::to_string(i), {0, 0}, {600, 400}, false));
      buttons_.push_back(Element(feet, "Foot" + std::to_string(i), {0, 0}, {100, 50}, false));
      Element(buttons_.back(), "Icon", {0, 0}, {80, 40}, false)->AddComponent<BtnScale>();
    }
    carousel_ = window_->AddComponent<HeroMasteryLoopPage>();
    carousel_->SetTargetLookAtObj(turntable_);
    carousel_->SetPageContent(pages->GetTransform());
    carousel_->SetFootContent(feet->GetTransform());
  }
  void Show() { window_->SetActive(true); }

  float Angle() const {
    const float y = turntable_->GetTransform()->LocalEulerAngles().y;
    return std::fmod(std::round(y * 100.0f) / 100.0f, 360.0f);
  }
  float X(SceneObject* object) const { return object->GetTransform()->LocalPosition().x; }
  SceneObject* Icon(int button) const {
    return buttons_[static_cast<size_t>(button)]->GetTransform()->GetChild(0)->GetSceneObject();
  }
  float IconScale(int button) const { return Icon(button)->GetTransform()->LocalScale().x; }
  int Sibling(int button) const {
    return buttons_[static_cast<size_t>(button)]->GetTransform()->GetSiblingIndex();
  }

  // A finger that turns the object by `degrees` (a leftward drag raises the angle): past the
  // drag threshold first, then steps of at most 50 degrees, each dx = r × tan(step).
  void Drag(float degrees, bool release = true) {
    const float sign = degrees < 0.0f ? -1.0f : 1.0f;
    Vector2 at{kCentre.x + sign * 300.0f, kCentre.y};
    Feed().TouchBegan(0, at);
    Step();
    at.x -= sign * 12.0f;
    Feed().TouchMoved(0, at);
    Step();
    float left = std::fabs(degrees);
    while (left > 0.0f) {
      const float step = std::min(left, 50.0f);
      left -= step;
      at.x -= sign * carousel_->footRadiusOfRotation * std::tan(step * kPi / 180.0f);
      Feed().TouchMoved(0, at);
      Step();
    }
    if (release) {
      Feed().TouchEnded(0, at);
      Step();
    }
  }

  // The carousel at rest with `page` in front: the object's angle, the front button in the
  // middle of the circle and large, the pages ordered around the front one, the draw order.
  void ExpectRest(int page) {
    constexpr float kAngles[3] = {240.0f, 0.0f, 120.0f};
    EXPECT_NEAR(Angle(), kAngles[page], 0.01f);
    const int next = (page + 1) % 3;
    const int before = (page + 2) % 3;
    EXPECT_NEAR(X(buttons_[static_cast<size_t>(page)]), 0.0f, 1e-3f);
    EXPECT_NEAR(X(buttons_[static_cast<size_t>(next)]), 100.0f, 1e-3f);
    EXPECT_NEAR(X(buttons_[static_cast<size_t>(before)]), -100.0f, 1e-3f);
    EXPECT_NEAR(X(pages_[static_cast<size_t>(page)]), 0.0f, 1e-3f);
    EXPECT_NEAR(X(pages_[static_cast<size_t>(next)]), 600.0f, 1e-3f);
    EXPECT_NEAR(X(pages_[static_cast<size_t>(before)]), -600.0f, 1e-3f);
    for (int i = 0; i < 3; ++i) {
      const bool front = i == page;
      EXPECT_FLOAT_EQ(IconScale(i), front ? 1.3f : 1.0f) << "button " << i;
    }
    // The front button draws on top, the one to its right below it.
    EXPECT_EQ(Sibling(page), 2);
    EXPECT_EQ(Sibling(next), 1);
    EXPECT_EQ(Sibling(before), 0);
  }

  SceneObject* window_ = nullptr;
  SceneObject* turntable_ = nullptr;
  std::vector<SceneObject*> pages_;
  std::vector<SceneObject*> buttons_;
  HeroMasteryLoopPage* carousel_ = nullptr;
};

// Three buttons 100 wide stand on a circle of r = 100 / cos 30° ≈ 115.47, the side ones one
// button width from the centre; page 1 is in front.
TEST_F(HeroMasteryLoopPageTest, WakeLaysOutTheCircleAndThePages) {
  Show();
  EXPECT_NEAR(carousel_->footRadiusOfRotation, 115.4700538f, 1e-3f);
  EXPECT_EQ(carousel_->PageSize, Vector2(600.0f, 400.0f));
  EXPECT_EQ(carousel_->ButtonSize, Vector2(100.0f, 50.0f));
  ExpectRest(1);
}

// A released drag snaps: within 15 degrees back, beyond that one page on, however far it went.
// From page 1 a lowered angle counts from 360.
TEST_F(HeroMasteryLoopPageTest, AReleasedDragSnapsToTheNearestPageOrOneOn) {
  struct Case {
    int startPage;
    float degrees;
    int endPage;
  };
  const Case cases[] = {
      {2, 10.0f, 2}, {2, 20.0f, 0},  {2, 200.0f, 0}, {1, -20.0f, 0},
      {1, 20.0f, 2}, {1, -10.0f, 1}, {0, 30.0f, 1},
  };
  Show();
  for (const Case& c : cases) {
    // Every rest position neighbours the other two.
    carousel_->JumpToPage(c.startPage, false);
    ExpectRest(c.startPage);
    Drag(c.degrees);
    SCOPED_TRACE(testing::Message() << "from page " << c.startPage << " by " << c.degrees);
    ExpectRest(c.endPage);
    auto* press = Icon(c.endPage)->GetComponent<BtnScale>();
    EXPECT_EQ(press->downvtr, Vector3(1.2f, 1.2f, 1.0f));
    EXPECT_EQ(press->upvtr, Vector3(1.3f, 1.3f, 1.0f));
    auto* side = Icon((c.endPage + 1) % 3)->GetComponent<BtnScale>();
    EXPECT_EQ(side->downvtr, Vector3(0.9f, 0.9f, 1.0f));
    EXPECT_EQ(side->upvtr, Vector3(1.0f, 1.0f, 1.0f));
  }
}

// Mid-drag 30 degrees up from page 1: the buttons turn on the circle, the front one shrinks
// by 30 × 0.0025 while the next grows, and the page pushed past one width to the left wraps
// round to the right end.
TEST_F(HeroMasteryLoopPageTest, ADragTurnsButtonsZoomsThemAndWrapsPages) {
  Show();
  Drag(30.0f, false);
  EXPECT_NEAR(Angle(), 30.0f, 0.01f);
  const float r = carousel_->footRadiusOfRotation;
  EXPECT_NEAR(X(buttons_[0]), r * std::cos(240.0f * kPi / 180.0f), 0.01f);
  EXPECT_NEAR(X(buttons_[1]), r * std::cos(120.0f * kPi / 180.0f), 0.01f);
  EXPECT_NEAR(X(buttons_[2]), r, 0.01f);
  EXPECT_NEAR(IconScale(0), 1.0f, 1e-4f);
  EXPECT_NEAR(IconScale(1), 1.225f, 1e-4f);
  EXPECT_NEAR(IconScale(2), 1.075f, 1e-4f);
  EXPECT_NEAR(X(pages_[1]), -150.0f, 0.01f);
  EXPECT_NEAR(X(pages_[2]), 450.0f, 0.01f);
  EXPECT_NEAR(X(pages_[0]), 1050.0f, 0.01f);
  // A jump is refused while the drag runs.
  carousel_->JumpToPage(2, false);
  EXPECT_NEAR(Angle(), 30.0f, 0.01f);
}

// The toolkit counts script pages from 1. A jump is taken only from a neighbouring rest
// position: the page already shown, or an index outside 0 to 2, changes nothing.
TEST_F(HeroMasteryLoopPageTest, JumpsComeFromNeighbouringRests) {
  struct Case {
    int scriptPage;
    int expectedPage;
  };
  const Case cases[] = {{3, 2}, {3, 2}, {1, 0}, {2, 1}, {2, 1}, {4, 1}, {0, 1}, {1, 0}, {3, 2}};
  Show();
  for (const Case& c : cases) {
    orvessa::KEGUIToolsInterfaceEvents::SetMasteryPageChange(window_, c.scriptPage, false);
    SCOPED_TRACE(testing::Message() << "script page " << c.scriptPage);
    ExpectRest(c.expectedPage);
  }
  // From an angle between rest positions no page is a neighbour.
  turntable_->GetTransform()->SetLocalEulerAngles({0.0f, 50.0f, 0.0f});
  carousel_->JumpToPage(0, false);
  EXPECT_NEAR(Angle(), 50.0f, 0.01f);
  EXPECT_NEAR(X(buttons_[2]), 0.0f, 1e-3f);
}

// A moving jump tweens buttons, icons and pages over 0.4 s; the zoom and the angle change at
// once.
TEST_F(HeroMasteryLoopPageTest, AMovingJumpTakesFourTenthsOfASecond) {
  Show();
  carousel_->JumpToPage(2, true);
  EXPECT_NEAR(Angle(), 120.0f, 0.01f);
  StepFrames(5);
  EXPECT_GT(X(buttons_[2]), 1.0f);
  EXPECT_LT(X(buttons_[2]), 99.0f);
  EXPECT_LT(X(pages_[2]), 599.0f);
  EXPECT_GT(X(pages_[2]), 1.0f);
  StepFrames(16);
  ExpectRest(2);
}

// Without exactly three pages and three buttons, or with a button lacking its press-scale
// icon, the carousel warns once and does nothing: no drag, no jump.
TEST_F(HeroMasteryLoopPageTest, AnIncompleteCarouselWarnsOnceAndDoesNothing) {
  const std::vector<std::function<void()>> breaks = {
      [this] { engine::DestroyImmediate(buttons_[2]); },
      [this] {
        Element(pages_[0]->GetTransform()->GetParent()->GetSceneObject(), "Page3", {0, 0},
                {600, 400}, false);
      },
      [this] { engine::DestroyImmediate(Icon(1)->GetComponent<BtnScale>()); },
  };
  for (size_t b = 0; b < breaks.size(); ++b) {
    SCOPED_TRACE(testing::Message() << "break " << b);
    Build();
    breaks[b]();
    log_.Clear();
    Show();
    Drag(60.0f);
    carousel_->JumpToPage(2, false);
    EXPECT_EQ(log_.CountContaining("needs 3 pages and 3 buttons"), 1);
    EXPECT_NEAR(Angle(), 0.0f, 0.01f);
    EXPECT_EQ(X(pages_[0]), 0.0f);
    EXPECT_EQ(X(buttons_[0]), 0.0f);
  }
}

}  // namespace
