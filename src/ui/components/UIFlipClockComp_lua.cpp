#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/UIFlipClockComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

using lua::LuaTable;
using lua::Value;

// A unit crosses as the table {ainmCtrl = , mainText = , topText = , bottomText = , prev = ,
// current = }, as the template writes it; missing members are none and "".
LuaTable TableFromClockItem(lua::LuaState& state, const UIFlipClockItem& item) {
  LuaTable table = LuaTable::New(state);
  table.Set("ainmCtrl", Value(item.ainmCtrl));
  table.Set("mainText", Value(item.mainText));
  table.Set("topText", Value(item.topText));
  table.Set("bottomText", Value(item.bottomText));
  table.Set("prev", Value(item.prev));
  table.Set("current", Value(item.current));
  return table;
}

UIFlipClockItem ClockItemFromTable(const LuaTable& table, const std::string& where) {
  using record_tables::ObjectField;
  UIFlipClockItem item;
  item.ainmCtrl = ObjectField<Anim_Widget>(table, "ainmCtrl", where);
  item.mainText = ObjectField<engine::ui::Text>(table, "mainText", where);
  item.topText = ObjectField<engine::ui::Text>(table, "topText", where);
  item.bottomText = ObjectField<engine::ui::Text>(table, "bottomText", where);
  item.prev = table.TryGet<std::string>("prev", "");
  item.current = table.TryGet<std::string>("current", "");
  return item;
}

// A unit length the clock may divide by.
int32_t PositiveSplit(int32_t seconds, const char* name) {
  if (seconds <= 0) {
    throw std::invalid_argument(std::string("UIFlipClockComp.") + name +
                                ": a unit length must be above 0, got " + std::to_string(seconds));
  }
  return seconds;
}

}  // namespace

void RegisterUIFlipClockComp(lua::LuaState& state) {
  using Clock = UIFlipClockComp;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Clock> binder(state, "UIFlipClockComp");
  BindField(binder, "clockTick", &Clock::clockTick);
  BindField(binder, "refreshOnStart", &Clock::refreshOnStart);
  BindField(binder, "updateInterval", &Clock::updateInterval);
  BindField(binder, "lastTick", &Clock::lastTick);
  BindField(binder, "nextUpdatTick", &Clock::nextUpdatTick);
  BindField(binder, "dispalyStartTick", &Clock::dispalyStartTick);
  BindField(binder, "enabledPlay", &Clock::enabledPlay);
  binder
      .Static("New", lua::ComponentConstructor<Clock>())
      // The clock divides by both: a value of 0 or less is refused and the old one stays.
      .StaticField(
          "TimeSplitDay", [] { return Clock::TimeSplitDay; },
          [](int32_t seconds) { Clock::TimeSplitDay = PositiveSplit(seconds, "TimeSplitDay"); })
      .StaticField(
          "TimeSplitHour", [] { return Clock::TimeSplitHour; },
          [](int32_t seconds) { Clock::TimeSplitHour = PositiveSplit(seconds, "TimeSplitHour"); })
      // An array of unit tables, seconds first. Reading gives copies; assigning an array
      // replaces the units (an entry that is not a table, or a member of the wrong kind, is an
      // error and the units stay).
      .Property(
          "items",
          [owner](const Clock& clock) {
            std::vector<Value> entries;
            for (const UIFlipClockItem& item : clock.items) {
              entries.emplace_back(TableFromClockItem(*owner, item));
            }
            return entries;
          },
          [](Clock& clock, const LuaTable& entries) {
            clock.items = record_tables::RecordsOf<UIFlipClockItem>(
                entries, "UIFlipClockComp.items", ClockItemFromTable);
          })
      .Method("Refresh", &Clock::Refresh)
      .Method("RefreshText", &Clock::RefreshText)
      // The unit is a table as `items` gives; its new `prev` and `current` are written back
      // into it.
      .Method("SetClockItem",
              [](Clock& clock, const LuaTable& table, int32_t val, int32_t valprev, bool site) {
                UIFlipClockItem item = ClockItemFromTable(table, "SetClockItem: item");
                clock.SetClockItem(item, val, valprev, site);
                table.Set("prev", Value(item.prev));
                table.Set("current", Value(item.current));
              })
      .Method("OnAnimComplateStep1", &Clock::OnAnimComplateStep1)
      .Method("OnAnimComplateStep2", &Clock::OnAnimComplateStep2)
      .Method("RefreshOne", &Clock::RefreshOne)
      .Method("RefreshOne2", &Clock::RefreshOne2)
      .Method("RefreshOne3", &Clock::RefreshOne3)
      .Method("RefreshOne4", &Clock::RefreshOne4);
}

}  // namespace orvessa
