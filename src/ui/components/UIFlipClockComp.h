#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

// One unit of a flip clock: the tween group that plays the flip, the face text and the two
// flap texts, and the texts before and after the last change.
struct ORVESSA_SCRIPT_TABLE UIFlipClockItem {
  engine::Ref<Anim_Widget> ainmCtrl;
  engine::Ref<engine::ui::Text> mainText;
  engine::Ref<engine::ui::Text> topText;
  engine::Ref<engine::ui::Text> bottomText;
  std::string prev;
  std::string current;
};

// A countdown clock with flipping digits, counted on real time (the game's time scale does
// not touch it). Its items are the units seconds, minutes, hours and days in that order; a
// clock may have fewer and shows only those. Every `updateInterval` seconds it works out what
// is left of `clockTick` and flips each unit that changed (all but days with two digits); at 0
// it stops. The flip of a unit: both flaps show the old text and the face the new, then the
// unit's group resets its fade-out list to its end and its init list to its start and fades
// in; the group's two completion events, wired to OnAnimComplateStep1 and 2, finish it.
class UIFlipClockComp : public engine::Behaviour {
  ENGINE_COMPONENT(UIFlipClockComp)

 public:
  // Seconds per day and per hour, what the units are cut by.
  static inline int32_t TimeSplitDay = 86400;
  static inline int32_t TimeSplitHour = 3600;

  std::vector<UIFlipClockItem> items;
  // The seconds counted down from.
  int32_t clockTick = 0;
  // Refresh at start.
  bool refreshOnStart = false;
  // Real seconds between updates.
  float updateInterval = 0.5f;
  // The value shown at the last update.
  int32_t lastTick = 0;
  // Real time of the next update.
  float nextUpdatTick = 0.0f;
  // Real time at which the countdown began.
  float dispalyStartTick = 0.0f;
  // Counting.
  bool enabledPlay = false;

  // Starts the countdown from clockTick: every unit shown without a flip, the last shown value
  // 0 (so the first update flips every unit that is not 0 from zero).
  void Refresh();
  // Shows `t` seconds over `p`, the value shown before (-1: none, nothing flips).
  void RefreshText(int32_t t, int32_t p);
  // Shows `val` over `valprev` on one unit: nothing when they are equal; "{0:D2}" with `site`,
  // else "{0}"; the flip only when valprev is not -1.
  void SetClockItem(UIFlipClockItem& item, int32_t val, int32_t valprev, bool site);
  // The first completion step of a flip: the unit whose group is `animCtrl` shows its new text
  // on all three texts and resets its init list to its start.
  void OnAnimComplateStep1(Anim_Widget* animCtrl);
  // The second: when a unit's group is `animCtrl`, its fade-in list goes back to its start.
  void OnAnimComplateStep2(Anim_Widget* animCtrl);
  // One flip of the seconds (to 59 from 0), the minutes (59 from 60), the hours (3599 from
  // 3600) and the days (86399 from 86400), for trying a clock out.
  void RefreshOne();
  void RefreshOne2();
  void RefreshOne3();
  void RefreshOne4();

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  // The unit whose group is `animCtrl`, the first in item order; null for none.
  UIFlipClockItem* ItemOf(const Anim_Widget* animCtrl);
};

}  // namespace orvessa
