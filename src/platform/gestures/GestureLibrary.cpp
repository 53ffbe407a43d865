/*
 * Turns touch or mouse input into a fixed table of finger slots, brought up to date at most once a
 * frame. Refresh first saves the last frame's state of every slot, then one of the two input paths
 * writes the new state, so presses and lifts show up as a difference between the two. The
 * instance, the filter and the hook are function-local statics shared by the whole process.
 * GetFinger does not refresh by itself, so its callers need Refresh or one of the touching queries
 * earlier in the frame.
 */
#include "platform/gestures/GestureLibrary.h"

#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"

namespace engine::gestures {

namespace {

GestureLibrary*& Current() {
  static GestureLibrary* instance = nullptr;
  return instance;
}

GestureLibrary::TouchFilter& Filter() {
  static GestureLibrary::TouchFilter filter;
  return filter;
}

GestureLibrary::FingerEventHook& Hook() {
  static GestureLibrary::FingerEventHook hook;
  return hook;
}

}  // namespace

const TypeInfo& GestureLibrary::StaticType() {
  static const TypeInfo type("GestureLibrary", &Behaviour::StaticType(),
                             [] { return std::make_unique<GestureLibrary>(); });
  return type;
}

GestureLibrary::~GestureLibrary() {
  // The comparison keeps an idle second library from clearing the running one when it is
  // destroyed.
  if (Current() == this) Current() = nullptr;
}

GestureLibrary* GestureLibrary::Instance() {
  return Current();
}

bool GestureLibrary::IsMouseInput() {
  return !Input::TouchSupported();
}

Vector2 GestureLibrary::PointerPosition() {
  if (IsMouseInput()) {
    const Vector3 mouse = Input::MousePosition();
    return {mouse.x, mouse.y};
  }
  for (int i = 0; i < Input::TouchCount(); ++i) {
    if (auto touch = Input::GetTouch(i)) return touch->position;
  }
  return {};
}

void GestureLibrary::SetGlobalTouchFilter(TouchFilter filter) {
  Filter() = std::move(filter);
}

bool GestureLibrary::HasGlobalTouchFilter() {
  return static_cast<bool>(Filter());
}

void GestureLibrary::SetFingerEventHook(FingerEventHook hook) {
  Hook() = std::move(hook);
}

void GestureLibrary::RaiseFingerEventHook(FingerEvent& event) {
  if (Hook()) Hook()(event);
}

void GestureLibrary::OnWake() {
  if (Current() && Current() != this) {
    Debug::LogWarning("GestureLibrary: '" + GetName() + "' stays idle while '" +
                      Current()->GetName() + "' runs the gestures");
    return;
  }
  Current() = this;
  for (int i = 0; i < MaxFingers; ++i) fingers_[static_cast<size_t>(i)].index = i;
}

void GestureLibrary::OnDestroy() {
  if (Current() == this) Current() = nullptr;
}

void GestureLibrary::Refresh() {
  const int frame = Time::FrameCount();
  // A second pass in the same frame would copy isDown into wasDown again and wipe out that frame's
  // presses and lifts.
  if (frame == refreshedFrame_) return;
  refreshedFrame_ = frame;
  const float now = Time::UnscaledTime();
  for (Finger& finger : fingers_) {
    finger.wasDown = finger.isDown;
    finger.previousPosition = finger.position;
  }
  if (IsMouseInput()) {
    RefreshFromMouse(now);
  } else {
    RefreshFromTouches(now);
  }
}

void GestureLibrary::Press(Finger& finger, const Vector2& position, float now) {
  finger.isDown = true;
  finger.position = position;
  // Without this the first frame of a press would show a jump from wherever the slot's last touch
  // ended.
  finger.previousPosition = position;
  finger.startPosition = position;
  finger.downTime = now;
  finger.canceled = false;
}

void GestureLibrary::RefreshFromTouches(float now) {
  std::array<bool, MaxFingers> seen{};
  const int count = Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    const std::optional<Touch> touch = Input::GetTouch(i);
    if (!touch) continue;
    const int id = touch->fingerId;
    if (id < 0 || id >= MaxFingers) {
      if (touch->phase == TouchPhase::Began) {
        Debug::LogWarning("GestureLibrary: finger " + std::to_string(id) +
                          " is ignored (fingers 0 to " + std::to_string(MaxFingers - 1) + ")");
      }
      continue;
    }
    const auto slot = static_cast<size_t>(id);
    Finger& finger = fingers_[slot];
    const bool ending = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
    // A touch first seen when it is already ending is never pressed. The filter is asked once per
    // touch: after a yes isDown skips this branch, after a no refused_ does.
    if (!finger.isDown && !refused_[slot] && !ending) {
      if (Filter() && !Filter()(id, touch->position)) {
        refused_[slot] = true;
      } else {
        Press(finger, touch->position, now);
      }
    }
    if (refused_[slot]) {
      // The refusal ends with its touch, so the next touch that gets the same id is put to the
      // filter again.
      if (ending) refused_[slot] = false;
      continue;
    }
    // An ending touch still stores its last position below, but stays unseen, so the final loop
    // marks the finger as up at the place where it lifted.
    seen[slot] = !ending;
    finger.position = touch->position;
    finger.canceled = touch->phase == TouchPhase::Canceled;
  }
  // A finger whose touch is no longer reported goes up here too, even if no ended phase ever
  // arrived for it.
  for (size_t slot = 0; slot < fingers_.size(); ++slot) {
    if (!seen[slot]) fingers_[slot].isDown = false;
  }
}

void GestureLibrary::RefreshFromMouse(float now) {
  const Vector3 mouse = Input::MousePosition();
  const Vector2 position{mouse.x, mouse.y};
  bool held = false;
  // Only the combined state counts: changing from one button to another without a gap stays a
  // single press.
  for (int button = 0; button < 3; ++button) held = held || Input::GetMouseButton(button);
  Finger& pointer = fingers_[0];
  if (held && !pointer.isDown && !refused_[0]) {
    if (Filter() && !Filter()(0, position)) {
      refused_[0] = true;
    } else {
      Press(pointer, position, now);
    }
  }
  // A refused press stays refused until all three buttons are up, and meanwhile the pointer's slot
  // keeps its old position.
  if (!held) refused_[0] = false;
  if (refused_[0]) return;
  pointer.position = position;
  pointer.isDown = held;
}

const Finger& GestureLibrary::GetFinger(int index) const {
  // An index out of range gets this shared finger, which is never down, so callers need no check
  // of their own.
  static const Finger none;
  if (index < 0 || index >= MaxFingers) return none;
  return fingers_[static_cast<size_t>(index)];
}

int GestureLibrary::TouchingCount() {
  Refresh();
  int count = 0;
  for (const Finger& finger : fingers_) count += finger.isDown ? 1 : 0;
  return count;
}

std::vector<int> GestureLibrary::TouchingFingers() {
  Refresh();
  std::vector<int> indices;
  for (const Finger& finger : fingers_) {
    if (finger.isDown) indices.push_back(finger.index);
  }
  return indices;
}

}  // namespace engine::gestures
