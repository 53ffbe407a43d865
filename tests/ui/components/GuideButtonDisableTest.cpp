/*
 * Tests the lock that silences a button or a toggle and later gives its event back. Each test
 * registers callbacks through the component on both sides of DisableBtn and Recover, fires the
 * control itself, and compares the calls collected in heard_.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "support/PlayerFixture.h"
#include "ui/components/GuideButtonDisable.h"

namespace {

using orvessa::GuideButtonDisable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GuideButtonDisableTest : public testing_support::PlayerFixture {
 protected:
  std::vector<std::string> heard_;
};

TEST_F(GuideButtonDisableTest, ALockedButtonIsSilentAndItsCallbacksRunOnceTheEventIsBack) {
  engine::SceneObject* object = engine::SceneObject::Create("Button");
  auto* button = object->AddComponent<engine::ui::Button>();
  button->OnClick().AddListener([this] { heard_.push_back("original"); });
  auto* lock = object->AddComponent<GuideButtonDisable>();

  // Without a kept event a callback goes nowhere.
  lock->AddButonCallback([this] { heard_.push_back("too early"); }, false);
  lock->DisableBtn();
  // The press must not even reach "original", which was on the button before the lock.
  button->Press();
  EXPECT_THAT(heard_, IsEmpty());

  // Removing drops the script listeners kept so far; the new action waits for the event.
  lock->AddButonCallback([this] { heard_.push_back("guide"); }, true);
  lock->AddButonCallback([this] { heard_.push_back("more"); }, false);
  button->Press();
  EXPECT_THAT(heard_, IsEmpty());
  // The kept event now holds "guide" and "more" but not "original", because the call with true
  // emptied it before adding. Swapping the two AddButonCallback calls would lose "more" as well.
  lock->Recover();
  button->Press();
  EXPECT_THAT(heard_, ElementsAre("guide", "more"));
}

TEST_F(GuideButtonDisableTest, WithoutAButtonTheToggleIsLockedAndItsCallbackGetsTheFlag) {
  engine::SceneObject* object = engine::SceneObject::Create("Toggle");
  auto* toggle = object->AddComponent<engine::ui::Toggle>();
  toggle->OnValueChanged().AddListener([this](bool on) { heard_.push_back(on ? "on" : "off"); });
  auto* lock = object->AddComponent<GuideButtonDisable>();
  lock->DisableBtn();
  lock->AddButonCallback([this] { heard_.push_back("click"); }, false);  // no click kept
  lock->AddToggleCallback([this](bool on) { heard_.push_back(on ? "guide on" : "guide off"); },
                          false);
  toggle->SetIsOn(true);
  EXPECT_THAT(heard_, IsEmpty());
  lock->Recover();
  // The locked change left the toggle on, so switching it off is the change that can be heard now.
  // The toggle's own listener survives and runs before the added one.
  toggle->SetIsOn(false);
  EXPECT_THAT(heard_, ElementsAre("off", "guide off"));
}

}  // namespace
