/*
 * Keeps a desktop window at a fixed ratio of width to height. OnStart finds the player window and
 * puts WndProc in front of its window procedure; while the user drags a border, OnSizing corrects
 * the proposed rectangle there. OnTick covers the other changes by comparing the screen with the
 * state of the last frame, above all switches into and out of fullscreen. Both roads use the ratio
 * computed by SetAspectRatio and report the new size through resolutionChangedEvent.
 */
#include "device/window/SDKWinSizeCtrl.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/helper/Helper.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/KEGUITools.h"
#include "platform/desktop/SystemCursors.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/update/DownLoadHelper.h"

namespace orvessa {

namespace {

// Rounds to the nearest whole number, halves to the even neighbour.
int32_t RoundToEven(float value) {
  // nearbyint follows the current rounding mode, which is half-to-even unless the program changes
  // it: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

const engine::TypeInfo& SDKWinSizeCtrl::StaticType() {
  static const engine::TypeInfo type = [] {
    using C = SDKWinSizeCtrl;
    engine::TypeInfo info("SDKWinSizeCtrl", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<C>(); });
    info.AddField(engine::MakeField("resolutionChangedEvent", &C::resolutionChangedEvent))
        .AddField(engine::MakeField("allowFullscreen", &C::allowFullscreen))
        .AddField(engine::MakeField("aspectRatioWidth", &C::aspectRatioWidth))
        .AddField(engine::MakeField("aspectRatioHeight", &C::aspectRatioHeight))
        .AddField(engine::MakeField("minWidthPixel", &C::minWidthPixel))
        .AddField(engine::MakeField("minHeightPixel", &C::minHeightPixel))
        .AddField(engine::MakeField("maxWidthPixel", &C::maxWidthPixel))
        .AddField(engine::MakeField("maxHeightPixel", &C::maxHeightPixel))
        .AddField(engine::MakeField("defaultWinSize", &C::defaultWinSize));
    return info;
  }();
  return type;
}

void SDKWinSizeCtrl::OnWake() {
  instance = engine::Ref<SDKWinSizeCtrl>(this);
}

// The order matters: the window must be found before its procedure can be replaced, and started_
// is set last, so a wish to quit is held back until all steps are done.
void SDKWinSizeCtrl::OnStart() {
  // The quit goes on only once the control has started.
  engine::Application::SetWantsToQuit(
      [self = engine::Ref<SDKWinSizeCtrl>(this)] { return !self || self->started_; });

  const std::string className = PLAYER_WND_CLASSNAME;
  engine::DesktopWindows::EnumThreadWindows(
      engine::DesktopWindows::CurrentThreadId(), [this, &className](engine::WindowHandle hWnd) {
        const int bufferLength = static_cast<int>(className.size()) + 1;
        // Returning true goes on to the thread's next window, and false ends the search at the
        // first match.
        if (engine::DesktopWindows::GetClassName(hWnd, bufferLength) != className) return true;
        playerHWnd_ = hWnd;
        return false;
      });

  SetAspectRatio(aspectRatioWidth, aspectRatioHeight, true);
  // The starting point for FrameSteps, so that the first tick does not take the present mode for a
  // switch.
  wasFullscreenLastFrame_ = engine::Screen::FullScreen();

  // The procedure outlives the control (it stays installed): once the control is gone it passes
  // every message on.
  oldWndProcPtr_ = std::make_shared<engine::WindowProcedure>();
  // The shared pointer is captured while still unfilled, because the old procedure is known only
  // once SetWindowProcedure returns it.
  wndProcDelegate_ = [self = engine::Ref<SDKWinSizeCtrl>(this), old = oldWndProcPtr_](
                         engine::WindowHandle hWnd, uint32_t msg, std::intptr_t wParam,
                         engine::WindowRect* lParam) -> std::intptr_t {
    if (SDKWinSizeCtrl* control = self.Get()) return control->WndProc(hWnd, msg, wParam, lParam);
    return engine::DesktopWindows::CallWindowProcedure(*old, hWnd, msg, wParam, lParam);
  };
  *oldWndProcPtr_ = engine::DesktopWindows::SetWindowProcedure(playerHWnd_, wndProcDelegate_);

  started_ = true;
}

// Keeps the screen's width and derives the height: 16 by 9 gives a ratio of about 1.778, so a
// width of 1280 gets a height of 720. With apply false only the stored ratio changes. Neither
// value may be zero, since both the height and the ratio serve as divisors.
void SDKWinSizeCtrl::SetAspectRatio(float newAspectWidth, float newAspectHeight, bool apply) {
  aspectRatioWidth = newAspectWidth;
  aspectRatioHeight = newAspectHeight;
  aspect_ = aspectRatioWidth / aspectRatioHeight;
  if (!apply) return;
  const int width = engine::Screen::Width();
  engine::Screen::SetResolution(width, RoundToEven(static_cast<float>(width) / aspect_),
                                engine::Screen::FullScreen());
}

// Settles the windowed size that FrameSteps returns to after fullscreen; it does not switch the
// mode itself. A size that is already set is kept, and -1 stands for unset.
void SDKWinSizeCtrl::OnSwitchFullScreen(bool v) {
  const int32_t oldWidth = setWidth_;
  const int32_t oldHeight = setHeight_;
  if (setWidth_ == -1 || setHeight_ == -1) {
    const engine::Resolution monitor = engine::Screen::CurrentResolution();
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // The present size counts only if it is smaller than the monitor both ways. On a 1920 by 1080
    // monitor, 1280 by 720 is remembered, while 1920 by 1000 falls back to the default size.
    if (v && width < monitor.width && height < monitor.height) {
      setWidth_ = width;
      setHeight_ = height;
    } else {
      setWidth_ = defaultWinSize.x;
      setHeight_ = defaultWinSize.y;
    }
  }
  engine::Debug::LogWarning(Helper::Tick() +
                            "-- OnSwitchFullScreen fullscr:" + (v ? "True" : "False") + " " +
                            std::to_string(oldWidth) + ", " + std::to_string(oldHeight) + " -> " +
                            std::to_string(setWidth_) + ", " + std::to_string(setHeight_) + "\n");
}

// Shows or ends the busy cursor. Each call takes a new number, which makes timers of earlier calls
// void. If call 1 asks for 5 seconds and call 2 follows after 3, the first timer compares 1 with 2
// and leaves the cursor alone. With a delay of zero or less the busy cursor stays until a later
// call.
void SDKWinSizeCtrl::ShowBusyCursor(bool showCursor, float delaySec) {
  const int32_t request = ++delayCursorId_;
  if (!showCursor) {
    ChangeCursor(WindowsCursor::StandardArrow);
    return;
  }
  ChangeCursor(WindowsCursor::Hourglass);
  if (delaySec <= 0.0f) return;
  CWaitCo::TimeCallback(delaySec, [request] {
    if (request == delayCursorId_) ChangeCursor(WindowsCursor::StandardArrow);
  });
}

void SDKWinSizeCtrl::ChangeCursor(WindowsCursor cursor) {
  engine::SystemCursors::SetCursor(engine::SystemCursors::LoadCursor(static_cast<int32_t>(cursor)));
}

std::intptr_t SDKWinSizeCtrl::WndProc(engine::WindowHandle hWnd, uint32_t msg, std::intptr_t wParam,
                                      engine::WindowRect* lParam) {
  if (msg == static_cast<uint32_t>(WM_CLOSE)) {
    if (DownLoadHelper::IsGameReady) {
      // Once the game is ready, closing is left to whoever handles this event. Returning 0 without
      // calling the old procedure keeps the window open; before that point the message takes its
      // normal way.
      KEGUITools::EmitEvent("Sys.Win.CloseWindow");
      return 0;
    }
  } else if (msg == static_cast<uint32_t>(WM_SIZING) && lParam != nullptr) {
    // Corrects the rectangle in place, so the old procedure called below already sees the new
    // size.
    OnSizing(hWnd, static_cast<int>(wParam), *lParam);
  }
  return engine::DesktopWindows::CallWindowProcedure(*oldWndProcPtr_, hWnd, msg, wParam, lParam);
}

// Fits the dragged rectangle to the ratio. The ratio holds for the client area, so the borders are
// taken off first and added again at the end. With an outer size of 1296 by 759 and a client size
// of 1280 by 720, they are 16 and 39.
void SDKWinSizeCtrl::OnSizing(engine::WindowHandle /*hWnd*/, int edge,
                              engine::WindowRect& proposed) {
  engine::WindowRect outer;
  engine::WindowRect client;
  engine::DesktopWindows::GetWindowRect(playerHWnd_, outer);
  engine::DesktopWindows::GetClientRect(playerHWnd_, client);
  const int32_t borderWidth = outer.Width() - client.Width();
  const int32_t borderHeight = outer.Height() - client.Height();

  RECT rc{proposed.left, proposed.top, proposed.right, proposed.bottom};
  rc.Right -= borderWidth;
  rc.Bottom -= borderHeight;
  const int32_t newWidth = std::clamp(rc.Right - rc.Left, minWidthPixel, maxWidthPixel);
  const int32_t newHeight = std::clamp(rc.Bottom - rc.Top, minHeightPixel, maxHeightPixel);
  const int32_t heightOfWidth = RoundToEven(static_cast<float>(newWidth) / aspect_);
  const int32_t widthOfHeight = RoundToEven(static_cast<float>(newHeight) * aspect_);
  // The edge codes are those of WM_SIZING. The width leads for the left and right edges and all
  // corners, the height only for top (3) and bottom (6). The side being dragged moves and its
  // opposite stays in place. Dragging the right edge to a client width of 1600 at 16 by 9 moves
  // the bottom to a height of 900.
  switch (edge) {
    case 1:
    case 7:
      rc.Left = rc.Right - newWidth;
      rc.Bottom = rc.Top + heightOfWidth;
      break;
    case 2:
    case 8:
      rc.Right = rc.Left + newWidth;
      rc.Bottom = rc.Top + heightOfWidth;
      break;
    case 3:
      rc.Top = rc.Bottom - newHeight;
      rc.Right = rc.Left + widthOfHeight;
      break;
    case 6:
      rc.Bottom = rc.Top + newHeight;
      rc.Right = rc.Left + widthOfHeight;
      break;
    case 4:
      rc.Left = rc.Right - newWidth;
      rc.Top = rc.Bottom - heightOfWidth;
      break;
    case 5:
      rc.Right = rc.Left + newWidth;
      rc.Top = rc.Bottom - heightOfWidth;
      break;
    default:
      break;
  }
  // Sent before the borders are added back, so listeners get the client size, not the outer one.
  RaiseResolutionChanged(rc.Right - rc.Left, rc.Bottom - rc.Top, engine::Screen::FullScreen());
  rc.Right += borderWidth;
  rc.Bottom += borderHeight;
  proposed = {rc.Left, rc.Top, rc.Right, rc.Bottom};
}

void SDKWinSizeCtrl::OnTick() {
  try {
    FrameSteps();
  } catch (const std::exception& error) {
    // The error ends only this frame's steps. As wasFullscreenLastFrame_ is written at their end,
    // a switch that failed halfway is seen again on the next tick.
    engine::Debug::LogError(std::string("SDKWinSizeCtrl: ") + error.what());
  }
}

// Handles one of three cases per frame: fullscreen was entered, fullscreen was left, or the
// windowed size no longer matches the remembered one. Otherwise it only notes the monitor's size.
void SDKWinSizeCtrl::FrameSteps() {
  if (!allowFullscreen && engine::Screen::FullScreen()) engine::Screen::SetFullScreen(false);

  const bool fullScreen = engine::Screen::FullScreen();
  if (fullScreen && !wasFullscreenLastFrame_) {
    const int32_t monitorWidth = pixelWidthOfCurrentScreen_;
    const int32_t monitorHeight = pixelHeightOfCurrentScreen_;
    int32_t width = monitorWidth;
    int32_t height = monitorHeight;
    // Picks the largest size of the right ratio that fits the monitor. At 16 by 9, a 2560 by 1080
    // monitor is wider than the ratio and gives 1920 by 1080; a 1920 by 1200 one is narrower and
    // gives 1920 by 1080 from its width.
    if (aspect_ < static_cast<float>(monitorWidth) / static_cast<float>(monitorHeight)) {
      width = RoundToEven(static_cast<float>(monitorHeight) * aspect_);
    } else {
      height = RoundToEven(static_cast<float>(monitorWidth) / aspect_);
    }
    engine::Screen::SetResolution(width, height, true);
    RaiseResolutionChanged(width, height, true);
  } else if (!fullScreen && wasFullscreenLastFrame_) {
    // Without a windowed size to return to (no OnSwitchFullScreen before the switch), the
    // default size.
    const bool unset = setWidth_ == -1 || setHeight_ == -1;
    const int32_t width = unset ? defaultWinSize.x : setWidth_;
    const int32_t height = unset ? defaultWinSize.y : setHeight_;
    engine::Screen::SetResolution(width, height, false);
    RaiseResolutionChanged(width, height, false);
  } else if (fullScreen || setWidth_ == -1 || setHeight_ == -1 ||
             (engine::Screen::Width() == setWidth_ && engine::Screen::Height() == setHeight_)) {
    // The monitor is measured only in windowed frames, and the switch to fullscreen uses the size
    // noted here.
    if (!fullScreen) {
      const engine::Resolution monitor = engine::Screen::CurrentResolution();
      pixelWidthOfCurrentScreen_ = monitor.width;
      pixelHeightOfCurrentScreen_ = monitor.height;
    }
  } else {
    // The window was resized by some other way than this class. Its height is kept and the width
    // follows, so a height of 900 gives 1600 at 16 by 9. Remembering the result lets later frames
    // find a match and leave the window alone.
    setHeight_ = engine::Screen::Height();
    setWidth_ = RoundToEven(static_cast<float>(setHeight_) * aspect_);
    engine::Screen::SetResolution(setWidth_, setHeight_, false);
    RaiseResolutionChanged(setWidth_, setHeight_, false);
  }
  // Read afresh, because the steps above may have changed the mode since fullScreen was taken.
  wasFullscreenLastFrame_ = engine::Screen::FullScreen();
}

void SDKWinSizeCtrl::RaiseResolutionChanged(int width, int height, bool fullScreen) {
  resolutionChangedEvent.Invoke(width, height, fullScreen);
}

}  // namespace orvessa
