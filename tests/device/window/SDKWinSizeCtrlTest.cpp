#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "device/window/SDKWinSizeCtrl.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/SystemCursors.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/update/DownLoadHelper.h"

namespace orvessa_testing {
namespace {

using engine::DesktopWindows;
using engine::Screen;
using engine::WindowRect;
using orvessa::SDKWinSizeCtrl;
using ::testing::HasSubstr;

// The player window at (100, 100) with a frame of 16 x 39 pixels around a client area of
// 1024 x 576 on a monitor of 2560 x 1600, and a control on an object of its own that a script
// listens to: `changes` collects "<width>x<height>[ full]" for each size change it reports and
// `events` the names of the script events.
class SDKWinSizeCtrlTest : public ScriptFixture {
 protected:
  SDKWinSizeCtrlTest() {
    engine::ScreenSettings screen;
    screen.width = 1024;
    screen.height = 576;
    screen.monitorWidth = 2560;
    screen.monitorHeight = 1600;
    Screen::Configure(screen);
    window_ = DesktopWindows::CreatePlayerWindow();
    Run(R"(events = {}
           changes = {}
           Events = { Emit = function(self, name) events[#events + 1] = name end })");
  }
  void TearDown() override {
    if (control_) engine::DestroyImmediate(control_->GetSceneObject());
    DesktopWindows::Reset();
    engine::SystemCursors::Reset();
    Screen::Reset();
    orvessa::DownLoadHelper::IsGameReady = false;
    ScriptFixture::TearDown();
  }

  // Adds the control (woken at once), lets `configure` change its settings, then runs its first
  // frame with the script listening.
  SDKWinSizeCtrl* StartControl(void (*configure)(SDKWinSizeCtrl&) = nullptr) {
    control_ = Make("WinSize")->AddComponent<SDKWinSizeCtrl>();
    if (configure) configure(*control_);
    Run(R"(SDKWinSizeCtrl.instance.resolutionChangedEvent:AddListener(function(w, h, full)
             changes[#changes + 1] = w .. 'x' .. h .. (full and ' full' or '')
           end))");
    Step();
    return control_;
  }

  std::string Changes() { return Run("return table.concat(changes, ',')").at(0).AsString(); }
  std::string Events() { return Run("return table.concat(events, ',')").at(0).AsString(); }
  static std::string ScreenSize() {
    return std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) +
           (Screen::FullScreen() ? " full" : "");
  }
  WindowRect Outer() const {
    WindowRect rect;
    DesktopWindows::GetWindowRect(window_, rect);
    return rect;
  }

  engine::WindowHandle window_ = 0;
  SDKWinSizeCtrl* control_ = nullptr;
};

// A drag: the edge (edges 1 to 8 are dragged by the user towards a client size; any other goes
// out with the proposed client area at the window's place) and what the window then is.
struct SizingCase {
  const char* name;
  int edge;
  int width;
  int height;
  WindowRect outer;  // the window's outer rectangle afterwards
  const char* client;
};

class SDKWinSizeCtrlSizing : public SDKWinSizeCtrlTest,
                             public ::testing::WithParamInterface<SizingCase> {};

TEST_P(SDKWinSizeCtrlSizing, KeepsTheAspectWithinTheLimits) {
  const SizingCase& c = GetParam();
  StartControl();
  ASSERT_EQ(ScreenSize(), "1024x576");
  ASSERT_EQ(Outer(), (WindowRect{100, 100, 1140, 715}));
  if (c.edge >= 1 && c.edge <= 8) {
    ASSERT_TRUE(DesktopWindows::DragBorder(window_, c.edge, c.width, c.height));
  } else {
    ASSERT_TRUE(DesktopWindows::SendSizing(
        window_, c.edge, WindowRect{100, 100, 100 + c.width + 16, 100 + c.height + 39}));
  }
  EXPECT_EQ(Outer(), c.outer);
  EXPECT_EQ(ScreenSize(), c.client);
  EXPECT_EQ(Changes(), c.client) << "reported once, with the client size";
}

// 16:9 throughout; a width of 1280 makes a height of 720, a height of 720 a width of 1280.
INSTANTIATE_TEST_SUITE_P(
    Edges, SDKWinSizeCtrlSizing,
    ::testing::Values(
        SizingCase{"RightTo1280", 2, 1280, 576, {100, 100, 1396, 859}, "1280x720"},
        SizingCase{"RightTo300ClampsTo512", 2, 300, 576, {100, 100, 628, 427}, "512x288"},
        SizingCase{"LeftKeepsTheRightSide", 1, 1280, 576, {-156, 100, 1140, 859}, "1280x720"},
        SizingCase{"TopKeepsTheBottom", 3, 1024, 720, {100, -44, 1396, 715}, "1280x720"},
        SizingCase{"Bottom", 6, 1024, 720, {100, 100, 1396, 859}, "1280x720"},
        SizingCase{"TopLeftFollowsTheWidth", 4, 1280, 700, {-156, -44, 1140, 715}, "1280x720"},
        SizingCase{"TopRightFollowsTheWidth", 5, 1280, 700, {100, -44, 1396, 715}, "1280x720"},
        SizingCase{"BottomLeftFollowsTheWidth", 7, 1280, 700, {-156, 100, 1140, 859}, "1280x720"},
        SizingCase{"BottomRightFollowsTheWidth", 8, 1280, 700, {100, 100, 1396, 859}, "1280x720"},
        // 4096 x 16 / 9 = 7281.78: the width follows the clamped height past its own limit.
        SizingCase{"HeightBeyond4096", 6, 1024, 5000, {100, 100, 7398, 4235}, "7282x4096"},
        SizingCase{"AnyOtherEdgeChangesNothing", 9, 900, 600, {100, 100, 1016, 739}, "900x600"}),
    [](const auto& param) { return std::string(param.param.name); });

// Halves go to the even neighbour, as Python's round() does: round(512.5) = 512,
// round(513.5) = 514, round(769.5) = 770, round(772.5) = 772.
TEST_F(SDKWinSizeCtrlTest, RoundsHalvesToTheEvenNeighbour) {
  struct Half {
    float aspectWidth;
    float aspectHeight;
    int edge;
    int width;
    int height;
    const char* client;
  };
  const Half halves[] = {
      {2, 1, 2, 1025, 600, "1025x512"},
      {2, 1, 2, 1027, 600, "1027x514"},
      {3, 2, 6, 900, 513, "770x513"},
      {3, 2, 6, 900, 515, "772x515"},
  };
  StartControl();
  for (const Half& half : halves) {
    SCOPED_TRACE(half.client);
    control_->SetAspectRatio(half.aspectWidth, half.aspectHeight, false);
    DesktopWindows::DragBorder(window_, half.edge, half.width, half.height);
    EXPECT_EQ(ScreenSize(), half.client);
  }
}

TEST_F(SDKWinSizeCtrlTest, TheFirstFrameAppliesTheAspectAndTheDragsFromTheInputScriptFollowIt) {
  StartControl([](SDKWinSizeCtrl& c) {
    c.aspectRatioWidth = 4;
    c.aspectRatioHeight = 3;
  });
  EXPECT_EQ(ScreenSize(), "1024x768") << "the width kept, the height of 4:3";
  EXPECT_EQ(Changes(), "") << "applying the ratio is no reported change";
  PlayInput({{0, "window-drag right 1200 768"}, {2, "window-drag bottom 1200 600"}});
  EXPECT_EQ(ScreenSize(), "800x600");
  EXPECT_EQ(Changes(), "1200x900,800x600");
}

// The control takes the first window of this thread whose class name, read into a buffer one
// longer than the player class name, is that name.
TEST_F(SDKWinSizeCtrlTest, FindsThePlayerWindowAmongThisThreadsWindowsOnly) {
  DesktopWindows::Reset();
  engine::WindowHandle otherThread = 0;
  std::thread([&] {
    otherThread = DesktopWindows::OpenWindow(SDKWinSizeCtrl::PLAYER_WND_CLASSNAME,
                                             WindowRect{0, 0, 800, 600});
  }).join();
  const engine::WindowHandle tool = DesktopWindows::OpenWindow("ToolWindow", {0, 0, 300, 200});
  window_ = DesktopWindows::CreatePlayerWindow();
  std::vector<uint32_t> seen;
  for (engine::WindowHandle w : {otherThread, tool}) {
    DesktopWindows::SetWindowProcedure(
        w, [&seen](engine::WindowHandle h, uint32_t message, std::intptr_t first, WindowRect* r) {
          seen.push_back(message);
          return DesktopWindows::DefaultWindowProcedure(h, message, first, r);
        });
  }
  StartControl();
  DesktopWindows::DragBorder(window_, 2, 1280, 576);
  EXPECT_EQ(ScreenSize(), "1280x720") << "the player window got the control's procedure";
  DesktopWindows::SendSizing(otherThread, 2, {0, 0, 900, 600});
  DesktopWindows::SendSizing(tool, 2, {0, 0, 900, 200});
  WindowRect rect;
  DesktopWindows::GetWindowRect(tool, rect);
  EXPECT_EQ(rect, (WindowRect{0, 0, 900, 200})) << "other windows keep their own procedure";
  EXPECT_EQ(Changes(), "1280x720");
  EXPECT_THAT(seen, ::testing::ElementsAre(SDKWinSizeCtrl::WM_SIZING, SDKWinSizeCtrl::WM_SIZING));
}

// Every message goes on to the procedure the control replaced, a sizing message with the
// rectangle the control made of it.
TEST_F(SDKWinSizeCtrlTest, PassesEveryMessageOnToTheProcedureBefore) {
  struct Seen {
    uint32_t message;
    std::intptr_t first;
    WindowRect rect;
  };
  std::vector<Seen> seen;
  DesktopWindows::SetWindowProcedure(window_, [&seen](engine::WindowHandle h, uint32_t message,
                                                      std::intptr_t first, WindowRect* rect) {
    seen.push_back({message, first, rect ? *rect : WindowRect{}});
    DesktopWindows::DefaultWindowProcedure(h, message, first, rect);
    return std::intptr_t{77};
  });
  StartControl();
  WindowRect any{1, 2, 3, 4};
  EXPECT_EQ(DesktopWindows::SendMessage(window_, 5, 9, &any), 77);
  EXPECT_EQ(any, (WindowRect{1, 2, 3, 4}));
  DesktopWindows::DragBorder(window_, 2, 1280, 576);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, 5u);
  EXPECT_EQ(seen[0].first, 9);
  EXPECT_EQ(seen[1].message, 532u);
  EXPECT_EQ(seen[1].first, 2);
  EXPECT_EQ(seen[1].rect, (WindowRect{100, 100, 1396, 859}));
}

// Full screen fits the aspect into the monitor last seen while windowed.
TEST_F(SDKWinSizeCtrlTest, GoingFullScreenFitsTheAspectIntoTheMonitor) {
  struct Fit {
    float aspectWidth;
    float aspectHeight;
    const char* result;
  };
  for (const Fit& fit :
       {Fit{16, 9, "2560x1440 full"}, Fit{4, 3, "2133x1600 full"}, Fit{16, 10, "2560x1600 full"}}) {
    SCOPED_TRACE(fit.result);
    Screen::SetResolution(1024, 576, false);
    control_ = nullptr;
    Run("changes = {}");
    StartControl(nullptr);
    control_->SetAspectRatio(fit.aspectWidth, fit.aspectHeight, false);
    Screen::SetFullScreen(true);
    Step();
    EXPECT_EQ(ScreenSize(), fit.result);
    EXPECT_EQ(Changes(), fit.result);
    engine::DestroyImmediate(control_->GetSceneObject());
    control_ = nullptr;
  }
}

TEST_F(SDKWinSizeCtrlTest, FullScreenThatIsNotAllowedIsLeftAtOnce) {
  StartControl([](SDKWinSizeCtrl& c) { c.allowFullscreen = false; });
  Screen::SetFullScreen(true);
  Step();
  EXPECT_EQ(ScreenSize(), "1024x576");
  Step();
  EXPECT_EQ(ScreenSize(), "1024x576");
  EXPECT_EQ(Changes(), "");
}

// Leaving full screen returns to the windowed size OnSwitchFullScreen prepared; without one,
// to defaultWinSize.
TEST_F(SDKWinSizeCtrlTest, LeavingFullScreenReturnsToThePreparedSize) {
  struct Leave {
    const char* name;
    const char* prepare;  // a script chunk run before the switch
    const char* warning;
    const char* windowed;
  };
  const Leave leaves[] = {
      {"prepared going full screen: the smaller window",
       "SDKWinSizeCtrl.instance:OnSwitchFullScreen(true)",
       "-- OnSwitchFullScreen fullscr:True -1, -1 -> 1024, 576\n", "1024x576"},
      {"prepared leaving it: the default", "SDKWinSizeCtrl.instance:OnSwitchFullScreen(false)",
       "-- OnSwitchFullScreen fullscr:False -1, -1 -> 1280, 900\n", "1280x900"},
      {"not prepared: the default", "", nullptr, "1280x900"},
  };
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.name);
    Screen::SetResolution(1024, 576, false);
    Run("changes = {}");
    StartControl();
    log_.Clear();
    Run(leave.prepare);
    if (leave.warning) {
      ASSERT_EQ(log_.Warnings().size(), 1u);
      EXPECT_THAT(log_.Warnings()[0], HasSubstr(leave.warning));
      EXPECT_EQ(log_.Warnings()[0].rfind('[', 0), 0u) << "with the frame and time prefix";
    }
    Screen::SetFullScreen(true);
    Step();
    Screen::SetFullScreen(false);
    Step();
    EXPECT_EQ(ScreenSize(), leave.windowed);
    EXPECT_EQ(Changes(), std::string("2560x1440 full,") + leave.windowed);
    engine::DestroyImmediate(control_->GetSceneObject());
    control_ = nullptr;
  }
}

TEST_F(SDKWinSizeCtrlTest, OnSwitchFullScreenKeepsASizeOnceSetAndSkipsAWindowAsLargeAsTheMonitor) {
  Screen::SetResolution(2560, 1440, false);
  StartControl();
  control_->OnSwitchFullScreen(true);
  EXPECT_THAT(log_.Warnings().back(), HasSubstr("fullscr:True -1, -1 -> 1280, 900\n"))
      << "as wide as the monitor";
  control_->OnSwitchFullScreen(true);
  EXPECT_THAT(log_.Warnings().back(), HasSubstr("fullscr:True 1280, 900 -> 1280, 900\n"));
}

// Once a windowed size is set, a window of another size gets its height at the aspect.
TEST_F(SDKWinSizeCtrlTest, AWindowedSizeChangeKeepsTheHeightAtTheAspect) {
  StartControl();
  control_->OnSwitchFullScreen(true);  // sets the windowed size, 1024 x 576
  Screen::SetResolution(1000, 700, false);
  Step();
  EXPECT_EQ(ScreenSize(), "1244x700") << "700 x 16 / 9 = 1244.4";
  EXPECT_EQ(Changes(), "1244x700");
  Step();
  EXPECT_EQ(Changes(), "1244x700") << "the window now has the windowed size";
}

// Before the game is ready a close goes on and closes the window, which asks the engine to
// quit; then it only reaches the scripts.
struct CloseCase {
  const char* name;
  bool ready;
  bool windowStays;
  const char* events;
};

class SDKWinSizeCtrlClose : public SDKWinSizeCtrlTest,
                            public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SDKWinSizeCtrlClose, ClosesTheWindowUntilTheGameIsReady) {
  const CloseCase& c = GetParam();
  StartControl();
  orvessa::DownLoadHelper::IsGameReady = c.ready;
  PlayInput({{0, "window-close"}});
  EXPECT_EQ(DesktopWindows::IsWindow(window_), c.windowStays);
  EXPECT_EQ(engine::Application::QuitRequested(), !c.windowStays);
  if (!c.windowStays) {
    EXPECT_TRUE(engine::Application::ConfirmQuit()) << "the control started";
  }
  EXPECT_EQ(Events(), c.events);
}

INSTANTIATE_TEST_SUITE_P(Readiness, SDKWinSizeCtrlClose,
                         ::testing::Values(CloseCase{"BeforeTheGameIsReady", false, false, ""},
                                           CloseCase{"OnceTheGameIsReady", true, true,
                                                     "Sys.Win.CloseWindow"}),
                         [](const auto& param) { return std::string(param.param.name); });

// Only the latest busy-cursor request's timer brings the arrow back.
TEST_F(SDKWinSizeCtrlTest, OnlyTheLaterBusyCursorRequestRestoresTheArrow) {
  StartControl();
  Run("SDKWinSizeCtrl.instance:ShowBusyCursor(true, 0.5)");
  EXPECT_EQ(engine::SystemCursors::CurrentCursorId(), 32514);
  StepFrames(10);  // 0.2 s
  Run("SDKWinSizeCtrl.instance:ShowBusyCursor(true, 0.5)");
  StepFrames(20);  // the first timer is due
  EXPECT_EQ(engine::SystemCursors::CurrentCursorId(), 32514);
  StepFrames(10);
  EXPECT_EQ(engine::SystemCursors::CurrentCursorId(), 32512);

  Run("SDKWinSizeCtrl.instance:ShowBusyCursor(true, 0)");
  StepFrames(30);
  EXPECT_EQ(engine::SystemCursors::CurrentCursorId(), 32514) << "no delay: no timer";
  Run("SDKWinSizeCtrl.instance:ShowBusyCursor(false, 0)");
  EXPECT_EQ(engine::SystemCursors::CurrentCursorId(), 32512);
}

TEST_F(SDKWinSizeCtrlTest, ScriptsReachTheCursorsTheRectangleAndTheSettings) {
  StartControl();
  Run("SDKWinSizeCtrl.ChangeCursor(WindowsCursor.Hand)");
  EXPECT_EQ(engine::SystemCursors::CurrentCursorId(), 32649);
  const std::vector<lua::Value> values = Run(R"(
      local rect = RECT.New()
      rect.Left, rect.Top, rect.Right, rect.Bottom = 1, 2, 3, 4
      local c = SDKWinSizeCtrl.instance
      c.minWidthPixel = 800
      return rect.Left + rect.Top * 10 + rect.Right * 100 + rect.Bottom * 1000,
             c.defaultWinSize.x, SDKWinSizeCtrl.PLAYER_WND_CLASSNAME, SDKWinSizeCtrl.WM_CLOSE)");
  EXPECT_EQ(values.at(0).AsInteger(), 4321);
  EXPECT_EQ(values.at(1).AsInteger(), 1280);
  EXPECT_EQ(values.at(2).AsString(), DesktopWindows::PlayerClassName);
  EXPECT_EQ(values.at(3).AsInteger(), 16);
  DesktopWindows::DragBorder(window_, 2, 600, 576);
  EXPECT_EQ(ScreenSize(), "800x450") << "the script's limit";
  Run("SDKWinSizeCtrl.instance.resolutionChangedEvent:Invoke(3, 4, true)");
  EXPECT_EQ(Changes(), "800x450,3x4 full") << "a script raises the event with its three values";
}

TEST_F(SDKWinSizeCtrlTest, TheLastControlToWakeIsTheInstance) {
  SDKWinSizeCtrl* first = Make("First")->AddComponent<SDKWinSizeCtrl>();
  SDKWinSizeCtrl* second = Make("Second")->AddComponent<SDKWinSizeCtrl>();
  EXPECT_EQ(SDKWinSizeCtrl::instance.Get(), second);
  engine::DestroyImmediate(second->GetSceneObject());
  EXPECT_EQ(SDKWinSizeCtrl::instance.Get(), nullptr);
  engine::DestroyImmediate(first->GetSceneObject());
}

// A control destroyed after its start leaves its procedure in, which then passes everything on.
TEST_F(SDKWinSizeCtrlTest, TheProcedureOfADestroyedControlPassesMessagesOn) {
  StartControl();
  engine::DestroyImmediate(control_->GetSceneObject());
  control_ = nullptr;
  DesktopWindows::DragBorder(window_, 2, 300, 576);
  EXPECT_EQ(ScreenSize(), "300x576");
  orvessa::DownLoadHelper::IsGameReady = true;
  DesktopWindows::SendClose(window_);
  EXPECT_FALSE(DesktopWindows::IsWindow(window_));
}

}  // namespace
}  // namespace orvessa_testing
