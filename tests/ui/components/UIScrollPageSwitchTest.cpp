#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/sound/SoundManager.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "ui/components/InterfaceDragFixture.h"
#include "ui/components/UIScrollPageSwitch.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 200 x 100 scroll view in the middle of the screen whose 600-wide content holds three pages
// in a horizontal layout, with its page switch (sound 7), page buttons and a scroll bar with
// its background. The window script hears the page changes through the toolkit and the sounds
// through the sound manager's hook.
class UIScrollPageSwitchTest : public InterfaceDragFixture {
 protected:
  UIScrollPageSwitchTest() {
    view_ = Element(root_, "Switch", {0.0F, 0.0F}, {200.0F, 100.0F});
    view_->SetActive(false);
    content_ = Element(view_, "Content", {0.0F, 0.0F}, {600.0F, 100.0F}, false);
    auto* row = content_->AddComponent<engine::ui::HorizontalLayoutGroup>();
    for (int i = 0; i < 3; ++i) {
      pages_.push_back(
          Element(content_, "Page" + std::to_string(i), {0.0F, 0.0F}, {200.0F, 100.0F}, false));
    }
    // The switch comes first on the object, so the event system gives it the drags.
    switch_ = view_->AddComponent<orvessa::UIScrollPageSwitch>();
    scroll_ = view_->AddComponent<engine::ui::ScrollRect>();
    scroll_->SetContent(content_->GetComponent<engine::ui::RectTransform>());
    scroll_->SetVertical(false);
    switch_->_layoutGroup = row;
    switch_->soundID = 7;
    up_ = Element(root_, "Up", {-300.0F, 0.0F}, {50.0F, 50.0F})->AddComponent<engine::ui::Button>();
    down_ =
        Element(root_, "Down", {300.0F, 0.0F}, {50.0F, 50.0F})->AddComponent<engine::ui::Button>();
    switch_->_pageUp = up_;
    switch_->_pageDown = down_;
    switch_->_scrollBar = Element(root_, "Bar", {0.0F, -200.0F}, {300.0F, 20.0F}, false)
                              ->AddComponent<engine::ui::Scrollbar>();
    barBackground_ = Element(root_, "BarBkg", {0.0F, -200.0F}, {10.0F, 20.0F});
    switch_->_scrollBarBkg = barBackground_->GetComponent<engine::ui::Image>();
    switch_->_itemSpace = 10;
    switch_->_padding = {5.7F, 4.2F};
    view_->SetActive(true);
    orvessa::SoundManager::IsResourceReady = true;
    state_.SetGlobal("Switch", lua::Value(view_));
    Run(R"(
      heard = {}
      KEGUITools.AddPageSwitchViewValueChange(Switch, function(self, page, args)
        heard[#heard + 1] = 'page ' .. page
      end, {}, 0)
      SoundManager.OnPlaySound = function(id) heard[#heard + 1] = 'sound ' .. id end
    )");
    // Start runs in the first frame.
    Step();
  }
  ~UIScrollPageSwitchTest() override { orvessa::SoundManager::IsResourceReady = false; }

  void TearDown() override {
    Run("SoundManager.OnPlaySound = nil");
    // The switch holds the script's function.
    engine::DestroyImmediate(view_);
    InterfaceDragFixture::TearDown();
  }

  std::vector<std::string> Heard() { return testing_support::TakeList(state_, "heard"); }
  float X() { return scroll_->GetNormalizedPosition().x; }
  bool UpShown() { return up_->GetSceneObject()->ActiveSelf(); }
  bool DownShown() { return down_->GetSceneObject()->ActiveSelf(); }
  float BarWidth() {
    return barBackground_->GetComponent<engine::ui::RectTransform>()->GetSizeDelta().x;
  }
  // A finger from the middle of the view, moved by `moves` in turn and lifted.
  void Swipe(const std::vector<float>& moves) {
    Press(kCentre);
    for (const float move : moves) MoveBy({move, 0.0F});
    Release();
  }

  SceneObject* view_ = nullptr;
  SceneObject* content_ = nullptr;
  SceneObject* barBackground_ = nullptr;
  std::vector<SceneObject*> pages_;
  orvessa::UIScrollPageSwitch* switch_ = nullptr;
  engine::ui::ScrollRect* scroll_ = nullptr;
  engine::ui::Button* up_ = nullptr;
  engine::ui::Button* down_ = nullptr;
};

TEST_F(UIScrollPageSwitchTest, EachSwipeMovesOnePageAndTheLastPageRefusesTheNext) {
  EXPECT_FALSE(scroll_->GetInertia());
  EXPECT_FALSE(UpShown());
  EXPECT_TRUE(DownShown());
  switch_->DoPageGo(2);
  EXPECT_THAT(Heard(), ElementsAre("page 2", "sound 7"));
  EXPECT_TRUE(UpShown());
  EXPECT_FALSE(DownShown());
  StepFrames(60);
  EXPECT_FLOAT_EQ(X(), 1.0F);

  // Leftward: towards a next page there is none of; nothing happens, no sound.
  Swipe({-20.0F, -40.0F});
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(switch_->_current, 2);
  StepFrames(60);
  EXPECT_FLOAT_EQ(X(), 1.0F);

  // Rightward: back one page, however short the move.
  Swipe({20.0F, 5.0F});
  EXPECT_THAT(Heard(), ElementsAre("page 1", "sound 7"));
  EXPECT_TRUE(UpShown());
  EXPECT_TRUE(DownShown());
  StepFrames(60);
  EXPECT_FLOAT_EQ(X(), 0.5F);
}

TEST_F(UIScrollPageSwitchTest, ADragEndingWhereItBeganGoesToTheNextPage) {
  // The drag begins once the finger is 20 pixels along; it comes back there.
  Swipe({20.0F, 30.0F, -30.0F});
  EXPECT_THAT(Heard(), ElementsAre("page 1", "sound 7"));
  EXPECT_EQ(switch_->_current, 1);
}

TEST_F(UIScrollPageSwitchTest, TheGlideClosesInEachFrameAndIsCutAfterOneSecond) {
  ASSERT_FLOAT_EQ(X(), 0.5F);
  switch_->DoPageGo(2);
  Step();
  // The rest of the way is kept by 40.1 × 0.02 each frame.
  EXPECT_NEAR(X(), 1.0F - 0.5F * 0.802F, 1e-4F);
  StepFrames(38);
  EXPECT_LT(X(), 1.0F);
  StepFrames(13);
  EXPECT_FLOAT_EQ(X(), 1.0F);
}

TEST_F(UIScrollPageSwitchTest, TheBarBackgroundAndThePagesFollowTheContentWidth) {
  // 3 × 100 + 2 × 10, and 5 + 4 of the padding cut to whole numbers.
  EXPECT_FLOAT_EQ(BarWidth(), 329.0F);
  // A page hidden later counts only from the next change of the content width.
  pages_[2]->SetActive(false);
  StepFrames(2);
  EXPECT_FLOAT_EQ(BarWidth(), 329.0F);
  content_->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({400.0F, 100.0F});
  Step();
  EXPECT_FLOAT_EQ(BarWidth(), 219.0F);
  EXPECT_FALSE(UpShown());
  EXPECT_TRUE(DownShown());
  switch_->DoPageGo(2);
  EXPECT_THAT(Heard(), IsEmpty());
  switch_->DoPageDown();
  EXPECT_THAT(Heard(), ElementsAre("page 1", "sound 7"));
  EXPECT_FALSE(DownShown());
}

TEST_F(UIScrollPageSwitchTest, BackToTheFirstPageWhenEnabledAgainOnlyWhenAsked) {
  switch_->DoPageGo(2);
  StepFrames(60);
  Heard();
  view_->SetActive(false);
  view_->SetActive(true);
  EXPECT_EQ(switch_->_current, 2);
  EXPECT_THAT(Heard(), IsEmpty());

  switch_->_toFirstOnEnable = true;
  view_->SetActive(false);
  view_->SetActive(true);
  EXPECT_EQ(switch_->_current, 0);
  EXPECT_FLOAT_EQ(X(), 0.0F);
  // No sound for it.
  EXPECT_THAT(Heard(), ElementsAre("page 0"));
  EXPECT_FALSE(UpShown());
}

TEST_F(UIScrollPageSwitchTest, ScriptsCountThePagesFromZero) {
  Run(R"(
    local pages = Switch:GetComponent('UIScrollPageSwitch')
    pages:DoPageGo(2)
    pages:DoPageUp()
    current = pages._current
  )");
  EXPECT_EQ(Global("current").AsInteger(), 1);
  EXPECT_THAT(Heard(), ElementsAre("page 2", "sound 7", "page 1", "sound 7"));
}

}  // namespace
}  // namespace orvessa_testing
