/*
 * Tests the switches that show and hide the five parts of the hero window. The fixture builds one
 * object for each part, and Shown() turns their states into a string of five digits that the cases
 * compare. Every switch runs from all parts shown and from all hidden, since only both results
 * together tell a part it sets from one it leaves alone.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/HeroAnimComplete.h"

namespace {

using engine::SceneObject;
using orvessa::HeroAnimComplete;

// The five parts in the order HeroDetail, HeroRankDetail, HeroInfo, btnRightClose,
// AttributesInfoDetail.
constexpr int kHeroParts = 5;
// The order has to match the list of fields in the fixture, as a position here is also the digit's
// position in the expected strings.
const char* const kHeroPartNames[kHeroParts] = {"HeroDetail", "HeroRankDetail", "HeroInfo",
                                                "btnRightClose", "AttributesInfoDetail"};

class HeroAnimCompleteTest : public orvessa_testing::ScriptFixture {
 protected:
  HeroAnimCompleteTest() {
    window_ = Make("HeroWin");
    hero_ = window_->AddComponent<HeroAnimComplete>();
    // Pointers to the component's own references, so that the loop can fill each one with the part
    // created for the same index.
    engine::Ref<engine::ui::RectTransform>* fields[kHeroParts] = {
        &hero_->HeroDetail, &hero_->HeroRankDetail, &hero_->HeroInfo, &hero_->btnRightClose,
        &hero_->AttributesInfoDetail};
    for (int i = 0; i < kHeroParts; ++i) {
      parts_[i] = Make(kHeroPartNames[i], window_);
      *fields[i] = parts_[i]->AddComponent<engine::ui::RectTransform>();
    }
  }
  ~HeroAnimCompleteTest() override { engine::DestroyImmediate(window_); }

  std::string Shown() const {
    std::string shown;
    // Reads the part's own flag, so the state of the window above it has no influence.
    for (SceneObject* part : parts_) shown += part->ActiveSelf() ? '1' : '0';
    return shown;
  }
  void SetAll(bool on) {
    for (SceneObject* part : parts_) part->SetActive(on);
  }

  SceneObject* window_ = nullptr;
  HeroAnimComplete* hero_ = nullptr;
  std::array<SceneObject*, kHeroParts> parts_{};
};

// Each switch sets the parts it names and leaves the others as they were, from all parts
// shown and from all hidden; the scripts call the same switches by name.
TEST_F(HeroAnimCompleteTest, EachSwitchSetsItsPartsOnly) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*op)(HeroAnimComplete&);
    // The parts after the switch, from all shown and from all hidden ('1' shown).
    const char* fromShown;
    const char* fromHidden;
  };
  // A digit equal in both strings is a part the switch sets; 1 and then 0 is a part it leaves
  // alone. For HeroStoryIn, "01111" and "00010" mean that the first part goes off, the fourth goes
  // on and the other three keep their state.
  const Case cases[] = {
      {"HeroStoryIn", [](HeroAnimComplete& h) { h.HeroStoryIn(); }, "01111", "00010"},
      {"HeroStoryOutBegin", [](HeroAnimComplete& h) { h.HeroStoryOutBegin(); }, "11111", "10000"},
      {"HeroStoryOutComplete", [](HeroAnimComplete& h) { h.HeroStoryOutComplete(); }, "10001",
       "00000"},
      {"HeroExtensionIn", [](HeroAnimComplete& h) { h.HeroExtensionIn(); }, "01001", "00001"},
      {"HeroBtnShrinkBegin", [](HeroAnimComplete& h) { h.HeroBtnShrinkBegin(); }, "11111", "00100"},
      {"HeroBtnShrinkComplete", [](HeroAnimComplete& h) { h.HeroBtnShrinkComplete(); }, "11110",
       "00000"},
      {"BtnHeroStory", [](HeroAnimComplete& h) { h.BtnHeroStory(); }, "11111", "00100"},
      {"BtnRankDetail", [](HeroAnimComplete& h) { h.BtnRankDetail(); }, "11111", "01000"},
  };
  for (const Case& c : cases) {
    SetAll(true);
    c.op(*hero_);
    EXPECT_EQ(Shown(), c.fromShown) << c.name;
    SetAll(false);
    c.op(*hero_);
    EXPECT_EQ(Shown(), c.fromHidden) << c.name;
    SetAll(false);
    // The script call and the message both find the switch by its name, so the names in the table
    // must match the names the component offers.
    Run("HeroWin:GetComponent('HeroAnimComplete'):" + std::string(c.name) + "()");
    EXPECT_EQ(Shown(), c.fromHidden) << c.name << " from the scripts";
    SetAll(true);
    window_->SendMessage(c.name);
    EXPECT_EQ(Shown(), c.fromShown) << c.name << " as a message";
  }
}

// Parts left unset or destroyed are skipped.
TEST_F(HeroAnimCompleteTest, MissingPartsAreSkipped) {
  SetAll(false);
  hero_->HeroInfo = nullptr;
  // parts_[3] dangles from here on, so Shown() and SetAll(), which visit all the parts, must not
  // be called any more in this test.
  engine::DestroyImmediate(parts_[3]);
  hero_->HeroExtensionIn();
  // HeroExtensionIn also sets the two missing parts. The last part still comes on, so skipping
  // them does not end the switch early.
  EXPECT_TRUE(parts_[4]->ActiveSelf());
  hero_->HeroBtnShrinkBegin();
  hero_->HeroStoryIn();
  // HeroBtnShrinkBegin would have shown this part, but the component no longer refers to it, so
  // the object stays hidden.
  EXPECT_FALSE(parts_[2]->ActiveSelf());
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
