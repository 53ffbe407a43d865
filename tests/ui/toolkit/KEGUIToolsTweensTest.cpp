/*
 * Checks the tween functions of the KEGUITools script API by running Lua chunks against real scene
 * objects and stepping a manual clock. A test publishes its objects as Lua globals, starts a tween
 * from a script, steps whole frames, and compares positions, texts, volume or recorded callbacks
 * with what the elapsed time calls for. Callbacks and complaints come back through the Lua tables
 * `calls` and `said`, which have to be emptied between phases so that an old entry cannot pass for
 * a new one. Steps that check an end run a frame or more past the nominal duration. Flights need a
 * SceneManager in the scene before they start, or they end at once without a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "camera/SceneManager.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector3;
using Tools = orvessa::KEGUITools;

// Scripts drive the tweens family in a real state on the manual clock (a frame is 0.02 s);
// "printd", "warning" and "errord" record what the complaint channels write as
// "<channel>:<text>", and "calls" what the callbacks were handed.
class KEGUIToolsTweens : public ScriptFixture {
 protected:
  KEGUIToolsTweens() {
    engine::ui::RegisterUiTypes();
    // `record` turns nil into the text 'nil' because assigning nil to `calls[#calls + 1]` would
    // leave the table as it was, and the call would go unseen. These functions are globals, so a
    // later chunk of the same test can still reach them.
    Run(R"(
      said = {}
      calls = {}
      function printd(text) said[#said + 1] = 'printd:' .. text end
      function warning(text) said[#said + 1] = 'warning:' .. text end
      function errord(text) said[#said + 1] = 'errord:' .. text end
      function record(v) calls[#calls + 1] = v == nil and 'nil' or v end
      function done() calls[#calls + 1] = 'done' end
    )");
  }

  std::vector<std::string> Said() { return Strings("said"); }
  std::vector<std::string> Calls() { return Strings("calls"); }

  // Looks the table up by name on each call, since tests replace it with `said = {}` or `calls =
  // {}`. Strings come back as they are and other values as numbers with six decimals, so a
  // recorded 5 reads "5.000000".
  std::vector<std::string> Strings(const std::string& name) {
    std::vector<std::string> lines;
    const lua::LuaTable table = Global(name).AsTable();
    // Lua sequences start at 1, so the loop runs from 1 up to and including the length.
    for (int64_t i = 1; i <= table.Length(); ++i) {
      const lua::Value value = table.Get(i);
      lines.push_back(value.GetKind() == lua::Value::Kind::String
                          ? value.AsString()
                          : std::to_string(value.AsNumber()));
    }
    return lines;
  }

  // A new root object at `position`, known to the scripts by its name.
  SceneObject* Make(const std::string& name, const Vector3& position = {}) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    state_.SetGlobal(name, lua::Value(object));
    return object;
  }

  // The scene input dispatcher the flights need.
  void MakeDispatcher() { Make("SceneManager")->AddComponent<orvessa::SceneManager>(); }

  engine::ui::Text* Label(const std::string& name, const std::string& text = "") {
    SceneObject* object = Make(name);
    object->AddComponent<engine::ui::RectTransform>();
    auto* label = object->AddComponent<engine::ui::Text>();
    label->SetText(text);
    // Replaces the global that Make set: scripts using this name get the Text component, not its
    // scene object.
    state_.SetGlobal(name, lua::Value(label));
    return label;
  }

  // Steps whole frames until `seconds` of game time have passed.
  void StepSeconds(double seconds) {
    // Rounds rather than truncates, because a quotient such as 0.3 / 0.02 may land just under 15
    // and would lose a frame. 0.54 s gives 27 frames, two more than a 0.5 s tween needs.
    StepFrames(static_cast<int>(std::lround(seconds / kFrameDelta)));
  }
};

// Compares each axis on its own, so the tolerance bounds every coordinate and not the distance
// between the points.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The lift takes 0.5 s, the rest as long again and the flight 1 s, so the end falls at 2 × 0.5 + 1
// = 2.0 s. The checks sit on both sides of each change of phase.
TEST_F(KEGUIToolsTweens, AFlightLiftsRestsThenFliesAndEndsAfterTwiceTheLiftPlusTheFlight) {
  MakeDispatcher();
  SceneObject* coin = Make("coin");
  Make("bag", {100, 0, 0});
  Run("KEGUITools.PlayFlyAnim(coin, {x = 0, y = 50, z = 0}, 0.5, bag, 1, done)");
  engine::Transform* trans = coin->GetTransform();

  StepSeconds(0.5);
  ExpectNear(trans->Position(), {0, 50, 0});
  StepSeconds(0.44);  // 0.94 s: still resting at the lifted point
  ExpectNear(trans->Position(), {0, 50, 0});
  StepSeconds(0.5);  // 1.44 s: half-way through the flight
  // The flight began at 1.0 s and is 0.44 s old here. The wide band only tells a flight under way
  // from one that has not started or has already arrived, and leaves the exact pace open.
  EXPECT_GT(trans->Position().x, 30.0f);
  EXPECT_LT(trans->Position().x, 70.0f);
  StepSeconds(0.52);  // 1.96 s
  // Two frames before the end the action must not have run yet. The 0.06 s that follow are three
  // frames, which carry the clock just past 2.0 s.
  EXPECT_TRUE(Calls().empty());
  EXPECT_LT(trans->Position().x, 100.0f);
  StepSeconds(0.06);  // 2.02 s
  ExpectNear(trans->Position(), {100, 0, 0});
  EXPECT_EQ(Calls(), std::vector<std::string>{"done"});
}

// A second curve flight stops the first where it is; a second lifted flight (or a move) first
// puts the object at the running flight's end and runs its action.
TEST_F(KEGUIToolsTweens, ASecondCurveFlightStopsInPlaceWhileALiftedFlightCompletesFirst) {
  MakeDispatcher();
  SceneObject* coin = Make("coin");
  Make("bag", {100, 0, 0});
  Make("box", {0, -100, 0});
  engine::Transform* trans = coin->GetTransform();

  Run("KEGUITools.PlayBezierAnim(coin, {x = 0, y = 40, z = 0}, 1, bag, 1, function() "
      "record('first') end)");
  StepSeconds(0.4);
  const Vector3 midway = trans->Position();
  EXPECT_GT(midway.y, 1.0f);  // bent upwards by the offset
  Run("KEGUITools.PlayBezierAnim(coin, {x = 0, y = 0, z = 0}, 1, box, 1, function() "
      "record('second') end)");
  // No frame is stepped between the second call and this check, so it shows that the call itself
  // leaves the coin where the first flight had brought it.
  ExpectNear(trans->Position(), midway);
  StepSeconds(1.04);
  ExpectNear(trans->Position(), {0, -100, 0});
  // The first flight's action is dropped with it. Had it been completed instead, "first" would
  // stand before "second" in the list.
  EXPECT_EQ(Calls(), std::vector<std::string>{"second"});

  Run("calls = {}");
  Run("KEGUITools.PlayFlyAnim(coin, {x = 0, y = 0, z = 0}, 0.1, bag, 1, function() record('fly') "
      "end)");
  // Lift and rest take 0.1 s each, so at 0.3 s the coin is 0.1 s into its flight to the bag when
  // the move arrives.
  StepSeconds(0.3);
  Run("KEGUITools.PlayMoveAnim(coin, {x = 0, y = 10, z = 0}, 0.5, function(p) record(p.x .. ',' .. "
      "p.y) end)");
  // Again without a step: the move's call alone puts the coin on the bag and runs the flight's
  // action, before the move has made any progress of its own.
  ExpectNear(trans->Position(), {100, 0, 0});
  EXPECT_EQ(Calls(), std::vector<std::string>{"fly"});
  StepSeconds(0.54);
  ExpectNear(trans->Position(), {100, 10, 0});
  // The move adds its offset to the place where the flight was completed, 0 + 10 = 10 in y, and
  // hands its end position to the callback. Lua writes floats with a decimal part, hence
  // "100.0,10.0".
  EXPECT_EQ(Calls(), (std::vector<std::string>{"fly", "100.0,10.0"}));
}

TEST_F(KEGUIToolsTweens, AFlightCurveMeetsItsMathAndEndsOnTheDestination) {
  MakeDispatcher();
  // Start and destination differ in z (5 and 9) so that the z the curve ends with can be told from
  // both of them.
  SceneObject* coin = Make("coin", {0, 0, 5});
  Make("bag", {100, 0, 9});
  // A linear t: at t = 0.5 the cubic curve stands at P0/8 + 3 P1/8 + 3 P2/8 + P3/8, the z that
  // of P1 (5 + 4 × 0.25 = 6).
  Run("KEGUITools.PlayBezierAnim(coin, {x = 0, y = 40, z = 0}, 1, bag, 1, done)");
  StepSeconds(0.5);
  // With both inner points 40 up, y is 3 × 40 / 8 + 3 × 40 / 8 = 30. The x of 50 is half-way to
  // the bag, as the curve is symmetric along x.
  ExpectNear(coin->GetTransform()->Position(), {50, 30, 6}, 0.05f);
  StepSeconds(0.52);
  // Destination here means x and y: z is already 6 at half-time and stays there, short of the
  // bag's 9.
  ExpectNear(coin->GetTransform()->Position(), {100, 0, 6}, 0.05f);
  EXPECT_EQ(Calls(), std::vector<std::string>{"done"});
}

// The coin goes at 0.1 s of a 0.2 s flight, and the clock then runs on to 0.4 s. A tween that
// outlived its object would have called `done` by then.
TEST_F(KEGUIToolsTweens, AFlightOfADestroyedObjectNeverCallsBack) {
  MakeDispatcher();
  SceneObject* coin = Make("coin");
  Make("bag", {100, 0, 0});
  Run("KEGUITools.PlayBezierAnim(coin, {x = 0, y = 0, z = 0}, 0.2, bag, 1, done)");
  StepSeconds(0.1);
  engine::DestroyImmediate(coin);
  StepSeconds(0.3);
  EXPECT_TRUE(Calls().empty());
}

// The order of the two halves matters. The silent case needs a scene without a dispatcher, and the
// one MakeDispatcher adds stays for the rest of the test.
TEST_F(KEGUIToolsTweens, FlightsAndRollsReportWhatIsMissing) {
  Make("coin");
  Make("bag", {100, 0, 0});
  // Without the dispatcher a flight ends silently once it has a destination.
  Run("KEGUITools.PlayBezierAnim(coin, {x = 0, y = 0, z = 0}, 1, bag, 1, done)");
  Run("KEGUITools.PlayFlyAnim(coin, {x = 0, y = 0, z = 0}, 1, bag, 1, done)");
  EXPECT_TRUE(Said().empty());
  // The silence must not hide a tween that was started all the same, so the count of active ones
  // is checked as well.
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);

  MakeDispatcher();
  struct Case {
    const char* chunk;
    const char* said;
  };
  // Each chunk has one bad argument and is paired with the single line it must produce. The texts
  // are compared whole, channel included, so rewording a message in the toolkit means changing it
  // here too. `coin` serves as the bad roll target because it carries no text component, and an
  // empty list of points is reported in the same words as a null transform.
  const Case cases[] = {
      {"KEGUITools.PlayBezierAnim(coin, {x = 0, y = 0, z = 0}, 1, nil, 1, done)",
       "printd:Not found target, in PlayFlyAnim"},
      {"KEGUITools.PlayFlyAnim(nil, {x = 0, y = 0, z = 0}, 1, bag, 1, done)",
       "printd:Not found Transform opt, in PlayFlyAnim"},
      {"KEGUITools.PlayBezierAnim(coin, {x = 0, y = 0, z = 0}, 1, bag, 36, done)",
       "printd:PlayBezierAnim: 36 is no ease number."},
      {"KEGUITools.PlayAnimNumRoll(coin, 1, 0, 10)",
       "printd:PlayAnimNumRoll faild, Not found target by param 1#"},
      {"KEGUITools.MoveTransform(nil, {x = 0, y = 1, z = 0}, 1, true, record, 1)",
       "printd:!Input param1[Transform] is null."},
      {"KEGUITools.ScaleTransform(nil, {x = 1, y = 1, z = 1}, 1, true, record, 1, false)",
       "printd:!Input param1[Transform] is null."},
      {"KEGUITools.RotateTransform(nil, {x = 0, y = 0, z = 1}, 1, true, record, 1)",
       "printd:!Input parm1[Transform] is null."},
      {"KEGUITools.TransformDoLocalCurvePath(coin.Transform, {}, 1, record, 1)",
       "printd:!Input param1[Transform] is null."},
      {"KEGUITools.StopAnimFade(nil)", "warning:Stop Animi failed, parm 1# obj is null."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chunk);
    // Emptied per case, because the comparison below demands exactly one line.
    Run("said = {}");
    Run(c.chunk);
    EXPECT_EQ(Said(), std::vector<std::string>{c.said});
  }
  // Checked once after all cases: none of the refused calls may have left a tween running or
  // reached its callback.
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);
  EXPECT_TRUE(Calls().empty());
}

// Complements the reports above: a nil argument is answered with a line on a script channel, while
// a value of the wrong type raises a Lua error. The wrong values are a plain Transform in place of
// a RectTransform, a table in place of a Transform, numbers in place of points and a scene object
// in place of an AudioSource.
TEST_F(KEGUIToolsTweens, TypedArgumentsOfAnotherKindAreLuaArgumentErrors) {
  Make("coin");
  EXPECT_NE(ErrorOf("KEGUITools.SetObjPingPong(coin.Transform, 10, 1)"), "");
  EXPECT_NE(ErrorOf("KEGUITools.MoveTransform(said, {x = 0, y = 1, z = 0}, 1, true)"), "");
  EXPECT_NE(ErrorOf("KEGUITools.TransformDoLocalCurvePath(coin.Transform, {1, 2}, 1)"), "");
  EXPECT_NE(ErrorOf("KEGUITools.FadeSound(coin, 1, done)"), "");
}

// The formatter runs on each frame's value, but the label is only written when the formatted text
// differs from the previous one. `seen` records the values themselves, so the test can check their
// course apart from the text.
TEST_F(KEGUIToolsTweens, ARollReachesExactlyItsEndAndWritesOnlyChangedTexts) {
  engine::ui::Text* label = Label("label", "start");
  Run(R"(
    seen = {}
    function hundreds(v) seen[#seen + 1] = v; return tostring(v // 100) end
    KEGUITools.PlayAnimNumRoll(label, 1, 0, 1000, hundreds)
  )");
  // The call writes nothing by itself when the roll has a duration; the old text stays until the
  // first frame.
  EXPECT_EQ(label->GetText(), "start");
  StepSeconds(0.1);
  // The text only changes once per hundred; a text put in meanwhile stays until it does.
  label->SetText("mine");
  Step();
  // Copied now, because the roll overwrites "mine" as soon as its value reaches 200. The copy is
  // judged at the end of the test.
  const std::string afterOneFrame = label->GetText();
  StepSeconds(1.0);
  EXPECT_EQ(label->GetText(), "10");

  const lua::LuaTable seen = Global("seen").AsTable();
  // One second at 0.02 s per frame is 50 frames, and each of them has to ask the formatter, even
  // when the label is not written.
  ASSERT_GE(seen.Length(), 50);
  int64_t previous = 0;
  for (int64_t i = 1; i <= seen.Length(); ++i) {
    const int64_t value = seen.Get(i).AsInteger();
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 1000);
    previous = value;
  }
  EXPECT_EQ(seen.Get(seen.Length()).AsInteger(), 1000);
  // 0.12 s in the value is about 120: "1" like the frame before, so "mine" was not overwritten.
  EXPECT_EQ(afterOneFrame, "mine");
}

TEST_F(KEGUIToolsTweens, ARollOfNoDurationWritesTheEndAtOnceAndANewRollStopsTheOldOne) {
  engine::ui::Text* label = Label("label", "0");
  // Taken as a baseline, so that the later comparison shows this one call started no tween,
  // whatever else may be running.
  const size_t before = engine::tween::Tweens::ActiveCount();
  Run("KEGUITools.PlayAnimNumRoll(label, 0, 0, 1234, function(v) return 'x' .. v end)");
  EXPECT_EQ(label->GetText(), "x1234");
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), before);

  Run("KEGUITools.PlayAnimNumRoll(label, 1, 0, 500)");
  StepSeconds(0.5);
  Run("KEGUITools.PlayAnimNumRoll(label, 1, 2000, 3000)");
  // The new roll needs its own full second. The old one would have ended 0.5 s into it.
  StepSeconds(1.04);
  EXPECT_EQ(label->GetText(), "3000");

  // An immediate write stops a running roll too, so the roll cannot write over it.
  Run("KEGUITools.PlayAnimNumRoll(label, 1, 0, 500)");
  StepSeconds(0.5);
  Run("KEGUITools.PlayAnimNumRoll(label, 0, 0, 42)");
  // The stopped roll had 0.5 s left. Running a whole second takes the clock past the point where
  // it would have written "500" over "42".
  StepSeconds(1.0);
  EXPECT_EQ(label->GetText(), "42");
}

// The share of the way is floored into 32 bits: beyond that range it is held at the bound
// instead of wrapping, and the end is still exact.
TEST_F(KEGUIToolsTweens, ARollBeyondTheThirtyTwoBitRangeNeverWrapsAndEndsExactly) {
  engine::ui::Text* label = Label("label");
  struct Case {
    int64_t from;
    int64_t to;
  };
  // At an even pace the first case is 1000000000000 / 50 = 20000000000 along after one frame, far
  // above 2147483647, so it is held at the bound almost from the start. The second case does the
  // same downwards, from a start other than 0.
  const Case cases[] = {{0, 1000000000000}, {5, -9000000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    state_.SetGlobal("from", lua::Value(c.from));
    state_.SetGlobal("to", lua::Value(c.to));
    Run(R"(
      seen = {}
      KEGUITools.PlayAnimNumRoll(label, 1, from, to,
                                 function(v) seen[#seen + 1] = v; return tostring(v) end)
    )");
    StepSeconds(1.04);
    EXPECT_EQ(label->GetText(), std::to_string(c.to));
    const lua::LuaTable seen = Global("seen").AsTable();
    ASSERT_GE(seen.Length(), 50);
    // Ordered here because the second case rolls downwards, where `from` is the larger number.
    const int64_t low = std::min(c.from, c.to);
    const int64_t high = std::max(c.from, c.to);
    // Stops before the last entry: that one is the exact end, which lies far outside the 32-bit
    // share allowed for the others.
    for (int64_t i = 1; i < seen.Length(); ++i) {
      const int64_t value = seen.Get(i).AsInteger();
      // Moving towards the end, never beyond the 32-bit share of the way.
      EXPECT_GE(value, low);
      EXPECT_LE(value, high);
      // The limit is 2147483648 and not one less, because the negative bound reaches that far: 5 -
      // 2147483648 = -2147483643 in the second case.
      EXPECT_LE(std::abs(value - c.from), int64_t{2147483648});
    }
    EXPECT_EQ(seen.Get(seen.Length()).AsInteger(), c.to);
  }
}

// The fourth argument picks the direction. With true the offset is added to the current place,
// with false the tween starts at the offset place and returns. The last value given is what the
// callback receives.
TEST_F(KEGUIToolsTweens, MovesScalesAndTurnsOfTransforms) {
  SceneObject* box = Make("box", {10, 0, 0});
  engine::Transform* trans = box->GetTransform();

  // Backwards: the box jumps 100 up and comes back.
  Run("KEGUITools.MoveTransform(box.Transform, {x = 0, y = 100, z = 0}, 0.5, false, record, "
      "'moved')");
  ExpectNear(trans->LocalPosition(), {10, 100, 0});
  StepSeconds(0.3);
  // 0.3 s of 0.5 s is 60 % of the way back, which leaves 100 × 0.4 = 40.
  ExpectNear(trans->LocalPosition(), {10, 40, 0}, 0.01f);
  StepSeconds(0.24);
  ExpectNear(trans->LocalPosition(), {10, 0, 0});
  Run("KEGUITools.MoveTransform(box.Transform, {x = 5, y = 0, z = 0}, 0.5, true, record, 'again')");
  StepSeconds(0.54);
  // The offset counts from where the first move ended: 10 + 5 = 15.
  ExpectNear(trans->LocalPosition(), {15, 0, 0});
  EXPECT_EQ(Calls(), (std::vector<std::string>{"moved", "again"}));

  // An endless scale goes back and forth and never calls back.
  Run("calls = {}");
  Run("KEGUITools.ScaleTransform(box.Transform, {x = 2, y = 2, z = 2}, 0.5, true, record, "
      "'scaled', true)");
  StepSeconds(0.5);
  EXPECT_NEAR(trans->LocalScale().x, 2.0f, 0.05f);
  StepSeconds(0.5);
  EXPECT_NEAR(trans->LocalScale().x, 1.0f, 0.05f);
  // Ten more seconds are twenty further half-second legs, any of which would have shown a callback
  // at the end of a leg.
  StepSeconds(10.0);
  EXPECT_TRUE(Calls().empty());
  // An endless tween does not finish by itself, so it has to be killed here. The count of 0 also
  // shows that the two moves left nothing behind.
  Run("KEGUITools.DoKill(box.Transform)");
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);
}

// Each tween ends where its call says: the size, the hop's end, the shake's origin, the curve's
// last point (x and y; z stays).
TEST_F(KEGUIToolsTweens, RectangleTweensAndCurvePathsEndWhereTheirCallSays) {
  SceneObject* box = Make("box", {0, 0, 7});
  auto* rect = box->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({10, 10});
  state_.SetGlobal("rect", lua::Value(rect));
  Run("KEGUITools.SetTransWidthByTween(rect, {x = 50, y = 30}, 0.5, done)");
  StepSeconds(0.54);
  EXPECT_NEAR(rect->GetSizeDelta().x, 50.0f, 1e-3f);
  EXPECT_NEAR(rect->GetSizeDelta().y, 30.0f, 1e-3f);
  EXPECT_EQ(Calls(), std::vector<std::string>{"done"});

  Run("KEGUITools.JumpTransform(rect, {x = 40, y = 0, z = 7}, 20, 2, 0.5, false)");
  StepSeconds(0.24);
  // A plain slide to the same end would keep y at 0 and pass the final check too, so the hop has
  // to be caught on its way.
  EXPECT_GT(box->GetTransform()->LocalPosition().y, 1.0f);  // in the air
  StepSeconds(0.3);
  ExpectNear(box->GetTransform()->LocalPosition(), {40, 0, 7});

  Run("KEGUITools.ShakeTransform(rect, 0.5, 8, 10)");
  StepSeconds(0.1);
  // Adds up the deviation of both axes, since one of them alone may happen to be near its origin
  // at this moment.
  EXPECT_GT(
      std::abs(rect->GetAnchoredPosition().x - 40.0f) + std::abs(rect->GetAnchoredPosition().y),
      0.01f);
  StepSeconds(0.44);
  ExpectNear(box->GetTransform()->LocalPosition(), {40, 0, 7});

  Run("calls = {}");
  // The two points use both accepted forms, named fields and a plain array. Their z values of 100
  // and -100 are far from the box's 7, so following them would show at once.
  Run(R"(KEGUITools.TransformDoLocalCurvePath(box.Transform,
           {{x = 60, y = 20, z = 100}, {80, 0, -100}}, 0.5, record, 'path'))");
  StepSeconds(0.54);
  ExpectNear(box->GetTransform()->LocalPosition(), {80, 0, 7});
  EXPECT_EQ(Calls(), std::vector<std::string>{"path"});
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);
}

// `hidden` is attached first and would be the first match if inactive objects counted. Its
// untouched zero end position shows that the search passed over it.
TEST_F(KEGUIToolsTweens, TheFirstActiveMoveBelowTakesTheNewEnds) {
  SceneObject* root = Make("root");
  SceneObject* hidden = SceneObject::Create("hidden");
  hidden->GetTransform()->SetParent(root->GetTransform(), false);
  auto* asleep = hidden->AddComponent<orvessa::Anim_NMove>();
  hidden->SetActive(false);
  SceneObject* shown = SceneObject::Create("shown");
  shown->GetTransform()->SetParent(root->GetTransform(), false);
  auto* awake = shown->AddComponent<orvessa::Anim_NMove>();
  Run("KEGUITools.SetAniNMoveEndPos(root.Transform, {x = 1, y = 2, z = 3}, {x = 4, y = 5, z = 6})");
  ExpectNear(awake->StartPos, {1, 2, 3});
  ExpectNear(awake->EndPos, {4, 5, 6});
  ExpectNear(asleep->EndPos, {0, 0, 0});
}

// 0 to 720 degrees turns two full turns (summed frame by frame), not none.
TEST_F(KEGUIToolsTweens, ATurnToSevenHundredAndTwentyDegreesTurnsTwice) {
  SceneObject* wheel = Make("wheel");
  engine::Transform* trans = wheel->GetTransform();
  Run("KEGUITools.RotateTransform(wheel.Transform, {x = 0, y = 0, z = 720}, 1, true, record, "
      "'turned')");
  double turned = 0.0;
  float last = 0.0f;
  // 55 frames are 1.1 s, five frames more than the turn needs, so the callback has its time too.
  for (int frame = 0; frame < 55; ++frame) {
    Step();
    const float z = trans->EulerAngles().z;
    // Euler angles start again at 0 after 360, so each difference is brought into the range above
    // -180 up to 180. At an even pace a frame adds 720 / 50 = 14.4 degrees: a step from 345.6 to 0
    // reads -345.6 and becomes +14.4. This only works while a frame turns less than half a circle.
    double delta = z - last;
    while (delta > 180.0) delta -= 360.0;
    while (delta <= -180.0) delta += 360.0;
    turned += delta;
    last = z;
  }
  EXPECT_NEAR(turned, 720.0, 1.0);
  EXPECT_EQ(Calls(), std::vector<std::string>{"turned"});
}

// With recycling on, the second ping-pong reuses the place of the first, which it stopped; the
// first handle then names nothing and cannot touch the new tween.
TEST_F(KEGUIToolsTweens, APingPongHandleDoesNothingOnceItsTweenIsGone) {
  using engine::tween::Tweens;
  // The settings are shared by all tests of the program, so they are kept here and put back at the
  // end. Use EXPECT and not ASSERT in between: a failing ASSERT returns from the test before they
  // are restored.
  const engine::tween::TweenSettings settings = Tweens::Settings();
  Tweens::Init(true, true, engine::tween::LogBehaviour::Default, 200, 50);
  SceneObject* arrow = Make("arrow");
  auto* rect = arrow->AddComponent<engine::ui::RectTransform>();
  state_.SetGlobal("rect", lua::Value(rect));
  Run("first = KEGUITools.SetObjPingPong(rect, 10, 0.5)");
  StepSeconds(0.5);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 10.0f, 0.05f);
  Run("second = KEGUITools.SetObjPingPong(rect, 20, 0.5)");
  EXPECT_FALSE(Run("return first.IsActive")[0].AsBool());
  Step();
  // Recycled at the step: a third ping-pong takes the place back.
  Run("third = KEGUITools.SetObjPingPong(rect, 0, 0.5)");
  // Read after the zero-distance ping-pong has replaced the second one, so the checks below
  // measure from wherever that left the arrow.
  const float base = rect->GetAnchoredPosition().y;
  Run("third = KEGUITools.SetObjPingPong(rect, 20, 0.5)");
  EXPECT_FALSE(Run("return first.IsValid")[0].AsBool());
  // If the old handle still reached the reused place, Kill or Pause would stop the new tween, and
  // the IsPlaying check would fail.
  Run("first:Kill(true); first:Pause()");
  EXPECT_TRUE(Run("return third.IsPlaying")[0].AsBool());
  StepSeconds(0.5);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, base + 20.0f, 0.1f);
  StepSeconds(0.5);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, base, 0.1f);
  Tweens::Init(settings.recycleAllByDefault, settings.useSafeMode, settings.logBehaviour,
               settings.tweenCapacity, settings.sequenceCapacity);
}

TEST_F(KEGUIToolsTweens, ABreathCarriesItsIdAndStopsByIt) {
  SceneObject* arrow = Make("arrow");
  auto* rect = arrow->AddComponent<engine::ui::RectTransform>();
  state_.SetGlobal("rect", lua::Value(rect));
  Run("KEGUITools.SetObjBreath(rect, 6, {r = 1, g = 0, b = 0, a = 0.5}, 0.5, 'breath')");
  StepSeconds(0.5);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, 6.0f, 0.05f);
  // The id given as the last argument finds exactly one entry. That killing by the id then leaves
  // no active tween shows that no part of the breath runs outside it.
  EXPECT_EQ(engine::tween::Tweens::TweensById("breath").size(), 1u);
  Run("KEGUITools.DOKillSequeue('breath', false)");
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(KEGUIToolsTweens, ASoundFadesOnUnscaledTimeOnlyWhilePlaying) {
  SceneObject* speaker = Make("speaker");
  auto* source = speaker->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  // Ten seconds of sound, much longer than the 0.6 s stepped below, so the source cannot stop
  // merely because the clip ran out.
  source->SetClip(engine::AudioClip::Create("theme", 44100 * 10, 2, 44100));
  source->SetVolume(0.7f);
  state_.SetGlobal("source", lua::Value(source));

  // Not playing: called at once, the volume untouched.
  Run("KEGUITools.FadeSound(source, 1, done)");
  EXPECT_EQ(Calls(), std::vector<std::string>{"done"});
  EXPECT_FLOAT_EQ(source->Volume(), 0.7f);

  Run("calls = {}");
  source->Play();
  const float scale = engine::Time::TimeScale();
  // With the time scale at 0 a tween on scaled time would stand still, so the falling volume
  // proves that the fade runs on unscaled time.
  engine::Time::SetTimeScale(0.0f);
  Run("KEGUITools.FadeSound(source, 0.5, done)");
  StepSeconds(0.3);
  EXPECT_LT(source->Volume(), 0.7f);
  EXPECT_TRUE(source->IsPlaying());
  StepSeconds(0.3);
  engine::Time::SetTimeScale(scale);
  // Reaching zero also stops the source; at 0.3 s of the 0.5 s fade it was still playing.
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  EXPECT_EQ(Calls(), std::vector<std::string>{"done"});
}

TEST_F(KEGUIToolsTweens, FadeGroupsKeepOrDropTheCompletionAction) {
  SceneObject* panel = Make("panel");
  auto* widget = panel->AddComponent<orvessa::Anim_Widget>();
  // A fade-in without a function keeps the action an earlier one set.
  Run("KEGUITools.PlayAnimFadeIn(panel.Transform, record, 5)");
  Run("KEGUITools.PlayAnimFadeIn(panel.Transform)");
  // The test calls this by hand in place of an animation reaching its end. The first call runs the
  // kept action, and the next one finds nothing left, so an action runs once.
  widget->PlayOnAnimComplete();
  EXPECT_EQ(Calls(), std::vector<std::string>{"5.000000"});
  widget->PlayOnAnimComplete();
  EXPECT_EQ(Calls().size(), 1u);
  // Stopping the fade drops the action.
  Run("KEGUITools.PlayAnimFadeOut(panel.Transform, record, 6)");
  // The function given to the stop call is not run either: neither 6 nor 7 is added to the calls.
  // This call takes the scene object, while the fades above take its transform.
  Run("KEGUITools.StopAnimFade(panel, record, 7)");
  widget->PlayOnAnimComplete();
  EXPECT_EQ(Calls().size(), 1u);
  EXPECT_TRUE(Said().empty());
}

// The Icon tag is decided before the widget is looked for, so no complaint appears. The untagged
// object takes the same call and is reported both on the script channel, with its hierarchy and a
// line break, and in the engine log.
TEST_F(KEGUIToolsTweens, AFadeInitOnAnIconDoesNothingEvenWithoutAWidget) {
  SceneObject* icon = Make("icon");
  icon->SetTag("Icon");
  SceneObject* plain = Make("plain");
  Run("KEGUITools.SetAnimFadeInit(icon.Transform, 0)");
  EXPECT_TRUE(Said().empty());
  Run("KEGUITools.SetAnimFadeInit(plain.Transform, 0)");
  EXPECT_EQ(Said(), std::vector<std::string>{"printd:Not found Anim_Widget Component." +
                                             Tools::GetHierarchy(plain) + "\n"});
  EXPECT_TRUE(log_.Contains("-- Missing Anim_Widget"));
}

}  // namespace
}  // namespace orvessa_testing
