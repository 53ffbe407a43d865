#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/desktop/DesktopWindows.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Vector2Int.h"

namespace orvessa {

// A window rectangle as the window procedure's sizing message carries it: screen pixels,
// origin top-left, right and bottom outside.
struct RECT {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// The desktop's system cursors by their identifiers.
enum class WindowsCursor : int32_t {
  StandardArrow = 32512,
  IBeam = 32513,
  Hourglass = 32514,
  Crosshair = 32515,
  VerticalArrow = 32516,
  DoublePointedArrowPointingNorthwestAndSoutheast = 32642,
  DoublePointedArrowPointingNortheastAndSouthwest = 32643,
  DoublePointedArrowPointingWestAndEast = 32644,
  DoublePointedArrowPointingNorthAndSouth = 32645,
  FourPointedArrowPointingNorthSouthEastAndWest = 32646,
  SlashedCircle = 32648,
  Hand = 32649,
  StandardArrowAndSmallHourglass = 32650,
  ArrowAndQuestionMark = 32651,
};

// The desktop window control: keeps the player window at a fixed aspect ratio within pixel
// limits while the user drags its borders, gives the screen a fitting size when it enters or
// leaves full screen, turns the close button into the script event "Sys.Win.CloseWindow" once
// the game is ready, and shows a busy cursor. The last one to wake is `instance`.
//
// In its first frame it lets the engine quit only from then on, finds the player window among
// the current thread's windows by its class name, applies the configured aspect ratio and puts
// its own window procedure in front of the window's (for the life of the process). Each frame
// it then follows the screen's full-screen state and the window's size. Main thread.
class SDKWinSizeCtrl : public engine::Behaviour {
  ENGINE_COMPONENT(SDKWinSizeCtrl)

 public:
  // The window messages, the procedure slot and the dragged edges the procedure knows.
  static constexpr int32_t WM_SIZING = 532;
  static constexpr int32_t WM_CLOSE = 16;
  static constexpr int32_t GWLP_WNDPROC = -4;
  static constexpr int32_t WMSZ_LEFT = 1;
  static constexpr int32_t WMSZ_RIGHT = 2;
  static constexpr int32_t WMSZ_TOP = 3;
  static constexpr int32_t WMSZ_BOTTOM = 6;
  // The class name of the engine's player window.
  static constexpr const char* PLAYER_WND_CLASSNAME = engine::DesktopWindows::PlayerClassName;

  // The last control to wake; none once it is destroyed.
  static inline engine::Ref<SDKWinSizeCtrl> instance;

  // Raised with (width, height, full screen) after every size change the control makes.
  engine::Event<int, int, bool> resolutionChangedEvent;
  // When false, full screen is left as soon as it is seen.
  bool allowFullscreen = true;
  // The enforced aspect ratio.
  float aspectRatioWidth = 16.0f;
  float aspectRatioHeight = 9.0f;
  // The client size limits while a border is dragged.
  int32_t minWidthPixel = 512;
  int32_t minHeightPixel = 512;
  int32_t maxWidthPixel = 4096;
  int32_t maxHeightPixel = 4096;
  // The windowed size used when no other is set.
  engine::Vector2Int defaultWinSize{1280, 900};

  // Stores the ratio; with `apply`, gives the screen the current width and the height that
  // width makes at the ratio, keeping the full-screen state.
  void SetAspectRatio(float newAspectWidth, float newAspectHeight, bool apply);
  // Prepares the windowed size before a switch, while none is set: going full screen (v true)
  // the current size when it is smaller than the monitor both ways, else defaultWinSize;
  // leaving it, defaultWinSize. Always logs a warning with the old and the new size.
  void OnSwitchFullScreen(bool v);
  // Shows the hourglass (showCursor) or the arrow; with the hourglass and a delay above 0 the
  // arrow comes back after delaySec seconds of game time unless a later request came first.
  void ShowBusyCursor(bool showCursor, float delaySec);
  // Makes the system cursor with that identifier the current one.
  static void ChangeCursor(WindowsCursor cursor);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;

 private:
  // The procedure put in front of the player window's: sizing and close messages are handled,
  // every message then goes on to the previous procedure (except a close the scripts decide).
  std::intptr_t WndProc(engine::WindowHandle hWnd, uint32_t msg, std::intptr_t wParam,
                        engine::WindowRect* lParam);
  void OnSizing(engine::WindowHandle hWnd, int edge, engine::WindowRect& proposed);
  void FrameSteps();
  void RaiseResolutionChanged(int width, int height, bool fullScreen);

  float aspect_ = 16.0f / 9.0f;
  int32_t setWidth_ = -1;
  int32_t setHeight_ = -1;
  bool wasFullscreenLastFrame_ = false;
  bool started_ = false;
  int32_t pixelWidthOfCurrentScreen_ = 0;
  int32_t pixelHeightOfCurrentScreen_ = 0;
  engine::WindowHandle playerHWnd_ = 0;
  // The window's procedure before ours, shared with our procedure, which outlives this control.
  std::shared_ptr<engine::WindowProcedure> oldWndProcPtr_;
  engine::WindowProcedure wndProcDelegate_;
  static inline int32_t delayCursorId_ = 0;
};

}  // namespace orvessa
