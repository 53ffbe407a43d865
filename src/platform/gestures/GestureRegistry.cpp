/*
 * Hands the engine's type registry the descriptor of each gesture component, base types included.
 * The recognizer base, the library, the pinch recognizer and the ray caster keep theirs in
 * function-local statics, built on first use and alive until the program exits.
 */
#include "platform/gestures/GestureRegistry.h"

#include "platform/engine/core/TypeRegistry.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/FingerDetectors.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"

namespace engine::gestures {

void RegisterGestureTypes() {
  TypeRegistry::Add(GestureLibrary::StaticType());
  // This descriptor has no factory, so it serves as a base for the concrete recognizers and not as
  // something to create.
  TypeRegistry::Add(GestureRecognizer::StaticType());
  TypeRegistry::Add(TapRecognizer::StaticType());
  TypeRegistry::Add(DragRecognizer::StaticType());
  TypeRegistry::Add(PinchRecognizer::StaticType());
  TypeRegistry::Add(SwipeRecognizer::StaticType());
  TypeRegistry::Add(ScreenRaycaster::StaticType());
  TypeRegistry::Add(FingerDetector::StaticType());
  TypeRegistry::Add(FingerDownDetector::StaticType());
  TypeRegistry::Add(FingerUpDetector::StaticType());
  TypeRegistry::Add(FingerHoverDetector::StaticType());
}

}  // namespace engine::gestures
