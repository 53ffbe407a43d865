/*
 * Drives a recognizer through its frame: the tick brings the shared fingers up to date and hands
 * them to Recognize, whose implementations use HoldFingers and Raise to fill the gesture and
 * publish it. Without a running library the tick does nothing.
 */
#include "platform/gestures/GestureRecognizer.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace engine::gestures {

const TypeInfo& GestureRecognizer::StaticType() {
  // There is no factory because the class is abstract; derived types name this one as their base.
  static const TypeInfo type("GestureRecognizer", &Behaviour::StaticType(), nullptr);
  return type;
}

void GestureRecognizer::ResetGestures() {
  ForgetPending();
  for (Gesture* gesture : Gestures()) gesture->Reset();
}

void GestureRecognizer::ClearFingers() {
  for (Gesture* gesture : Gestures()) gesture->ClearFingers();
}

void GestureRecognizer::OnTick() {
  GestureLibrary* library = GestureLibrary::Instance();
  if (!library) return;
  library->Refresh();
  Recognize(*library);
}

void GestureRecognizer::OnDisable() {
  ResetGestures();
}

bool GestureRecognizer::Raise(Gesture& gesture) {
  // The recognizer and the hit are stored before firing, because listeners read both from the
  // gesture.
  gesture.recognizer_ = Ref<GestureRecognizer>(this);
  // Looked up again for each event, so a ray caster that was added or switched off counts from the
  // next event on.
  const auto* raycaster = GetComponent<ScreenRaycaster>();
  gesture.raycast_ = raycaster && raycaster->IsActiveAndEnabled()
                         ? raycaster->Raycast(gesture.position_)
                         : ScreenRaycastHit();
  return listeners_.Fire(gesture);
}

void GestureRecognizer::HoldFingers(Gesture& gesture, GestureLibrary& library, const int* indices,
                                    int count) {
  gesture.fingers_.clear();
  for (int i = 0; i < count; ++i) {
    const Finger& finger = library.GetFinger(indices[i]);
    gesture.fingers_.push_back({finger.index, finger.position});
  }
}

}  // namespace engine::gestures
