/*
 * Turns fed and scripted input events into the state that readers see for one frame. Feeding calls
 * only pass through Queue; ApplyFrame then ages the old state, adds the script's due events behind
 * those already queued, and lets ApplyQueue run them in order through Apply. An event that comes
 * too early for its control goes back into queue_ for the next frame. Script messages and window
 * events take a separate path and are delivered last, when the frame's state is complete.
 */
#include "platform/engine/input/InputDriver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/InputScript.h"

namespace engine {

namespace {

InputDriver* g_current = nullptr;

// One handler serves all drivers. As a static inside the function it is built on first use, so it
// can be set before any driver exists.
std::function<void(const ScriptedWindowEvent&)>& WindowEventHandler() {
  static std::function<void(const ScriptedWindowEvent&)> handler;
  return handler;
}

using Kind = InputEvent::Kind;

bool IsTouch(Kind kind) {
  return kind == Kind::TouchBegan || kind == Kind::TouchMoved || kind == Kind::TouchEnded ||
         kind == Kind::TouchCanceled;
}

bool IsFinite(const Vector2& v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

std::string Describe(const InputEvent& event) {
  std::string text = InputEventWord(event.kind);
  if (IsTouch(event.kind)) return text + " of finger " + std::to_string(event.id);
  if (event.kind == Kind::MouseDown || event.kind == Kind::MouseUp)
    return text + " of mouse button " + std::to_string(event.id);
  if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp)
    return text + " of " + KeyCodeName(event.key);
  return text;
}

void Ignore(const InputEvent& event, const std::string& why) {
  Debug::LogWarning("Input: " + Describe(event) + " ignored: " + why);
}

}  // namespace

// Drivers form a chain through previous_, with the newest at its head. The links are plain
// pointers, so drivers must be destroyed in the reverse order of their construction.
InputDriver::InputDriver() : previous_(g_current) {
  g_current = this;
}

InputDriver::~InputDriver() {
  if (g_current == this) g_current = previous_;
}

InputDriver* InputDriver::Current() {
  return g_current;
}

void InputDriver::TouchBegan(int fingerId, const Vector2& position) {
  Queue({Kind::TouchBegan, fingerId, KeyCode::None, position});
}

void InputDriver::TouchMoved(int fingerId, const Vector2& position) {
  Queue({Kind::TouchMoved, fingerId, KeyCode::None, position});
}

void InputDriver::TouchEnded(int fingerId, const Vector2& position) {
  Queue({Kind::TouchEnded, fingerId, KeyCode::None, position});
}

void InputDriver::TouchCanceled(int fingerId) {
  Queue({Kind::TouchCanceled, fingerId, KeyCode::None, {}});
}

void InputDriver::MouseButtonPressed(int button) {
  Queue({Kind::MouseDown, button, KeyCode::None, {}});
}

void InputDriver::MouseButtonReleased(int button) {
  Queue({Kind::MouseUp, button, KeyCode::None, {}});
}

void InputDriver::MouseMoved(const Vector2& position) {
  Queue({Kind::MouseMove, 0, KeyCode::None, position});
}

void InputDriver::MouseScrolled(const Vector2& delta) {
  Queue({Kind::Scroll, 0, KeyCode::None, delta});
}

void InputDriver::KeyPressed(KeyCode key) {
  Queue({Kind::KeyDown, 0, key, {}});
}

void InputDriver::KeyReleased(KeyCode key) {
  Queue({Kind::KeyUp, 0, key, {}});
}

bool InputDriver::LoadScript(const std::string& path) {
  auto script = ReadInputScript(path);
  if (!script) {
    Debug::LogError("Input: the input script '" + path + "' cannot be read");
    return false;
  }
  // Reached only after a successful read, so a failed load leaves the current script playing.
  // Frame numbers are compared with the player's frame count, not counted from the load: a script
  // loaded at frame 100 has its entries for frames 5 and 90 both come due at the next ApplyFrame.
  script_ = std::move(*script);
  scriptNext_ = 0;
  return true;
}

void InputDriver::SetWindowEventHandler(std::function<void(const ScriptedWindowEvent&)> handler) {
  WindowEventHandler() = std::move(handler);
}

int InputDriver::ScriptEventsLeft() const {
  // Counts entries not yet taken from the script; one that was taken and then deferred sits in
  // queue_ and is no longer counted.
  return static_cast<int>(script_.size() - scriptNext_);
}

// What can be told without the frame's state is checked as the event comes, so the warning
// points at the call that fed it.
void InputDriver::Queue(const InputEvent& event) {
  // A NaN would spread through the position and delta sums and make the tap distance comparisons
  // false.
  if (!IsFinite(event.value)) {
    Ignore(event, "its numbers must be finite");
    return;
  }
  // ApplyButton uses this number as an array index without checking it again, and at() would throw
  // for 3.
  if ((event.kind == Kind::MouseDown || event.kind == Kind::MouseUp) &&
      (event.id < 0 || event.id >= MouseButtonCount)) {
    Ignore(event, "the buttons are 0 (left), 1 (right) and 2 (middle)");
    return;
  }
  if ((event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) && !IsKeyCode(event.key)) {
    Ignore(event, "no key has that number");
    return;
  }
  queue_.push_back(event);
}

void InputDriver::ApplyFrame(int frame, double time) {
  // Ended and canceled touches stayed in the list for the frame that reported them. They must go
  // before the queue is applied, or a finger that comes down again would still find its old touch
  // and be deferred once more.
  std::erase_if(touches_, [](const LiveTouch& live) {
    return live.touch.phase == TouchPhase::Ended || live.touch.phase == TouchPhase::Canceled;
  });
  for (LiveTouch& live : touches_) {
    live.touch.phase = TouchPhase::Stationary;
    live.touch.deltaPosition = Vector2::Zero();
  }
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keysDown_.clear();
  keysUp_.clear();
  scrollDelta_ = Vector2::Zero();

  dueMessages_.clear();
  // Takes entries up to this frame, so those of skipped frames are caught up. The loop stops at
  // the first later entry, and whatever stands behind that one waits with it.
  while (scriptNext_ < script_.size() && script_[scriptNext_].frame <= frame) {
    const ScriptedInput& input = script_[scriptNext_++];
    if (input.event.kind == Kind::Message || input.event.kind == Kind::WindowDrag ||
        input.event.kind == Kind::WindowClose) {
      dueMessages_.push_back(input);
    } else {
      Queue(input.event);
    }
  }

  ApplyQueue(time);
  DeliverMessages();
}

void InputDriver::ApplyQueue(double time) {
  // Returning early is fine for deferred events too, since they are in queue_ themselves.
  if (queue_.empty()) return;
  applying_.clear();
  // The swap leaves queue_ empty, so events put back during the loop collect there for the next
  // frame without disturbing the list being walked.
  applying_.swap(queue_);
  // Controls with an event put back in this pass. If finger 0 begins, ends and begins again in one
  // queue, the end is deferred and the second begin waits behind it: the three are applied in
  // three successive frames.
  std::set<Control> waiting;
  for (const InputEvent& event : applying_) {
    const int device = IsTouch(event.kind)                                              ? 0
                       : (event.kind == Kind::MouseDown || event.kind == Kind::MouseUp) ? 1
                                                                                        : 2;
    // The device number keeps finger 1, mouse button 1 and a key whose code is 1 apart.
    const Control control{device, device == 2 ? static_cast<int>(event.key) : event.id};
    // Moves and scrolls of the mouse are not tied to a button or key, so they never wait.
    const bool positional = event.kind == Kind::MouseMove || event.kind == Kind::Scroll;
    if (!positional && waiting.contains(control)) {
      queue_.push_back(event);
      continue;
    }
    if (Apply(event, time) == Outcome::Deferred) {
      waiting.insert(control);
      queue_.push_back(event);
    }
  }
}

// After the frame's input, so a receiver reads the input of the frame it is delivered in. The
// messages were copied out of the script: a receiver may load another one.
void InputDriver::DeliverMessages() {
  if (dueMessages_.empty()) return;
  std::vector<ScriptedInput> due;
  // The list is moved into a local because a receiver runs outside code while it is being walked;
  // dueMessages_ can then change without harm to the loop.
  due.swap(dueMessages_);
  for (const ScriptedInput& input : due) {
    if (input.event.kind != Kind::Message) {
      // A copy: the handler may replace itself (the window it serves closes).
      const auto handler = WindowEventHandler();
      if (handler) {
        handler(input.window);
      } else {
        Debug::LogWarning(std::string("Input: ") + InputEventWord(input.event.kind) +
                          " ignored: no player window");
      }
      continue;
    }
    const ScriptedMessage& message = input.message;
    SceneObject* receiver = SceneObject::Find(message.objectName);
    if (!receiver) {
      Debug::LogWarning("Input: message " + message.method + " ignored: no object '" +
                        message.objectName + "'");
      continue;
    }
    receiver->SendMessage(message.method, MessageArg(message.text));
  }
  due.clear();
  // Hands the grown buffer back for the next frame, unless new entries arrived during delivery,
  // which must be kept.
  if (dueMessages_.empty()) dueMessages_.swap(due);
}

InputDriver::Outcome InputDriver::Apply(const InputEvent& event, double time) {
  switch (event.kind) {
    case Kind::TouchBegan:
    case Kind::TouchMoved:
    case Kind::TouchEnded:
    case Kind::TouchCanceled: {
      const Outcome outcome = ApplyTouch(event, time);
      // A deferred or ignored touch event changed no touch, so the pointer must not move for it.
      if (outcome == Outcome::Applied) FollowFirstTouch();
      return outcome;
    }
    case Kind::MouseMove:
      mousePosition_ = Vector3(event.value.x, event.value.y, 0.0f);
      return Outcome::Applied;
    case Kind::Scroll:
      scrollDelta_ = scrollDelta_ + event.value;
      return Outcome::Applied;
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::KeyDown:
    case Kind::KeyUp:
      return ApplyButton(event);
    // ApplyFrame sorts these kinds out for DeliverMessages, so they are not queued and change no
    // state here.
    case Kind::Message:
    case Kind::WindowDrag:
    case Kind::WindowClose:
      break;
  }
  return Outcome::Ignored;
}

void InputDriver::FollowFirstTouch() {
  if (touches_.empty()) return;
  // With two fingers down, lifting the first moves the pointer to the second within the same
  // frame.
  auto down = std::find_if(touches_.begin(), touches_.end(), [](const LiveTouch& live) {
    return live.touch.phase != TouchPhase::Ended && live.touch.phase != TouchPhase::Canceled;
  });
  // With every finger lifted the pointer stays where the first of them lifted.
  const Vector2& position = (down == touches_.end() ? touches_.front() : *down).touch.position;
  mousePosition_ = Vector3(position.x, position.y, 0.0f);
}

InputDriver::Outcome InputDriver::ApplyTouch(const InputEvent& event, double time) {
  LiveTouch* live = FindTouch(event.id);
  const bool over =
      live && (live->touch.phase == TouchPhase::Ended || live->touch.phase == TouchPhase::Canceled);
  if (event.kind == Kind::TouchBegan) {
    // The same finger lifted this frame: its new touch begins next frame.
    if (over) return Outcome::Deferred;
    if (live) {
      Ignore(event, "the finger is already down");
      return Outcome::Ignored;
    }
    Touch touch;
    touch.fingerId = event.id;
    touch.position = event.value;
    touch.tapCount = TapCountAt(event.value, time);
    touch.phase = TouchPhase::Began;
    // The start position is stored beside the touch because touch.position changes with each move.
    // Appending keeps the list in the order the fingers came down, which GetTouch and
    // FollowFirstTouch rely on.
    touches_.push_back({touch, event.value});
    return Outcome::Applied;
  }
  if (!live || over) {
    Ignore(event, "the finger is not down");
    return Outcome::Ignored;
  }
  Touch& touch = live->touch;
  if (event.kind != Kind::TouchMoved && touch.phase == TouchPhase::Began)
    return Outcome::Deferred;  // seen as begun for a whole frame first
  // A canceled touch returns before the tap bookkeeping, so it neither counts as a tap nor breaks
  // a running count.
  if (event.kind == Kind::TouchCanceled) {
    touch.phase = TouchPhase::Canceled;
    return Outcome::Applied;
  }
  // Adds up all steps of the frame: from x 10 to 14 and then 12 gives 4 - 2 = 2, the distance from
  // last frame's position.
  touch.deltaPosition = touch.deltaPosition + (event.value - touch.position);
  touch.position = event.value;
  if (event.kind == Kind::TouchMoved) {
    // A touch that began this frame stays Began, with the latest position.
    if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2::Zero())
      touch.phase = TouchPhase::Moved;
    // A touch that is new this frame has no earlier position to differ from, so its delta stays
    // zero.
    if (touch.phase == TouchPhase::Began) touch.deltaPosition = Vector2::Zero();
    return Outcome::Applied;
  }
  touch.phase = TouchPhase::Ended;
  // Only the end point is compared with the start: a finger that wandered off and came back within
  // TapDistance still makes a tap.
  if (Vector2::Distance(touch.position, live->start) <= TapDistance) {
    lastTapPosition_ = touch.position;
    lastTapTime_ = time;
    lastTapCount_ = touch.tapCount;
  } else {
    // Without a position TapCountAt returns 1, so the next touch starts a new count.
    lastTapPosition_.reset();
  }
  return Outcome::Applied;
}

InputDriver::Outcome InputDriver::ApplyButton(const InputEvent& event) {
  const bool down = event.kind == Kind::MouseDown || event.kind == Kind::KeyDown;
  const bool mouse = event.kind == Kind::MouseDown || event.kind == Kind::MouseUp;
  // For key events the id is 0 and the index goes unused; keys are looked up in the sets instead.
  const auto index = static_cast<size_t>(event.id);
  const bool held = mouse ? mouseHeld_.at(index) : keysHeld_.contains(event.key);
  const bool wentDown = mouse ? mouseDown_.at(index) : keysDown_.contains(event.key);
  const bool wentUp = mouse ? mouseUp_.at(index) : keysUp_.contains(event.key);
  // Undoing this frame's change waits for the next frame.
  if ((down && wentUp) || (!down && wentDown)) return Outcome::Deferred;
  // Must come after the deferral test: a release and a new press in one frame would otherwise be
  // judged against a state that is about to change.
  if (down == held) {
    Ignore(event, down ? "it is already held" : "it is not held");
    return Outcome::Ignored;
  }
  if (mouse) {
    mouseHeld_.at(index) = down;
    (down ? mouseDown_ : mouseUp_).at(index) = true;
  } else {
    if (down) {
      keysHeld_.insert(event.key);
      keysDown_.insert(event.key);
    } else {
      keysHeld_.erase(event.key);
      keysUp_.insert(event.key);
    }
  }
  return Outcome::Applied;
}

// A tap that ended at 2.0 s with count 1 makes a touch 10 pixels away count 2 at 2.4 s, but 1 at
// 2.6 s, as 0.6 exceeds TapInterval. Both limits are inclusive.
int InputDriver::TapCountAt(const Vector2& position, double time) const {
  if (!lastTapPosition_ || time - lastTapTime_ > TapInterval ||
      Vector2::Distance(position, *lastTapPosition_) > TapDistance)
    return 1;
  return lastTapCount_ + 1;
}

// A finger has at most one entry, since ApplyTouch adds none while an old one is listed. The
// pointer goes stale once touches_ grows or loses an entry, so it must not be kept.
InputDriver::LiveTouch* InputDriver::FindTouch(int fingerId) {
  auto found = std::find_if(touches_.begin(), touches_.end(),
                            [&](const LiveTouch& live) { return live.touch.fingerId == fingerId; });
  return found == touches_.end() ? nullptr : &*found;
}

}  // namespace engine
