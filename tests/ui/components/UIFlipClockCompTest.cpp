#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/UIFlipClockComp.h"

namespace {

using engine::SceneObject;
using engine::ui::Text;
using orvessa::Anim_Widget;
using orvessa::UIFlipClockComp;

// What one unit shows: the face and the two flaps.
struct ClockFace {
  std::string main;
  std::string top;
  std::string bottom;
  bool operator==(const ClockFace&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ClockFace& face) {
  return out << "{" << face.main << "|" << face.top << "|" << face.bottom << "}";
}

const char* const kClockUnitNames[] = {"Sec", "Min", "Hour", "Day"};

// A unit as the editor builds it: a group with its three texts, and the group's completion
// wired to the clock's two steps, each passing the group.
std::string ClockUnitJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Anim_Widget", "fields": {
      "OnFadeIn": {"listeners": [
        {"target": "", "component": "UIFlipClockComp", "method": "OnAnimComplateStep1",
         "arg": {"ref": ")" +
         name + R"(", "component": "Anim_Widget"}},
        {"target": "", "component": "UIFlipClockComp", "method": "OnAnimComplateStep2",
         "arg": {"ref": ")" +
         name + R"(", "component": "Anim_Widget"}}]}}}],
      "children": [
        {"name": "Main", "components": [{"type": "Text"}]},
        {"name": "Top", "components": [{"type": "Text"}]},
        {"name": "Bottom", "components": [{"type": "Text"}]}]})";
}

std::string ClockItemJson(const std::string& name) {
  return R"({"ainmCtrl": {"ref": ")" + name + R"(", "component": "Anim_Widget"},
      "mainText": {"ref": ")" +
         name + R"(/Main", "component": "Text"},
      "topText": {"ref": ")" +
         name + R"(/Top", "component": "Text"},
      "bottomText": {"ref": ")" +
         name + R"(/Bottom", "component": "Text"}})";
}

class UIFlipClockCompTest : public orvessa_testing::ScriptFixture {
 protected:
  ~UIFlipClockCompTest() override {
    engine::Time::SetTimeScale(1.0f);
    for (SceneObject* object : objects_) engine::DestroyImmediate(object);
  }

  // A live copy of a clock template with `units` units (seconds first), counting down from
  // `tick`. With `wired` each group's fade-in runs both completion steps at once, as the end
  // of a flip would; without, the flips stay open.
  UIFlipClockComp* MakeClock(int units, int tick, bool wired = false) {
    std::string children;
    std::string items;
    for (int i = 0; i < units; ++i) {
      if (i > 0) {
        children += ",";
        items += ",";
      }
      children += ClockUnitJson(kClockUnitNames[i]);
      items += ClockItemJson(kClockUnitNames[i]);
    }
    SceneObject* loaded = engine::TemplateFormat::Load(
        "clock",
        R"({"format": 1, "root": {"name": "Clock", "children": [)" + children +
            R"(], "components": [{"type": "UIFlipClockComp", "fields": {"items": [)" + items +
            R"(], "clockTick": )" + std::to_string(tick) + "}}]}}",
        {});
    EXPECT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
    if (!loaded) return nullptr;
    objects_.push_back(loaded);
    SceneObject* clock = engine::Instantiate(loaded);
    objects_.push_back(clock);
    for (int i = 0; i < units; ++i) {
      auto* group = Unit(clock, i)->GetComponent<Anim_Widget>();
      if (!wired) group->OnFadeIn() = engine::Event<>();
      group->OnFadeIn().AddListener([this, i] { ++flips_[i]; });
    }
    return clock->GetComponent<UIFlipClockComp>();
  }

  static SceneObject* Unit(SceneObject* clock, int index) {
    return clock->GetTransform()->Find(kClockUnitNames[index])->GetSceneObject();
  }
  static std::string TextOf(SceneObject* unit, const char* part) {
    return unit->GetTransform()->Find(part)->GetSceneObject()->GetComponent<Text>()->GetText();
  }
  static ClockFace FaceOf(const UIFlipClockComp& clock, int index) {
    SceneObject* unit = Unit(clock.GetSceneObject(), index);
    return {TextOf(unit, "Main"), TextOf(unit, "Top"), TextOf(unit, "Bottom")};
  }

  // Moves real time by `seconds` and runs one frame (game time stands still with scale 0).
  void AfterRealSeconds(double seconds) {
    Clock().AdvanceMonotonic(seconds);
    Step();
  }

  std::array<int, 4> flips_{};
  std::vector<SceneObject*> objects_;
};

// 3725 s: the refresh shows every unit without a flip; the first update then flips each unit
// that is not 0 from zero (the last value shown counts as 0), and the days stay.
TEST_F(UIFlipClockCompTest, TheFirstUpdateAfterARefreshFlipsFromZero) {
  UIFlipClockComp* clock = MakeClock(4, 3725);
  engine::Time::SetTimeScale(0.0f);  // the clock runs on real time
  clock->Refresh();
  const ClockFace shown[] = {
      {"05", "05", "05"}, {"02", "02", "02"}, {"01", "01", "01"}, {"0", "0", "0"}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FaceOf(*clock, i), shown[i]) << kClockUnitNames[i];
  EXPECT_EQ(flips_, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(clock->enabledPlay);

  AfterRealSeconds(0.3);  // before the first update
  EXPECT_EQ(flips_, (std::array<int, 4>{0, 0, 0, 0}));
  AfterRealSeconds(0.3);
  const ClockFace flipped[] = {
      {"05", "00", "00"}, {"02", "00", "00"}, {"01", "00", "00"}, {"0", "0", "0"}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FaceOf(*clock, i), flipped[i]) << kClockUnitNames[i];
  EXPECT_EQ(flips_, (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(clock->items[0].prev, "00");
  EXPECT_EQ(clock->items[0].current, "05");
  EXPECT_EQ(clock->lastTick, 3725);
}

// 3720 → 3719: the seconds flip from 00 to 59 and the minutes from 02 to 01; the hours and the
// days are left alone.
TEST_F(UIFlipClockCompTest, ASecondLaterOnlyTheUnitsThatChangedFlip) {
  UIFlipClockComp* clock = MakeClock(4, 3720);
  clock->Refresh();
  AfterRealSeconds(0.6);
  EXPECT_EQ(flips_, (std::array<int, 4>{0, 1, 1, 0}));  // 00 seconds: no change from zero
  AfterRealSeconds(0.5);
  EXPECT_EQ(clock->lastTick, 3719);
  EXPECT_EQ(flips_, (std::array<int, 4>{1, 2, 1, 0}));
  EXPECT_EQ(FaceOf(*clock, 0), (ClockFace{"59", "00", "00"}));
  EXPECT_EQ(FaceOf(*clock, 1), (ClockFace{"01", "02", "02"}));
  EXPECT_EQ(FaceOf(*clock, 2), (ClockFace{"01", "00", "00"}));
}

// A clock stops after the update that shows 0, and a new refresh starts it again.
TEST_F(UIFlipClockCompTest, AClockAtZeroStopsUntilTheNextRefresh) {
  UIFlipClockComp* clock = MakeClock(4, 2);
  clock->Refresh();
  AfterRealSeconds(1.0);
  EXPECT_TRUE(clock->enabledPlay);
  AfterRealSeconds(1.5);  // 2.5 s: 0 left
  EXPECT_FALSE(clock->enabledPlay);
  EXPECT_EQ(clock->lastTick, 0);
  EXPECT_EQ(FaceOf(*clock, 0).main, "00");
  const std::array<int, 4> stopped = flips_;
  clock->clockTick = 90;
  AfterRealSeconds(5.0);
  EXPECT_EQ(flips_, stopped);
  clock->Refresh();
  EXPECT_EQ(FaceOf(*clock, 0).main, "30");
  EXPECT_EQ(FaceOf(*clock, 1).main, "01");
  EXPECT_TRUE(clock->enabledPlay);
}

// A clock with two units shows seconds and minutes only; hours and days are not needed.
TEST_F(UIFlipClockCompTest, AClockWithTwoUnitsShowsOnlyThose) {
  UIFlipClockComp* clock = MakeClock(2, 3725);
  clock->Refresh();
  EXPECT_EQ(FaceOf(*clock, 0).main, "05");
  EXPECT_EQ(FaceOf(*clock, 1).main, "02");
  AfterRealSeconds(0.6);
  EXPECT_EQ(flips_, (std::array<int, 4>{1, 1, 0, 0}));
  EXPECT_TRUE(log_.Errors().empty());
}

// The try-out flips of each unit, with the completion steps wired: after the flip every text
// of a flipped unit shows the new value.
TEST_F(UIFlipClockCompTest, TheTryOutFlipsEndWithTheNewTextOnEveryFlap) {
  struct Case {
    void (UIFlipClockComp::*flip)();
    std::array<int, 4> flips;
    std::array<const char*, 4> mains;
  };
  const Case cases[] = {
      {&UIFlipClockComp::RefreshOne, {1, 0, 0, 0}, {"59", "", "", ""}},
      {&UIFlipClockComp::RefreshOne2, {1, 1, 0, 0}, {"59", "00", "", ""}},
      {&UIFlipClockComp::RefreshOne3, {1, 1, 1, 0}, {"59", "59", "00", ""}},
      {&UIFlipClockComp::RefreshOne4, {1, 1, 1, 1}, {"59", "59", "23", "0"}},
  };
  for (const Case& c : cases) {
    flips_ = {};
    UIFlipClockComp* clock = MakeClock(4, 0, true);
    (clock->*c.flip)();
    EXPECT_EQ(flips_, c.flips);
    for (int i = 0; i < 4; ++i) {
      const std::string shown = c.mains[i];
      EXPECT_EQ(FaceOf(*clock, i), (ClockFace{shown, shown, shown})) << kClockUnitNames[i];
    }
  }
}

// A completion step for a group that is not one of the clock's units changes nothing; the
// second step puts the unit's fade-in list back to its start.
TEST_F(UIFlipClockCompTest, CompletionStepsActOnlyOnTheClocksOwnUnits) {
  UIFlipClockComp* clock = MakeClock(1, 0);
  clock->RefreshText(7, 8);
  EXPECT_EQ(FaceOf(*clock, 0), (ClockFace{"07", "08", "08"}));
  auto* stranger = Make("Stranger")->AddComponent<Anim_Widget>();
  clock->GetSceneObject()->SendMessage("OnAnimComplateStep1",
                                       engine::Ref<engine::Object>(stranger));
  clock->OnAnimComplateStep1(nullptr);
  EXPECT_EQ(FaceOf(*clock, 0), (ClockFace{"07", "08", "08"}));
  clock->GetSceneObject()->SendMessage("OnAnimComplateStep1",
                                       engine::Ref<engine::Object>(clock->items[0].ainmCtrl.Get()));
  EXPECT_EQ(FaceOf(*clock, 0), (ClockFace{"07", "07", "07"}));
  clock->OnAnimComplateStep2(stranger);
  clock->OnAnimComplateStep2(clock->items[0].ainmCtrl.Get());
  EXPECT_TRUE(log_.Errors().empty());
}

// The scripts read the units as tables, the statics on the class table, and can flip a unit
// they pass; its new texts come back in the table.
TEST_F(UIFlipClockCompTest, ScriptsReachTheClockInItsOwnForms) {
  UIFlipClockComp* clock = MakeClock(2, 65);
  state_.SetGlobal("clock", lua::Value(clock));
  Run(R"(
    day, hour = UIFlipClockComp.TimeSplitDay, UIFlipClockComp.TimeSplitHour
    clock.updateInterval = 0.25
    clock:Refresh()
    local units = clock.items
    count = #units
    minutes = units[2].current
    local unit = units[1]
    clock:SetClockItem(unit, 9, 10, true)
    unitPrev, unitCurrent = unit.prev, unit.current
    face = unit.mainText.Text
  )");
  EXPECT_EQ(Global("day").AsInteger(), 86400);
  EXPECT_EQ(Global("hour").AsInteger(), 3600);
  EXPECT_EQ(Global("count").AsInteger(), 2);
  EXPECT_EQ(Global("minutes").AsString(), "01");
  EXPECT_EQ(Global("unitPrev").AsString(), "10");
  EXPECT_EQ(Global("unitCurrent").AsString(), "09");
  EXPECT_EQ(Global("face").AsString(), "09");
  EXPECT_FLOAT_EQ(clock->updateInterval, 0.25f);
  EXPECT_EQ(flips_[0], 1);
  EXPECT_NE(ErrorOf("clock.items = {{ainmCtrl = clock}}"), "");
  // The clock divides by the unit lengths: 0 or less is refused.
  EXPECT_NE(ErrorOf("UIFlipClockComp.TimeSplitHour = 0"), "");
  EXPECT_NE(ErrorOf("UIFlipClockComp.TimeSplitDay = -5"), "");
  EXPECT_EQ(UIFlipClockComp::TimeSplitHour, 3600);
  EXPECT_EQ(UIFlipClockComp::TimeSplitDay, 86400);
  EXPECT_EQ(clock->items.size(), 2u);
}

}  // namespace
