#pragma once

#include <optional>

#include "platform/engine/math/Rect.h"

namespace engine {

// AutoRotation is a request to follow the device; it never compares equal to a real
// orientation.
enum class ScreenOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation,
};

// A display mode: its size in pixels.
struct Resolution {
  int width = 0;
  int height = 0;
};

struct ScreenSettings {
  int width = 1280;
  int height = 720;
  float dpi = 96.0f;
  // In pixels, origin bottom-left. Unset: the whole screen, following resolution changes.
  std::optional<Rect> safeArea;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool fullScreen = false;
  // The monitor the window is on, as its desktop shows it.
  int monitorWidth = 1920;
  int monitorHeight = 1080;
};

// The headless screen: sizes and flags that the system code reads and sets. Main thread.
class Screen {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  Screen() = delete;

  // A width or height below 1 (of the screen or of the monitor) is logged and replaced by its
  // default.
  static void Configure(const ScreenSettings& settings);
  static void Reset();

  static int Width();
  static int Height();
  static float Dpi();
  static Rect SafeArea();
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  // The monitor's current display mode: the screen's size while full screen, else the
  // monitor's desktop size.
  static Resolution CurrentResolution();
  static bool FullScreen();
  static void SetFullScreen(bool fullScreen);
  // A width or height below 1 is logged and changes nothing.
  static void SetResolution(int width, int height, bool fullScreen);
  // Seconds of inactivity before the display sleeps; NeverSleep (-1) or SystemSetting (-2).
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
