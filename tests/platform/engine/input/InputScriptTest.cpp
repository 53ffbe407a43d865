/*
 * Tests the text scripts that replay input into a player: first the parser alone, then scripts
 * played frame by frame. The parser tests hand text to ParseInputScript and compare the frames,
 * events and warnings that come back; where warnings matter, a LogCapture stands before the call
 * so that it catches them. The play tests write a script into the fixture's folder, load it
 * through Player().Inputs() and step frames, while a hook or a window handler notes what arrived
 * and in which frame. Hooks and handlers must be in place before the frames are stepped, and
 * frames count from 0.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../serial/SerialProbe.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/input/InputScript.h"
#include "platform/engine/time/Time.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"
#include "support/TempDir.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::ScriptedInput;
using Kind = engine::InputEvent::Kind;
using ::testing::HasSubstr;

TEST(InputScriptText, ReadsEveryEventWithItsArguments) {
  testing_support::LogCapture log;
  // Leading blanks, tabs, doubled spaces, trailing blanks and a carriage return before the line
  // end all read like single spaces, and the last line needs no line break.
  const auto script = engine::ParseInputScript(
      "# a comment\n"
      "\n"
      "0 touch-began 2 10.5 -3\n"
      "1 touch-moved 2 11 -3\r\n"
      "  2\ttouch-ended  2 12 -3  \n"
      "3 touch-canceled 7\n"
      "4 mouse-down left\n"
      "4 mouse-up RIGHT\n"
      "4 mouse-down 2\n"
      "5 mouse-move 640 360\n"
      "6 scroll 0 -1.25\n"
      "7 key-down escape\n"
      "8 key-up Alpha1",
      "test.input");
  // Comment lines and blank lines are passed over in silence; they do not count as malformed.
  EXPECT_EQ(log.Count(), 0u);
  struct Expected {
    int frame;
    Kind kind;
    int id;
    KeyCode key;
    engine::Vector2 value;
  };
  // Buttons may be named or numbered, and names ignore case: left gives id 0, RIGHT gives 1 and 2
  // stays 2. Fields that an event takes no argument for keep their defaults, so a mouse move has
  // id 0 and key None.
  const std::vector<Expected> expected = {
      {0, Kind::TouchBegan, 2, KeyCode::None, {10.5f, -3}},
      {1, Kind::TouchMoved, 2, KeyCode::None, {11, -3}},
      {2, Kind::TouchEnded, 2, KeyCode::None, {12, -3}},
      {3, Kind::TouchCanceled, 7, KeyCode::None, {}},
      {4, Kind::MouseDown, 0, KeyCode::None, {}},
      {4, Kind::MouseUp, 1, KeyCode::None, {}},
      {4, Kind::MouseDown, 2, KeyCode::None, {}},
      {5, Kind::MouseMove, 0, KeyCode::None, {640, 360}},
      {6, Kind::Scroll, 0, KeyCode::None, {0, -1.25f}},
      {7, Kind::KeyDown, 0, KeyCode::Escape, {}},
      {8, Kind::KeyUp, 0, KeyCode::Alpha1, {}},
  };
  // A size mismatch must stop the test here, because the loop indexes both lists by one count.
  ASSERT_EQ(script.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(script[i].frame, expected[i].frame);
    EXPECT_EQ(script[i].event.kind, expected[i].kind);
    EXPECT_EQ(script[i].event.id, expected[i].id);
    EXPECT_EQ(script[i].event.key, expected[i].key);
    EXPECT_TRUE(script[i].event.value.Equals(expected[i].value));
  }
}

// A message names an object and a method; its text is the rest of the line, spaces inside
// kept, blanks around it taken off, and may be empty.
TEST(InputScriptText, ReadsMessagesWithTheRestOfTheLineAsTheirText) {
  testing_support::LogCapture log;
  // The lines at frames 6 and 7 lack a method or both names, so they are dropped. The line at
  // frame 5 has both names and merely no text, which makes a complete message.
  const auto script = engine::ParseInputScript(
      "3 message SDK PublishSdkCallBack {\"messageType\": 4097, \"code\": 200}\n"
      "4\tmessage  Root/Child  Take   two  words \r\n"
      "5 message SDK ChatSdkCallBack\n"
      "6 message SDK\n"
      "7 message\n",
      "sdk.input");
  ASSERT_EQ(script.size(), 3u);
  struct Expected {
    int frame;
    const char* object;
    const char* method;
    const char* text;
  } const expected[] = {
      {3, "SDK", "PublishSdkCallBack", R"({"messageType": 4097, "code": 200})"},
      {4, "Root/Child", "Take", "two  words"},
      {5, "SDK", "ChatSdkCallBack", ""},
  };
  for (size_t i = 0; i < script.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(script[i].frame, expected[i].frame);
    EXPECT_EQ(script[i].event.kind, Kind::Message);
    EXPECT_EQ(script[i].message.objectName, expected[i].object);
    EXPECT_EQ(script[i].message.method, expected[i].method);
    EXPECT_EQ(script[i].message.text, expected[i].text);
  }
  const std::vector<std::string> warnings = log.Warnings();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0],
              HasSubstr("sdk.input:4: 'message' takes an object, a method and a text"));
  EXPECT_THAT(warnings[1],
              HasSubstr("sdk.input:5: 'message' takes an object, a method and a text"));
}

TEST(InputScriptText, ReadsWindowDragsWithTheirEdgeNumberAndCloses) {
  testing_support::LogCapture log;
  const auto script = engine::ParseInputScript(
      "2 window-drag right 1280 720\n"
      "3 window-drag Bottom-Left 900 506\n"
      "4 window-drag top-right 512 288\n"
      "5 window-close\n",
      "window.input");
  ASSERT_EQ(script.size(), 4u);
  using WindowKind = engine::ScriptedWindowEvent::Kind;
  // The event and its window part each have a kind, and the two must agree. A drag stores its edge
  // as a number, with names read in either case: right is 2, top-right 5, bottom-left 7. A close
  // leaves edge and size at 0.
  struct Expected {
    Kind kind;
    WindowKind windowKind;
    int edge;
    int width;
    int height;
  } const expected[] = {
      {Kind::WindowDrag, WindowKind::Drag, 2, 1280, 720},
      {Kind::WindowDrag, WindowKind::Drag, 7, 900, 506},
      {Kind::WindowDrag, WindowKind::Drag, 5, 512, 288},
      {Kind::WindowClose, WindowKind::Close, 0, 0, 0},
  };
  for (size_t i = 0; i < script.size(); ++i) {
    SCOPED_TRACE(i);
    // The script's frames run from 2 to 5 without a gap, so entry i belongs to frame i + 2.
    EXPECT_EQ(script[i].frame, static_cast<int>(i) + 2);
    EXPECT_EQ(script[i].event.kind, expected[i].kind);
    EXPECT_EQ(script[i].window.kind, expected[i].windowKind);
    EXPECT_EQ(script[i].window.edge, expected[i].edge);
    EXPECT_EQ(script[i].window.width, expected[i].width);
    EXPECT_EQ(script[i].window.height, expected[i].height);
  }
  EXPECT_TRUE(log.Warnings().empty());
}

TEST(InputScriptText, SkipsEachMalformedLineNamingTheFileAndLine) {
  struct Bad {
    const char* line;
    const char* problem;
  };
  // Event words must match in case, unlike button and edge names. Edges go by name only, while
  // buttons may also be numbers up to 2. None is refused as a key although KeyCode has it. Range
  // counts as well as spelling: 99999999999 does not fit a 32-bit int, and 1e39 lies above the
  // largest float, about 3.4e38.
  const std::vector<Bad> cases = {
      {"x touch-began 0 1 1", "'x' is not a frame number"},
      {"-1 key-down A", "'-1' is not a frame number"},
      {"99999999999 key-down A", "'99999999999' is not a frame number"},
      {"3", "an event must follow the frame number"},
      {"3 jump", "unknown event 'jump'"},
      {"3 Touch-Began 0 1 1", "unknown event 'Touch-Began'"},
      {"3 touch-began 0 1", "'touch-began' takes a finger, x and y"},
      {"3 touch-canceled", "'touch-canceled' takes a finger"},
      {"3 touch-canceled 1 2", "'touch-canceled' takes a finger"},
      {"3 touch-moved one 1 1", "'one' is not a finger"},
      {"3 touch-moved 1.5 1 1", "'1.5' is not a finger"},
      {"3 mouse-down 3", "'3' is not a mouse button"},
      {"3 mouse-up back", "'back' is not a mouse button"},
      {"3 mouse-move 1 nan", "'nan' is not a number"},
      {"3 scroll inf 0", "'inf' is not a number"},
      {"3 scroll 1e39 0", "'1e39' is not a number"},
      {"3 mouse-move 1,5 2", "'1,5' is not a number"},
      {"3 key-down Enter", "'Enter' is not a key name"},
      {"3 key-up None", "'None' is not a key name"},
      {"3 key-up", "'key-up' takes a key name"},
      {"3 window-drag middle 800 600", "'middle' is not a window edge"},
      {"3 window-drag 2 800 600", "'2' is not a window edge"},
      {"3 window-drag right 800", "'window-drag' takes an edge, a width and a height"},
      {"3 window-drag right 0 600", "'0 600' is not a window size"},
      {"3 window-drag right 800 60.5", "'800 60.5' is not a window size"},
      {"3 window-close now", "'window-close' takes nothing"},
  };
  std::string text = "1 key-down A\n";
  for (const Bad& c : cases) text += std::string(c.line) + "\n";
  text += "2 key-up A\n";
  testing_support::LogCapture log;
  const auto script = engine::ParseInputScript(text, "game/play.input");
  ASSERT_EQ(script.size(), 2u) << "the good lines around the bad ones still count";
  EXPECT_EQ(script[0].event.kind, Kind::KeyDown);
  EXPECT_EQ(script[1].event.kind, Kind::KeyUp);
  const std::vector<std::string> warnings = log.Warnings();
  // Equal counts mean one warning for each bad line and none for the good ones, which is what lets
  // warnings[i] be paired with cases[i].
  ASSERT_EQ(warnings.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_THAT(warnings[i],
                HasSubstr("game/play.input:" + std::to_string(i + 2) + ": " + cases[i].problem))
        << cases[i].line;
    EXPECT_THAT(warnings[i], HasSubstr("the line is skipped"));
  }
}

// Frames 5, 2, 5, 2, 0 come out as 0, 2, 2, 5, 5. The sort has to be stable: if lines of one frame
// changed places, a key could go up before it went down.
TEST(InputScriptText, PutsEventsInFrameOrderKeepingTheOrderOfLinesWithinAFrame) {
  const auto script = engine::ParseInputScript(
      "5 key-down B\n2 key-down A\n5 key-up B\n2 key-up A\n0 mouse-move 1 1\n", "s");
  std::vector<std::string> order;
  order.reserve(script.size());
  // Each event is flattened to frame, event word and key name, so one list comparison covers the
  // order. A mouse move has no key, hence the None in its text.
  for (const ScriptedInput& input : script)
    order.push_back(std::to_string(input.frame) + engine::InputEventWord(input.event.kind) +
                    engine::KeyCodeName(input.event.key));
  EXPECT_THAT(order, ::testing::ElementsAre("0mouse-moveNone", "2key-downA", "2key-upA",
                                            "5key-downB", "5key-upB"));
}

TEST(InputScriptText, AFileThatCannotBeReadGivesNothing) {
  testing_support::TempDir folder;
  // The result is an optional: it holds nothing when the file cannot be read, but holds an empty
  // list when the file is readable and has no events.
  EXPECT_FALSE(engine::ReadInputScript((folder.Path() / "missing.input").string()));
  EXPECT_FALSE(engine::ReadInputScript(folder.Path().string())) << "a folder";
  // The temporary stream is destroyed at the end of the statement, which closes the file before it
  // is read.
  std::ofstream(folder.Path() / "empty.input") << "";
  const auto empty = engine::ReadInputScript((folder.Path() / "empty.input").string());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// Adds nothing to the player fixture; it gives the play tests a suite name of their own.
class InputScriptPlay : public testing_support::PlayerFixture {};

TEST_F(InputScriptPlay, EventsHappenInTheFramesTheScriptNames) {
  const std::filesystem::path file = Folder() / "tap.input";
  std::ofstream(file) << "2 touch-began 0 100 100\n"
                         "2 touch-ended 0 100 100\n"
                         "4 key-down Escape\n"
                         "bad line\n"
                         "5 key-up Escape\n";
  // A malformed line does not fail the load: the call returns true, and the four good lines out of
  // five are left to play.
  ASSERT_TRUE(Player().Inputs().LoadScript(file.string()));
  EXPECT_THAT(log_.Warnings().at(0), HasSubstr("tap.input:4: 'bad' is not a frame number"));
  EXPECT_EQ(Player().Inputs().ScriptEventsLeft(), 4);

  std::vector<std::string> frames;
  // The hook runs in the Tick phase, so it sees the input as game code would in that frame. It
  // adds an entry for frames without input too, which proves that nothing arrives early or late.
  Player().AddPhaseHook(engine::FramePhase::Tick, [&] {
    std::string seen = std::to_string(engine::Time::FrameCount()) + ":";
    if (engine::Input::TouchCount() > 0)
      seen += engine::Input::GetTouch(0)->phase == engine::TouchPhase::Began ? "began" : "ended";
    if (engine::Input::GetKeyDown(KeyCode::Escape)) seen += "escape";
    if (engine::Input::GetKeyUp(KeyCode::Escape)) seen += "released";
    frames.push_back(seen);
  });
  StepFrames(7);
  // Both halves of the tap are scripted for frame 2, yet the end is seen in frame 3. A touch shows
  // one phase per frame, so the end waits for the next one and the tap is not lost.
  EXPECT_THAT(frames, ::testing::ElementsAre("0:", "1:", "2:began", "3:ended", "4:escape",
                                             "5:released", "6:"));
  EXPECT_EQ(Player().Inputs().ScriptEventsLeft(), 0);
}

// A message reaches the named object's method in the frame the script names, after that
// frame's input; one for an object that is not there is a warning.
TEST_F(InputScriptPlay, MessagesReachTheNamedObjectInTheirFrame) {
  engine::SceneObject* target = engine::SceneObject::Create("Target");
  target->AddComponent<testing_support::FieldProbe>();
  // The journal is shared state reached through the class, so whatever it already holds must go
  // before the run.
  testing_support::FieldProbe::Journal().clear();
  const std::filesystem::path file = Folder() / "messages.input";
  // The message stands above the key press in the same frame. The expected "after escape"
  // therefore shows that input is applied first, whatever the order of the lines.
  std::ofstream(file) << "3 message Target Take {\"a\": 1}\n"
                         "3 key-down Escape\n"
                         "4 message Nobody Take x\n";
  ASSERT_TRUE(Player().Inputs().LoadScript(file.string()));
  std::vector<std::string> seen;
  // Emptying the journal after each look means a call is noted once, under the frame in which it
  // arrived.
  Player().AddPhaseHook(engine::FramePhase::Input, [&] {
    for (const std::string& line : testing_support::FieldProbe::Journal()) {
      seen.push_back(std::to_string(engine::Time::FrameCount()) + " " + line +
                     (engine::Input::GetKeyDown(KeyCode::Escape) ? " after escape" : ""));
    }
    testing_support::FieldProbe::Journal().clear();
  });
  StepFrames(6);
  EXPECT_THAT(seen, ::testing::ElementsAre("3 Target:Take(s:{\"a\": 1}) after escape"));
  EXPECT_THAT(log_.Warnings(),
              ::testing::Contains(HasSubstr("message Take ignored: no object 'Nobody'")));
}

// Window events go to the window handler in their frame, after the frame's input and in line
// order with messages; without a handler each is a warning.
TEST_F(InputScriptPlay, WindowEventsReachTheWindowHandlerInTheirFrame) {
  engine::SceneObject* target = engine::SceneObject::Create("Target");
  target->AddComponent<testing_support::FieldProbe>();
  testing_support::FieldProbe::Journal().clear();
  std::vector<std::string> seen;
  // The handler is set on the class, not on this player, and it holds a reference to the local
  // list, so it has to be taken out before the test ends.
  engine::InputDriver::SetWindowEventHandler([&](const engine::ScriptedWindowEvent& event) {
    // The journal is not emptied during this run, so its last entry tells whether the message came
    // before the window event: it is still empty at the drag in frame 2 and filled at the close in
    // frame 3.
    const std::vector<std::string>& journal = testing_support::FieldProbe::Journal();
    seen.push_back(std::to_string(engine::Time::FrameCount()) +
                   (event.kind == engine::ScriptedWindowEvent::Kind::Close ? " close" : " drag ") +
                   (event.kind == engine::ScriptedWindowEvent::Kind::Close
                        ? ""
                        : std::to_string(event.edge) + " " + std::to_string(event.width) + "x" +
                              std::to_string(event.height)) +
                   (engine::Input::GetKeyDown(KeyCode::Escape) ? " after escape" : "") +
                   (journal.empty() ? "" : " after " + journal.back()));
  });
  const std::filesystem::path file = Folder() / "window.input";
  std::ofstream(file) << "2 window-drag bottom-right 800 450\n"
                         "2 key-down Escape\n"
                         "3 message Target Take x\n"
                         "3 window-close\n"
                         "5 window-close\n";
  ASSERT_TRUE(Player().Inputs().LoadScript(file.string()));
  // Five steps cover frames 0 to 4. The close scripted for frame 5 is still waiting when the
  // handler is removed, so it meets no handler and becomes the warning checked below.
  StepFrames(5);
  engine::InputDriver::SetWindowEventHandler({});
  StepFrames(2);
  // The close in frame 3 has no "after escape", because GetKeyDown is true only in the frame of
  // the press, here frame 2.
  EXPECT_THAT(seen, ::testing::ElementsAre("2 drag 8 800x450 after escape",
                                           "3 close after Target:Take(s:x)"));
  EXPECT_THAT(log_.Warnings(),
              ::testing::Contains(HasSubstr("window-close ignored: no player window")));
}

TEST_F(InputScriptPlay, AScriptThatCannotBeReadIsAnErrorAndKeepsTheOldOne) {
  const std::filesystem::path file = Folder() / "one.input";
  // No frame is stepped in this test, so the single event must still be pending at the end. A
  // count of 0 would mean that the failed load had thrown the earlier script away.
  std::ofstream(file) << "100 key-down A\n";
  ASSERT_TRUE(Player().Inputs().LoadScript(file.string()));
  EXPECT_FALSE(Player().Inputs().LoadScript((Folder() / "none.input").string()));
  // The path between the two checked pieces differs from run to run, so only the text around it
  // and the file name are compared.
  EXPECT_THAT(log_.Errors().at(0), HasSubstr("the input script '"));
  EXPECT_THAT(log_.Errors().at(0), HasSubstr("none.input' cannot be read"));
  EXPECT_EQ(Player().Inputs().ScriptEventsLeft(), 1);
}

}  // namespace
