/*
 * Provides the common base for gesture tests: a touch-enabled player with one scene object that
 * carries the recognizers. Listeners attached during construction copy each event into a vector
 * per recognizer, so a test plays a script and then inspects what was recorded. A test that needs
 * something under the finger calls HitEverything before playing, which replaces the real ray cast.
 * The destructor removes the global callbacks, so one test cannot affect the next.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"
#include "support/PlayerFixture.h"

namespace gesture_tests {

// What a listener saw at one event, copied out of the gesture.
struct Seen {
  // Stored as a plain number, so one record type serves every recognizer.
  int phase = 0;
  engine::Vector2 position;
  engine::Vector2 start;
  engine::Vector2 deltaMove;
  int startFrame = 0;
  float startFrameDuration = 0.0F;
  // Filled only for taps; for other gestures it stays 0, as the pinch and swipe fields below do
  // for theirs.
  int tapCount = 0;
  float pinchDelta = 0.0F;
  float gap = 0.0F;
  engine::Vector2 move;
  float velocity = 0.0F;
  size_t fingers = 0;
  // A plain pointer that does not keep the object alive, so read it only while that object exists.
  engine::SceneObject* hit = nullptr;
};

// A scene object carrying the gesture library, the four recognizers and a ray caster, on a
// touch screen, with every event recorded; touches come from input scripts.
class GestureFixture : public testing_support::PlayerFixture {
 protected:
  GestureFixture() {
    Player().Inputs().SetTouchSupported(true);
    host_ = engine::SceneObject::Create("SceneManager");
    library_ = host_->AddComponent<engine::gestures::GestureLibrary>();
    tap_ = host_->AddComponent<engine::gestures::TapRecognizer>();
    drag_ = host_->AddComponent<engine::gestures::DragRecognizer>();
    pinch_ = host_->AddComponent<engine::gestures::PinchRecognizer>();
    swipe_ = host_->AddComponent<engine::gestures::SwipeRecognizer>();
    raycaster_ = host_->AddComponent<engine::gestures::ScreenRaycaster>();
    Record(*tap_, taps_);
    Record(*drag_, drags_);
    Record(*pinch_, pinches_);
    Record(*swipe_, swipes_);
  }
  ~GestureFixture() override {
    // These callbacks are static and may capture the test object, so they must go before it does.
    // This body runs before the base destructor, so they are already gone when the player fixture
    // is torn down.
    engine::gestures::GestureLibrary::SetGlobalTouchFilter(nullptr);
    engine::gestures::GestureLibrary::SetFingerEventHook(nullptr);
    engine::gestures::ScreenRaycaster::SetRaycastFunction(nullptr);
  }

  static void Record(engine::gestures::GestureRecognizer& recognizer, std::vector<Seen>& into) {
    // The vector is captured by reference and has to outlive the listener's calls; the constructor
    // passes members of the fixture.
    recognizer.AddListener([&into](engine::gestures::Gesture& g) {
      Seen seen;
      seen.phase = g.Phase();
      seen.position = g.Position();
      seen.start = g.StartPosition();
      seen.deltaMove = g.DeltaMove();
      seen.startFrame = g.StartFrame();
      seen.startFrameDuration = g.StartFrameDuration();
      seen.fingers = g.Fingers().size();
      seen.hit = g.Raycast().Selection();
      // The listener receives the base gesture type, so the casts find out which kind it is. A
      // cast that does not match gives null and leaves those fields at their defaults.
      if (auto* tap = dynamic_cast<engine::gestures::TapGesture*>(&g)) {
        seen.tapCount = tap->TapCount();
      }
      if (auto* pinch = dynamic_cast<engine::gestures::PinchGesture*>(&g)) {
        seen.pinchDelta = pinch->Delta();
        seen.gap = pinch->Gap();
      }
      if (auto* swipe = dynamic_cast<engine::gestures::SwipeGesture*>(&g)) {
        seen.move = swipe->Move();
        seen.velocity = swipe->Velocity();
      }
      // One entry per event, not per gesture, so a gesture that raises several events leaves
      // several entries in order.
      into.push_back(seen);
    });
  }

  // Plays input-script lines, each `frame` frames after the next frame, then steps past them.
  void Play(const std::vector<std::pair<int, std::string>>& lines) { PlayInput(lines); }

  // Makes every ray hit `target` (at the origin), through a main camera.
  void HitEverything(engine::SceneObject* target) {
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    raycaster_->SetCamera(eye->AddComponent<engine::Camera>());
    // The transform stands in for a collider, so the target needs no physics component.
    engine::Component* collider = target->GetTransform();
    // The replacement ignores the ray, the distance and the mask, and fills in only the collider.
    // It holds a raw pointer, so the target must live as long as rays are cast.
    engine::gestures::ScreenRaycaster::SetRaycastFunction(
        [collider](const engine::Ray&, float, int, engine::gestures::ScreenRaycastHit& hit) {
          hit.collider = engine::Ref<engine::Component>(collider);
          return true;
        });
  }

  // The fixture deletes none of these; it only keeps pointers to what the scene object and its
  // AddComponent calls returned.
  engine::SceneObject* host_ = nullptr;
  engine::gestures::GestureLibrary* library_ = nullptr;
  engine::gestures::TapRecognizer* tap_ = nullptr;
  engine::gestures::DragRecognizer* drag_ = nullptr;
  engine::gestures::PinchRecognizer* pinch_ = nullptr;
  engine::gestures::SwipeRecognizer* swipe_ = nullptr;
  engine::gestures::ScreenRaycaster* raycaster_ = nullptr;
  std::vector<Seen> taps_, drags_, pinches_, swipes_;
};

}  // namespace gesture_tests
