/*
 * Plays effects through the world, from Lua and from C++, and checks their placement, lifetime,
 * loaded event and fade animation. The tests find an effect by its id in the world's effect group
 * and let time pass by stepping frames. Ids come from a counter that runs on within a test, so
 * some expectations name ids that follow from how many objects were made before. The time scale
 * and the UI log level are global, so the tests that change them also put them back.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "support/ScopedSettings.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/Anim_Widget.h"
#include "world/WorldEffectsFixture.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"

namespace {

using orvessa::ProceduralCreature;
using orvessa::World;
using world_registry_test::CreaturePeek;

class WorldEffectsTest : public world_effects_test::WorldEffectsFixture {
 protected:
  // Gives none when the id is unknown or belongs to another group, which is how the tests tell
  // that an effect is gone.
  static std::shared_ptr<ProceduralCreature> Effect(int64_t id) {
    return World::Instance()->GetCreatureByID(World::EffectTipKey, id);
  }
  // Counts 50 frames to a second, so 2.2 s is 110 frames. Rounding keeps a product that lands just
  // under a whole number from losing a frame.
  void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds * 50.0))); }
};

TEST_F(WorldEffectsTest, EffectsAndCreaturesShareTheCounterAndTheTrailingArgumentsDefault) {
  const auto ids = Run(R"(
    local a = World.PlayEffect('PlainFx', 3000, 6000, 0)
    local b = World.ShowCreature('PlainFx', 3000, 3000, 1)
    local c = World.PlayEffect('PlainFx', {x = 990, y = 0, z = 990}, 0)
    local d = World.PlayEffect('PlainFx', 3000, 3000, 0, 2.5, true)
    local e = World.PlayEffectHasCallback('PlainFx', {x = 60, y = 0, z = 30}, 0)
    return a, b, c, d, e, World.CreatureMaxID
  )");
  ASSERT_EQ(ids.size(), 6u);
  // The creature made by ShowCreature takes id 2 between the effects, so the effects hold 1, 3, 4
  // and 5.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ids[i].AsInteger(), i + 1);
  // CreatureMaxID is the last id handed out, not the next free one.
  EXPECT_EQ(ids[5].AsInteger(), 5);
  struct Case {
    int64_t id;
    float scale;
    bool always;
    int x, z;
  };
  // Integer arguments are map coordinates already, while a table is a world position divided by
  // the grid size of 6 and multiplied by 1000: 990 gives 165000, 60 gives 10000 and 30 gives 5000.
  // Only effect 4 passes the trailing arguments; the others show the defaults, scale 1 and not
  // always in sight.
  const Case cases[] = {{1, 1.0f, false, 3000, 6000},
                        {3, 1.0f, false, 165000, 165000},
                        {4, 2.5f, true, 3000, 3000},
                        {5, 1.0f, false, 10000, 5000}};
  for (const Case& c : cases) {
    const auto effect = Effect(c.id);
    ASSERT_NE(effect, nullptr) << c.id;
    EXPECT_FLOAT_EQ(CreaturePeek::Scale(*effect), c.scale) << c.id;
    EXPECT_EQ(effect->AlwasyInSight(), c.always) << c.id;
    EXPECT_EQ(world_registry_test::ElementPeek::X(*effect), c.x) << c.id;
    EXPECT_EQ(world_registry_test::ElementPeek::Z(*effect), c.z) << c.id;
  }
  // The dynamic creature is in its own group, not among the effects.
  EXPECT_EQ(Effect(2), nullptr);
}

TEST_F(WorldEffectsTest, ADestroyTimeRemovesTheEffectAfterThatMuchScaledTime) {
  struct Case {
    float destroyTime;
    float timeScale;
    double realSeconds;
    bool present;
  };
  // At a time scale of 0.5 a destroy time of 2 takes 4 real seconds: 3.6 s is only 1.8 scaled
  // seconds, 4.4 s is 2.2. A destroy time of zero or less sets no end, so those effects are still
  // there after 30 s and 5 s.
  const Case cases[] = {{2.0f, 1.0f, 1.8, true},  {2.0f, 1.0f, 2.2, false},
                        {0.0f, 1.0f, 30.0, true}, {-1.0f, 1.0f, 5.0, true},
                        {2.0f, 0.5f, 3.6, true},  {2.0f, 0.5f, 4.4, false}};
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.timeScale);
    const int64_t id = World::PlayEffect("PlainFx", 3000, 3000, c.destroyTime, 1.0f, false);
    StepSeconds(c.realSeconds);
    EXPECT_EQ(Effect(id) != nullptr, c.present)
        << "destroy time " << c.destroyTime << ", scale " << c.timeScale << ", after "
        << c.realSeconds << " s";
    // Takes away the effects that outlived their case, so that they do not pile up over the table.
    World::RemoveEffect(id);
  }
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(WorldEffectsTest, ATimerWhoseEffectIsGoneRemovesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    bool clearWorld;
    int uiLog;
    std::vector<std::string> warned;
  };
  // Clearing the world takes the whole effect group away, and the timer warns of that even with
  // the UI log at 0. After a single removal the group still stands because the newer effect is in
  // it, and the missing id is told only at the higher log level. The id 5 in the last case also
  // shows that clearing the world does not restart the counter.
  const Case cases[] = {
      // Each case plays two effects: ids 1 and 2, 3 and 4, 5 and 6.
      {"world cleared", true, 0, {"Missing Creature group Effect, id:1"}},
      {"removed, quiet log", false, 0, {}},
      {"removed, chatty log", false, 2, {"Missing Creature in Effect group, id:5"}},
  };
  testing_support::ScopedValue<int32_t> uiLog(orvessa::AppDefine::UILog);
  for (const Case& c : cases) {
    orvessa::AppDefine::UILog = c.uiLog;
    // Only this effect gets a timer; the newer one has a destroy time of 0, so any warning below
    // comes from the first.
    const int64_t id = World::PlayEffect("PlainFx", 3000, 3000, 1.0f, 1.0f, false);
    // A newer effect must survive the old timer.
    const int64_t newer = World::PlayEffect("PlainFx", 3000, 3000, 0.0f, 1.0f, false);
    if (c.clearWorld) {
      World::Instance()->ClearAll(true);
    } else {
      World::RemoveEffect(id);
    }
    // Drops what the clearing or the removal itself logged, leaving only the timer's own lines to
    // compare.
    TakeWarned();
    // 1.2 s is 60 frames, enough to pass the 1 s destroy time.
    StepSeconds(1.2);
    EXPECT_EQ(TakeWarned(), c.warned) << c.name;
    if (!c.clearWorld) {
      EXPECT_NE(Effect(newer), nullptr) << c.name;
    }
    World::RemoveEffect(newer);
  }
}

TEST_F(WorldEffectsTest, TheLoadedEventCarriesTheEffectsSceneObject) {
  ASSERT_TRUE(packed_);
  Run(R"(
    heard = {}
    Events = {Emit = function(self, name, obj) heard[#heard + 1] = name .. ' ' .. obj.Name end}
    World.PlayEffectHasCallback('PlainFx', {x = 990, y = 0, z = 990}, 0, 2, 'Evt.FxLoaded')
  )");
  // The first effect of a fresh world has id 1. The event must have been sent by the time the
  // effect reports itself loaded, as no further frame is stepped before the list is read.
  ASSERT_TRUE(StepUntil([] { return Effect(1) && Effect(1)->IsLoaded(); }));
  EXPECT_EQ(testing_support::TakeList(lua_, "heard"),
            std::vector<std::string>{"Evt.FxLoaded " + Effect(1)->MainObject()->GetName()});
}

TEST_F(WorldEffectsTest, PlayEffectAnimFadesTheAnimationGroupOrSaysWhatIsMissing) {
  ASSERT_TRUE(packed_);
  const int64_t faded = World::PlayEffect("FadeFx", 3000, 3000, 0.0f, 1.0f, true);
  const int64_t plain = World::PlayEffect("PlainFx", 3000, 3000, 0.0f, 1.0f, true);
  // Both effects have a destroy time of 0, so they cannot vanish while the frames run.
  ASSERT_TRUE(StepUntil([&] { return Effect(faded)->IsLoaded() && Effect(plain)->IsLoaded(); }));
  // Not generated yet: no main object.
  const int64_t waiting = World::PlayEffect("FadeFx", 3000, 3000, 0.0f, 1.0f, true);
  // The argument true includes inactive children; the widget sits on the inactive child "Inner"
  // and would not be found without it.
  orvessa::Anim_Widget* widget =
      Effect(faded)->MainObject()->GetComponentInChildren<orvessa::Anim_Widget>(true);
  ASSERT_NE(widget, nullptr);
  int fadeIns = 0;
  int fadeOuts = 0;
  widget->OnFadeIn().AddListener([&fadeIns] { ++fadeIns; });
  widget->OnFadeOut().AddListener([&fadeOuts] { ++fadeOuts; });

  struct Case {
    std::string call;
    int fadeIns, fadeOuts;
    std::string warning;
  };
  const std::string id = std::to_string(faded);
  // The counts add up over the table, so the order of the cases matters. FadeOut = true fades out;
  // false, or no table at all, fades in. The three failing calls leave the counts at 2 and 1. No
  // frame is stepped from here on, which keeps the waiting effect without a main object.
  const Case cases[] = {
      {"World.PlayEffectAnim(" + id + ", {FadeOut = true})", 0, 1, ""},
      {"World.PlayEffectAnim(" + id + ", {FadeOut = false})", 1, 1, ""},
      {"World.PlayEffectAnim(" + id + ")", 2, 1, ""},
      {"World.PlayEffectAnim(99, {})", 2, 1, "Target effect not found. 99 \n"},
      {"World.PlayEffectAnim(" + std::to_string(waiting) + ", {})", 2, 1,
       "Target effect missing mainObject. " + std::to_string(waiting) + " \n"},
      {"World.PlayEffectAnim(" + std::to_string(plain) + ", {FadeOut = true})", 2, 1,
       "PlayEffectAnim failed, Target effect not found Anim_Widget. " + std::to_string(plain) +
           " \n"},
  };
  for (const Case& c : cases) {
    log_.Clear();
    Run(c.call);
    EXPECT_EQ(fadeIns, c.fadeIns) << c.call;
    EXPECT_EQ(fadeOuts, c.fadeOuts) << c.call;
    const std::vector<std::string> warnings = log_.Warnings();
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.empty()) << c.call << ": " << (warnings.empty() ? "" : warnings[0]);
    } else {
      // Comparing the whole list also rules out a second warning from the same call.
      EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.call;
    }
  }
}

}  // namespace
