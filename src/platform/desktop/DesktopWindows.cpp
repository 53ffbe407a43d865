/*
 * Simulates desktop windows as a list in one static state, each entry named by a handle. A drag or
 * a close, from a caller or an input script, becomes a message to the window's procedure: a sizing
 * procedure may alter the proposed rectangle, which is applied afterwards, while a close that
 * reaches the default procedure removes the window. The player window stores its corner but not
 * its size, which follows Screen, so resizing it means setting the resolution.
 */
#include "platform/desktop/DesktopWindows.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/input/InputDriver.h"

namespace engine {

namespace {

struct DesktopWindow {
  WindowHandle handle = 0;
  uint32_t thread = 0;
  std::string className;
  // The outer rectangle of a window that is not the player window; the player window's top-left
  // corner (its size follows the screen).
  WindowRect rect;
  int32_t borderWidth = 0;
  int32_t borderHeight = 0;
  bool player = false;
  WindowProcedure procedure;
};

struct DesktopState {
  std::vector<DesktopWindow> windows;
  // Counting starts above 0, which means no window, and goes up, so the handle of a closed window
  // is not given out again before a Reset.
  WindowHandle nextHandle = 0x100;
  WindowHandle player = 0;
};

DesktopState& State() {
  static DesktopState state;
  return state;
}

// The pointer leads into the vector, so it must not be used after a window is opened or closed,
// nor after a procedure has run, since that may do either. Keep the handle and look it up again.
DesktopWindow* Find(WindowHandle window) {
  auto& windows = State().windows;
  auto found = std::find_if(windows.begin(), windows.end(),
                            [window](const DesktopWindow& w) { return w.handle == window; });
  return found == windows.end() ? nullptr : &*found;
}

WindowRect OuterRect(const DesktopWindow& window) {
  if (!window.player) return window.rect;
  if (Screen::FullScreen()) return {0, 0, Screen::Width(), Screen::Height()};
  // With the corner at (100, 100), a 1280x720 screen and a 16x39 border, the result is (100, 100,
  // 1396, 859).
  return {window.rect.left, window.rect.top,
          window.rect.left + Screen::Width() + window.borderWidth,
          window.rect.top + Screen::Height() + window.borderHeight};
}

// The frame's share of the outer rectangle: none while the player window is full screen.
std::pair<int32_t, int32_t> Border(const DesktopWindow& window) {
  if (window.player && Screen::FullScreen()) return {0, 0};
  return {window.borderWidth, window.borderHeight};
}

void Close(WindowHandle window) {
  DesktopState& state = State();
  // Noted before the player handle is cleared. Closing another window just takes it off the list;
  // closing the player window also detaches scripted events and quits the application.
  const bool player = state.player == window;
  std::erase_if(state.windows, [window](const DesktopWindow& w) { return w.handle == window; });
  if (!player) return;
  state.player = 0;
  InputDriver::SetWindowEventHandler({});
  Application::Quit();
}

// The window takes the outer rectangle a sizing message leaves.
void TakeRect(WindowHandle handle, const WindowRect& rect) {
  DesktopWindow* window = Find(handle);
  // The procedure may have closed the window while it handled the sizing message.
  if (!window) return;
  if (!window->player) {
    window->rect = rect;
    return;
  }
  const auto [borderWidth, borderHeight] = Border(*window);
  // An outer rectangle of 816x639 with a 16x39 border leaves a client area of 800x600.
  const int32_t width = rect.Width() - borderWidth;
  const int32_t height = rect.Height() - borderHeight;
  // Checked before the corner moves, so a refused rectangle changes neither position nor
  // resolution.
  if (width < 1 || height < 1) {
    Debug::LogWarning("DesktopWindows: a client area of " + std::to_string(width) + "x" +
                      std::to_string(height) + " is refused");
    return;
  }
  window->rect.left = rect.left;
  window->rect.top = rect.top;
  Screen::SetResolution(width, height, Screen::FullScreen());
}

void ReceiveScriptedEvent(const ScriptedWindowEvent& event) {
  // The handle is 0 once the player window is gone; both calls below then log a warning and do
  // nothing.
  const WindowHandle player = State().player;
  if (event.kind == ScriptedWindowEvent::Kind::Close) {
    DesktopWindows::SendClose(player);
  } else {
    DesktopWindows::DragBorder(player, event.edge, event.width, event.height);
  }
}

}  // namespace

WindowHandle DesktopWindows::CreatePlayerWindow(const PlayerWindowSettings& settings) {
  DesktopState& state = State();
  if (state.player != 0) {
    // The earlier player window is dropped without a close message, so replacing it does not quit
    // the application.
    std::erase_if(state.windows,
                  [&state](const DesktopWindow& w) { return w.handle == state.player; });
  }
  DesktopWindow window;
  window.handle = state.nextHandle++;
  window.thread = CurrentThreadId();
  window.className = settings.className.empty() ? PlayerClassName : settings.className;
  // Just the corner counts for the player window, so the rectangle is left with no width or
  // height.
  window.rect = {settings.left, settings.top, settings.left, settings.top};
  // Negative borders become 0, so the outer rectangle is not smaller than the client area.
  window.borderWidth = std::max(0, settings.borderWidth);
  window.borderHeight = std::max(0, settings.borderHeight);
  window.player = true;
  state.windows.push_back(window);
  state.player = window.handle;
  InputDriver::SetWindowEventHandler(ReceiveScriptedEvent);
  return window.handle;
}

WindowHandle DesktopWindows::PlayerWindow() {
  return State().player;
}

WindowHandle DesktopWindows::OpenWindow(const std::string& className, const WindowRect& rect) {
  DesktopState& state = State();
  DesktopWindow window;
  window.handle = state.nextHandle++;
  window.thread = CurrentThreadId();
  window.className = className;
  window.rect = rect;
  state.windows.push_back(window);
  return window.handle;
}

void DesktopWindows::Reset() {
  // Handle numbering starts over as well, so a handle kept from before a Reset may name a new
  // window.
  State() = DesktopState{};
  InputDriver::SetWindowEventHandler({});
}

bool DesktopWindows::IsWindow(WindowHandle window) {
  return Find(window) != nullptr;
}

uint32_t DesktopWindows::CurrentThreadId() {
  static std::atomic<uint32_t> next{1};
  // Initialised on a thread's first call and kept for that thread's life; the atomic counter gives
  // two threads different numbers even when they ask at the same moment.
  thread_local const uint32_t id = next.fetch_add(1);
  return id;
}

void DesktopWindows::EnumThreadWindows(uint32_t threadId,
                                       const std::function<bool(WindowHandle)>& visit) {
  // The handles first: a visitor may open or close windows.
  std::vector<WindowHandle> handles;
  for (const DesktopWindow& window : State().windows) {
    if (window.thread == threadId) handles.push_back(window.handle);
  }
  for (WindowHandle handle : handles) {
    // A window closed by an earlier visit is skipped, and one opened during the visits is not
    // visited.
    if (IsWindow(handle) && !visit(handle)) return;
  }
}

std::string DesktopWindows::GetClassName(WindowHandle window, int bufferLength) {
  const DesktopWindow* found = Find(window);
  if (!found || bufferLength < 1) return "";
  // One character is kept for the terminator: a length of 5 turns "OrvessaPlayerWnd" into "Orve",
  // and a length of 1 gives an empty text.
  return found->className.substr(0, static_cast<size_t>(bufferLength) - 1);
}

bool DesktopWindows::GetWindowRect(WindowHandle window, WindowRect& out) {
  const DesktopWindow* found = Find(window);
  if (!found) return false;
  out = OuterRect(*found);
  return true;
}

bool DesktopWindows::GetClientRect(WindowHandle window, WindowRect& out) {
  const DesktopWindow* found = Find(window);
  if (!found) return false;
  const WindowRect outer = OuterRect(*found);
  const auto [borderWidth, borderHeight] = Border(*found);
  out = {0, 0, outer.Width() - borderWidth, outer.Height() - borderHeight};
  return true;
}

WindowProcedure DesktopWindows::SetWindowProcedure(WindowHandle window, WindowProcedure procedure) {
  DesktopWindow* found = Find(window);
  if (!found || !procedure) return {};
  WindowProcedure previous = std::move(found->procedure);
  // A window whose procedure was not replaced yet holds an empty one. Wrapping the default gives
  // the caller something to chain to, and keeps an empty result as the sign that nothing was
  // changed.
  if (!previous) {
    previous = [](WindowHandle w, uint32_t message, std::intptr_t first, WindowRect* rect) {
      return DefaultWindowProcedure(w, message, first, rect);
    };
  }
  found->procedure = std::move(procedure);
  return previous;
}

std::intptr_t DesktopWindows::CallWindowProcedure(const WindowProcedure& procedure,
                                                  WindowHandle window, uint32_t message,
                                                  std::intptr_t firstArgument, WindowRect* rect) {
  if (!procedure) return DefaultWindowProcedure(window, message, firstArgument, rect);
  return procedure(window, message, firstArgument, rect);
}

std::intptr_t DesktopWindows::DefaultWindowProcedure(WindowHandle window, uint32_t message,
                                                     std::intptr_t /*firstArgument*/,
                                                     WindowRect* /*rect*/) {
  if (message == window_message::Close) {
    // A close message may be passed on with a handle that is already gone; that is answered with 0
    // as well.
    if (IsWindow(window)) Close(window);
    return 0;
  }
  return message == window_message::Sizing ? 1 : 0;
}

std::intptr_t DesktopWindows::SendMessage(WindowHandle window, uint32_t message,
                                          std::intptr_t firstArgument, WindowRect* rect) {
  const DesktopWindow* found = Find(window);
  if (!found) return 0;
  // A copy: the procedure may replace itself or close the window.
  const WindowProcedure procedure = found->procedure;
  return CallWindowProcedure(procedure, window, message, firstArgument, rect);
}

bool DesktopWindows::SendSizing(WindowHandle window, int edge, const WindowRect& proposed) {
  if (!IsWindow(window)) return false;
  WindowRect rect = proposed;
  // The procedure's answer is not used: what it leaves in the rectangle decides the new size, so a
  // procedure that wants another size must write it there.
  SendMessage(window, window_message::Sizing, edge, &rect);
  TakeRect(window, rect);
  return true;
}

bool DesktopWindows::DragBorder(WindowHandle window, int edge, int32_t width, int32_t height) {
  const DesktopWindow* found = Find(window);
  if (!found) {
    Debug::LogWarning("DesktopWindows: a border drag without a window is ignored");
    return false;
  }
  if (edge < 1 || edge > 8) {
    Debug::LogWarning("DesktopWindows: there is no window edge " + std::to_string(edge));
    return false;
  }
  const auto [borderWidth, borderHeight] = Border(*found);
  WindowRect rect = OuterRect(*found);
  // A corner sets one flag for each axis, so edge 7 moves the left and bottom sides. A plain edge
  // sets one flag, and the size asked for on the other axis is ignored.
  const bool left = edge == 1 || edge == 4 || edge == 7;
  const bool right = edge == 2 || edge == 5 || edge == 8;
  const bool top = edge == 3 || edge == 4 || edge == 5;
  const bool bottom = edge == 6 || edge == 7 || edge == 8;
  // Opposite sides are never both dragged, so each line measures from a side that stays put.
  // Dragging edge 4 of (100, 100, 1396, 859) to 800x600 with a 16x39 border gives left 1396 - 800
  // - 16 = 580 and top 859 - 600 - 39 = 220.
  if (left) rect.left = rect.right - width - borderWidth;
  if (right) rect.right = rect.left + width + borderWidth;
  if (top) rect.top = rect.bottom - height - borderHeight;
  if (bottom) rect.bottom = rect.top + height + borderHeight;
  return SendSizing(window, edge, rect);
}

bool DesktopWindows::SendClose(WindowHandle window) {
  if (!IsWindow(window)) {
    Debug::LogWarning("DesktopWindows: a close request without a window is ignored");
    return false;
  }
  // True means the request was sent, not that the window closed: a replacement procedure that does
  // not pass the message on keeps it open.
  SendMessage(window, window_message::Close, 0, nullptr);
  return true;
}

}  // namespace engine
