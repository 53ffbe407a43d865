#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2Int.h"

namespace orvessa {

class SelfSafeArea;

// The safe-area manager: keeps the interface elements that hug the left or right screen edge
// (SelfSafeArea) clear of a notch in landscape. A singleton component (the first one to wake
// is the instance); start-up puts one on a scene object "SelfSafeAreaMgr" when none exists.
//
// Each frame it checks for a change and, on one, moves every registered element:
//   - automatic mode (SafeAreaOffset 0) follows the screen's safe area, scaled from the current
//     screen width to the width recorded at start-up;
//   - manual mode shifts elements by SafeAreaOffset pixels on the side the current landscape
//     orientation puts the notch on.
// Main thread.
class SelfSafeAreaMgr : public ComponentSingleton<SelfSafeAreaMgr> {
  ENGINE_COMPONENT(SelfSafeAreaMgr)

 public:
  // The manual offset in pixels; 0 selects the automatic mode. The scripts set it through the
  // command "SetSafeAreaOffset".
  static inline int32_t SafeAreaOffset = 0;

  // After the end of the current frame, makes the instance (when there is one then) recompute
  // its manual offsets in its next check, even when neither the offset nor the orientation
  // changed. The quality code calls it after every screen-size change.
  static void Refresh();

  // The offsets in use: x for left-anchored elements, y for right-anchored ones.
  engine::Vector2Int optOffset;
  // The orientation last seen in manual mode; automatic rotation, which no real orientation
  // equals, until the first manual check.
  engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::AutoRotation;
  // The manual offset last applied; -1 makes the next manual check recompute.
  int32_t lastOriOffset = -1;
  // The safe area last seen in automatic mode.
  engine::Rect lastSafeArea;

  // The registered elements, in no particular order.
  ORVESSA_PROPERTY std::vector<SelfSafeArea*> hash() const;

  void Regsiter(SelfSafeArea* comp);
  void UnRegsiter(SelfSafeArea* comp);
  // Applies the current offsets to one element.
  void UpdateComp(SelfSafeArea* comp) const;

 protected:
  void OnTick() override;

 private:
  // Whether the offsets changed since the last check (and the new ones in optOffset).
  bool CheckChange();
  bool CheckAutomatic();
  bool CheckManual();
  void ApplyAll();

  std::unordered_set<SelfSafeArea*> hash_;
};

}  // namespace orvessa
