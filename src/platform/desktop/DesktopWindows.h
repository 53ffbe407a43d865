#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// A window of the desktop stand-in; 0 is none.
using WindowHandle = std::intptr_t;

// A window rectangle in screen pixels, origin top-left, y down; right and bottom are outside.
struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const WindowRect&) const = default;
};

// The messages the stand-in sends a window procedure.
namespace window_message {
// The user asks the window to close; no arguments.
inline constexpr uint32_t Close = 16;
// The user drags a border: the first argument names the dragged edge or corner (1 left,
// 2 right, 3 top, 4 top-left, 5 top-right, 6 bottom, 7 bottom-left, 8 bottom-right), the
// rectangle is the proposed outer rectangle, which the procedure may change.
inline constexpr uint32_t Sizing = 532;
}  // namespace window_message

// A window procedure: (window, message, first argument, rectangle) -> the answer. The
// rectangle is the message's rectangle (a sizing message's proposed one), null for a message
// without one.
using WindowProcedure =
    std::function<std::intptr_t(WindowHandle, uint32_t, std::intptr_t, WindowRect*)>;

// How the player window is made: its class name, where its outer rectangle starts on the
// screen, and how much its frame adds to the client area.
struct PlayerWindowSettings {
  std::string className;  // empty: DesktopWindows::PlayerClassName
  int32_t left = 100;
  int32_t top = 100;
  int32_t borderWidth = 16;
  int32_t borderHeight = 39;
};

// The desktop stand-in's windows: the player window the engine shows the game in, and any other
// window a test opens. Each window belongs to the thread that made it, has a class name, an
// outer and a client rectangle and a window procedure, which can be replaced; a replacement
// chains to the procedure it replaced through CallWindowProcedure.
//
// The player window's client area is the screen (Screen::Width and Height); its outer
// rectangle adds the border while windowed and is the screen alone while full screen. When a
// sizing message has gone through the procedures, the window takes the rectangle the message
// holds then: the screen gets the client size that leaves.
//
// The default procedure closes the window on a close message, and for the player window that
// is a quit request (Application::Quit); it answers 1 to a sizing message and 0 to the rest.
//
// Tests and input scripts (window-drag, window-close: the player window receives them while it
// exists) play the user. Main thread; Reset forgets every window.
class DesktopWindows {
 public:
  // The class name of the engine's player window.
  static constexpr const char* PlayerClassName = "OrvessaPlayerWnd";

  DesktopWindows() = delete;

  // Makes the player window on the calling thread, in place of any earlier one, and makes it the
  // receiver of input scripts' window events.
  static WindowHandle CreatePlayerWindow(const PlayerWindowSettings& settings = {});
  // The player window, 0 when there is none (never made, closed, or reset).
  static WindowHandle PlayerWindow();
  // Another window, of any class, on the calling thread, with an outer rectangle and no border.
  static WindowHandle OpenWindow(const std::string& className, const WindowRect& rect);
  // Forgets every window and the input scripts' receiver.
  static void Reset();

  static bool IsWindow(WindowHandle window);
  // The calling thread's number: the same for every call on one thread, different between
  // threads, never 0.
  static uint32_t CurrentThreadId();
  // Calls `visit` with each window of the thread, in the order they were made, until it
  // answers false.
  static void EnumThreadWindows(uint32_t threadId, const std::function<bool(WindowHandle)>& visit);
  // The window's class name as a buffer of `bufferLength` characters holds it with its
  // terminator: at most bufferLength - 1 characters. "" for no window or a length below 1.
  static std::string GetClassName(WindowHandle window, int bufferLength);
  // False, leaving `out` alone, for no window.
  static bool GetWindowRect(WindowHandle window, WindowRect& out);
  // The client area in the window's own coordinates: (0, 0) to (width, height).
  static bool GetClientRect(WindowHandle window, WindowRect& out);

  // Puts `procedure` in as the window's procedure and answers the one it replaced. An empty
  // procedure, or no window, changes nothing and answers an empty one.
  static WindowProcedure SetWindowProcedure(WindowHandle window, WindowProcedure procedure);
  // Calls `procedure`, or the default procedure when it is empty: how a replacement passes a
  // message on to the procedure it replaced.
  static std::intptr_t CallWindowProcedure(const WindowProcedure& procedure, WindowHandle window,
                                           uint32_t message, std::intptr_t firstArgument,
                                           WindowRect* rect);
  static std::intptr_t DefaultWindowProcedure(WindowHandle window, uint32_t message,
                                              std::intptr_t firstArgument, WindowRect* rect);
  // Sends the message to the window's procedure and answers what it answers; 0 for no window.
  static std::intptr_t SendMessage(WindowHandle window, uint32_t message,
                                   std::intptr_t firstArgument, WindowRect* rect);

  // The user drags `edge` of the window with the proposed outer rectangle `proposed`; after the
  // procedures the window takes the rectangle they leave. False for no window.
  static bool SendSizing(WindowHandle window, int edge, const WindowRect& proposed);
  // The user drags `edge` (1 to 8) until the client area would be width x height: the outer
  // rectangle with the dragged sides moved (the others stay) goes out as SendSizing's proposal.
  // False for no window or another edge.
  static bool DragBorder(WindowHandle window, int edge, int32_t width, int32_t height);
  // The user asks the window to close. False for no window.
  static bool SendClose(WindowHandle window);
};

}  // namespace engine
