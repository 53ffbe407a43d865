/*
 * Counts down in real time and flips the digits that change. Refresh sets the start time and shows
 * the full value; OnTick then derives the remaining seconds and passes them with the last shown
 * value to RefreshText, which splits both into units for SetClockItem. That method sets the texts
 * and starts the unit's tween group, whose completion messages come back to the two OnAnimComplate
 * methods. Those find their unit again by its group, so units should not share one.
 */
#include "ui/components/UIFlipClockComp.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <variant>

#include "core/helper/TextFormat.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"
#include "platform/engine/time/Time.h"

// How a unit of "items" is read from and written to a template; its references are resolved
// once the whole tree is built, so a copy of a clock flips its own digits.
template <>
struct engine::FieldCodec<orvessa::UIFlipClockItem>
    : engine::RecordCodec<engine::FieldCodec<orvessa::UIFlipClockItem>, orvessa::UIFlipClockItem,
                          engine::Ref<orvessa::Anim_Widget>, engine::Ref<engine::ui::Text>,
                          engine::Ref<engine::ui::Text>, engine::Ref<engine::ui::Text>, std::string,
                          std::string> {
  // The entries follow the order of the codec's type list above: the group, three texts, two
  // strings. A new member has to be added in both.
  static constexpr Layout kLayout = MakeLayout(
      "a clock item", {"ainmCtrl", &orvessa::UIFlipClockItem::ainmCtrl},
      {"mainText", &orvessa::UIFlipClockItem::mainText},
      {"topText", &orvessa::UIFlipClockItem::topText},
      {"bottomText", &orvessa::UIFlipClockItem::bottomText},
      {"prev", &orvessa::UIFlipClockItem::prev}, {"current", &orvessa::UIFlipClockItem::current});
};

namespace orvessa {

namespace {

void SetClockText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* label = text.Get()) label->SetText(value);
}

// The units of a value: seconds, minutes, hours, days; all -1 for -1.
std::array<int32_t, 4> ClockUnitsOf(int32_t t) {
  // Plain division would turn -1 into {-1, 0, 0, 0}, which marks only the seconds as having no
  // earlier value.
  if (t == -1) return {-1, -1, -1, -1};
  // 93784 seconds give {4, 3, 2, 1}: 4 seconds, 3 minutes, 2 hours, 1 day. The two split values
  // are divisors and must not be 0.
  return {t % 60, (t / 60) % 60, (t / UIFlipClockComp::TimeSplitHour) % 24,
          t / UIFlipClockComp::TimeSplitDay};
}

}  // namespace

const engine::TypeInfo& UIFlipClockComp::StaticType() {
  static const engine::TypeInfo type = [] {
    using C = UIFlipClockComp;
    engine::TypeInfo info("UIFlipClockComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<C>(); });
    info.AddField(engine::MakeField("items", &C::items));
    info.AddField(engine::MakeField("clockTick", &C::clockTick));
    info.AddField(engine::MakeField("refreshOnStart", &C::refreshOnStart));
    info.AddField(engine::MakeField("updateInterval", &C::updateInterval));
    info.AddField(engine::MakeField("lastTick", &C::lastTick));
    info.AddField(engine::MakeField("nextUpdatTick", &C::nextUpdatTick));
    info.AddField(engine::MakeField("dispalyStartTick", &C::dispalyStartTick));
    info.AddField(engine::MakeField("enabledPlay", &C::enabledPlay));
    info.AddMessage("Refresh", &C::Refresh);
    info.AddMessage("RefreshOne", &C::RefreshOne);
    info.AddMessage("RefreshOne2", &C::RefreshOne2);
    info.AddMessage("RefreshOne3", &C::RefreshOne3);
    info.AddMessage("RefreshOne4", &C::RefreshOne4);
    // The completion events of the units' groups pass the group that completed.
    info.AddMessage("OnAnimComplateStep1", [](engine::Component& c, const engine::MessageArg& a) {
      // An argument that holds no object, or an object of another type, becomes null, which the
      // step ignores.
      const auto* object = std::get_if<engine::Ref<engine::Object>>(&a);
      static_cast<C&>(c).OnAnimComplateStep1(object ? dynamic_cast<Anim_Widget*>(object->Get())
                                                    : nullptr);
    });
    info.AddMessage("OnAnimComplateStep2", [](engine::Component& c, const engine::MessageArg& a) {
      const auto* object = std::get_if<engine::Ref<engine::Object>>(&a);
      static_cast<C&>(c).OnAnimComplateStep2(object ? dynamic_cast<Anim_Widget*>(object->Get())
                                                    : nullptr);
    });
    return info;
  }();
  return type;
}

void UIFlipClockComp::OnStart() {
  if (refreshOnStart) Refresh();
}

void UIFlipClockComp::OnTick() {
  if (!enabledPlay) return;
  const float now = engine::Time::RealtimeSinceStartup();
  if (now < nextUpdatTick) return;
  // Scheduled from the current time, so a late tick delays later updates. The count does not
  // drift, because what remains is worked out from the start time.
  nextUpdatTick = now + updateInterval;
  // Whole seconds since the start, the fraction cut toward zero.
  const auto elapsed = static_cast<int32_t>(now - dispalyStartTick);
  // With clockTick 10, a start at 100.0 and now at 103.7, 3 seconds have passed and 7 remain. The
  // lower bound covers a tick that comes after the end. clockTick is read anew here, so changing
  // it affects a running countdown.
  const int32_t remaining = std::max(0, clockTick - elapsed);
  // Has to run before lastTick is overwritten. Two updates within the same second pass equal
  // values, and nothing flips.
  RefreshText(remaining, lastTick);
  lastTick = remaining;
  if (remaining == 0) enabledPlay = false;
}

void UIFlipClockComp::Refresh() {
  const float now = engine::Time::RealtimeSinceStartup();
  lastTick = 0;
  enabledPlay = true;
  nextUpdatTick = now + updateInterval;
  dispalyStartTick = now;
  RefreshText(clockTick, -1);
}

void UIFlipClockComp::RefreshText(int32_t t, int32_t p) {
  const std::array<int32_t, 4> shown = ClockUnitsOf(t);
  const std::array<int32_t, 4> before = ClockUnitsOf(p);
  // Days have no leading zero.
  const std::size_t count = std::min<std::size_t>(items.size(), shown.size());
  // Larger units a clock lacks are dropped, not carried over: 3700 seconds on a clock of two items
  // show as 01 minutes and 40 seconds. Items past the fourth are left untouched.
  for (std::size_t i = 0; i < count; ++i) {
    SetClockItem(items[i], shown[i], before[i], i != 3);
  }
}

void UIFlipClockComp::SetClockItem(UIFlipClockItem& item, int32_t val, int32_t valprev, bool site) {
  if (val == valprev) return;
  const char* format = site ? "{0:D2}" : "{0}";
  const std::string shown = Format(format, val);
  // With no earlier value the flaps get the new text as well, so all three texts agree without a
  // flip.
  const std::string before = valprev == -1 ? shown : Format(format, valprev);
  item.prev = before;
  item.current = shown;
  SetClockText(item.topText, before);
  SetClockText(item.bottomText, before);
  SetClockText(item.mainText, shown);
  if (valprev == -1) return;
  if (Anim_Widget* flip = item.ainmCtrl.Get()) {
    flip->ResetOut(true);
    flip->ResetInitList(false);
    flip->FadeIn();
  }
}

UIFlipClockItem* UIFlipClockComp::ItemOf(const Anim_Widget* animCtrl) {
  // Without this check a null group would match the first unit that has no group set.
  if (!animCtrl) return nullptr;
  for (UIFlipClockItem& item : items) {
    if (item.ainmCtrl.Get() == animCtrl) return &item;
  }
  return nullptr;
}

void UIFlipClockComp::OnAnimComplateStep1(Anim_Widget* animCtrl) {
  UIFlipClockItem* item = ItemOf(animCtrl);
  if (!item) return;
  // Uses the text stored last, so if the value changed again during the flip, the newest one is
  // shown.
  SetClockText(item->mainText, item->current);
  SetClockText(item->topText, item->current);
  SetClockText(item->bottomText, item->current);
  if (Anim_Widget* flip = item->ainmCtrl.Get()) flip->ResetInitList(false);
}

void UIFlipClockComp::OnAnimComplateStep2(Anim_Widget* animCtrl) {
  // Also covers a null group, which matches no unit, so the call below has a real one.
  if (!ItemOf(animCtrl)) return;
  animCtrl->ResetIn(false);
}

void UIFlipClockComp::RefreshOne() {
  // These trial calls leave lastTick and enabledPlay alone, so a running countdown carries on from
  // its own values.
  RefreshText(59, 0);
}

void UIFlipClockComp::RefreshOne2() {
  // From {0, 1, 0, 0} to {59, 0, 0, 0}: the seconds flip along with the minutes.
  RefreshText(59, 60);
}

void UIFlipClockComp::RefreshOne3() {
  // From {0, 0, 1, 0} to {59, 59, 0, 0}: seconds, minutes and hours flip.
  RefreshText(3599, 3600);
}

void UIFlipClockComp::RefreshOne4() {
  // From {0, 0, 0, 1} to {59, 59, 23, 0}: all four units flip.
  RefreshText(86399, 86400);
}

}  // namespace orvessa
