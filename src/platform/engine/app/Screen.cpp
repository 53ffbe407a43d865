/*
 * Holds the screen's settings and sleep timeout in one process-wide state that the getters read
 * and the setters change at once. Sizes are checked on the way in, by Configure and SetResolution,
 * so the getters can return them unchecked. No lock guards the state.
 */
#include "platform/engine/app/Screen.h"

#include <string>

#include "platform/engine/app/Debug.h"

namespace engine {

namespace {

struct ScreenState {
  ScreenSettings settings;
  // Kept outside the settings, so Configure leaves it alone and only SetSleepTimeout and Reset
  // change it.
  int sleepTimeout = Screen::SystemSetting;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

bool ValidSize(int width, int height) {
  return width >= 1 && height >= 1;
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

void Screen::Configure(const ScreenSettings& settings) {
  ScreenSettings checked = settings;
  // Width and height are replaced as a pair: 0x600 becomes 1280x720, not 1280x600, which keeps the
  // default's proportions.
  if (!ValidSize(checked.width, checked.height)) {
    const ScreenSettings defaults;
    Debug::LogWarning("Screen: size " + SizeText(checked.width, checked.height) +
                      " is not valid; using " + SizeText(defaults.width, defaults.height));
    checked.width = defaults.width;
    checked.height = defaults.height;
  }
  if (!ValidSize(checked.monitorWidth, checked.monitorHeight)) {
    const ScreenSettings defaults;
    Debug::LogWarning(
        "Screen: monitor size " + SizeText(checked.monitorWidth, checked.monitorHeight) +
        " is not valid; using " + SizeText(defaults.monitorWidth, defaults.monitorHeight));
    checked.monitorWidth = defaults.monitorWidth;
    checked.monitorHeight = defaults.monitorHeight;
  }
  // Stored only after both checks, so the state never holds a rejected size.
  State().settings = checked;
}

void Screen::Reset() {
  State() = ScreenState{};
}

int Screen::Width() {
  return State().settings.width;
}

int Screen::Height() {
  return State().settings.height;
}

float Screen::Dpi() {
  return State().settings.dpi;
}

Rect Screen::SafeArea() {
  const ScreenSettings& settings = State().settings;
  // A safe area that was set is returned as it is, even after SetResolution has changed the size;
  // only the unset case follows the screen.
  if (settings.safeArea) return *settings.safeArea;
  return Rect(0.0f, 0.0f, static_cast<float>(settings.width), static_cast<float>(settings.height));
}

ScreenOrientation Screen::Orientation() {
  return State().settings.orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  State().settings.orientation = orientation;
}

Resolution Screen::CurrentResolution() {
  const ScreenSettings& settings = State().settings;
  // With the default sizes this gives 1920x1080 in a window and 1280x720 once full screen is on.
  if (settings.fullScreen) return {settings.width, settings.height};
  return {settings.monitorWidth, settings.monitorHeight};
}

bool Screen::FullScreen() {
  return State().settings.fullScreen;
}

// Changes the flag alone: Width and Height stay the same, but CurrentResolution may answer
// differently.
void Screen::SetFullScreen(bool fullScreen) {
  State().settings.fullScreen = fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // A refused size also leaves the full-screen flag as it was, so the call takes effect as a whole
  // or not at all.
  if (!ValidSize(width, height)) {
    Debug::LogWarning("Screen: SetResolution " + SizeText(width, height) + " ignored");
    return;
  }
  ScreenSettings& settings = State().settings;
  settings.width = width;
  settings.height = height;
  settings.fullScreen = fullScreen;
}

int Screen::SleepTimeout() {
  return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
  State().sleepTimeout = timeout;
}

}  // namespace engine
