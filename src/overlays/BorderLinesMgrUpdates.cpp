/*
 * Takes border data from scripts and replaces what the border manager has drawn. Each entry point
 * looks up the live manager first and does nothing beyond a warning without one. Old borders are
 * cleared before new cells are read; then colours and cells are checked, and usable cells go
 * through a pooled list to CreateBorderLine. A bad cell or table entry is skipped with a warning
 * and the rest still counts.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "overlays/BorderLinesMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/navigation/ListPool.h"

namespace orvessa {

namespace {

using CellPool = navigation::ListPool<engine::Vector2Int>;

// A whole number of the value, when it is one within [low, high].
std::optional<int64_t> WholeOf(const lua::Value& value, int64_t low, int64_t high) {
  int64_t whole = 0;
  if (value.GetKind() == lua::Value::Kind::Integer) {
    whole = value.AsInteger();
  } else if (value.GetKind() == lua::Value::Kind::Number) {
    const double number = value.AsNumber();
    // The 64-bit range is checked on the double first: converting one beyond it is undefined.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // NaN fails both comparisons, so the negated test refuses it as well. The upper bound is
    // exclusive because 2^63 itself does not fit. A value of 3.0 passes as 3, while 3.5 is
    // refused.
    if (!(number >= -kTwoTo63 && number < kTwoTo63) || std::trunc(number) != number) {
      return std::nullopt;
    }
    whole = static_cast<int64_t>(number);
  } else {
    return std::nullopt;
  }
  if (whole < low || whole > high) return std::nullopt;
  return whole;
}

// A colour sent as {r = , g = , b = [, a = ]} or {r, g, b[, a]} (alpha 1 when missing).
std::optional<engine::Color> ColorOf(const lua::Value& value) {
  if (value.GetKind() != lua::Value::Kind::Table) return std::nullopt;
  const lua::LuaTable table = value.AsTable();
  // The key r decides the form for all channels; the two forms are not mixed, so in {r = 1, 0.5}
  // the 0.5 is ignored.
  const bool named = table.ContainsKey("r");
  const auto channel = [&](const char* name, int64_t index, double fallback) {
    const lua::Value part = named ? table.Get(name) : table.Get(index);
    return static_cast<float>(part.IsNumber() ? part.AsNumber() : fallback);
  };
  // A list needs a number in first place to count as a colour. Later channels may be missing:
  // {0.2, 0.4} reads as (0.2, 0.4, 0, 1).
  if (!named && !table.Get(int64_t{1}).IsNumber()) return std::nullopt;
  return engine::Color(channel("r", 1, 0.0), channel("g", 2, 0.0), channel("b", 3, 0.0),
                       channel("a", 4, 1.0));
}

// The cells of a script list of {x, y} pairs, read by position, into a pooled list; a cell that
// is not a pair of 32-bit whole numbers is skipped with a warning.
std::vector<engine::Vector2Int> CellsOf(const lua::LuaTable& cells, const std::string& where) {
  const int64_t count = cells.IsEmpty() ? 0 : cells.Length();
  // The count is clamped before the cast, as a negative one would become a huge size. The caller
  // has to release the list.
  std::vector<engine::Vector2Int> list =
      CellPool::Claim(static_cast<size_t>(std::max<int64_t>(count, 0)));
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value cell = cells.Get(i);
    // Both stay empty when the cell is not a table, so one test below covers a wrong kind, a
    // missing part and a value out of range.
    std::optional<int64_t> x;
    std::optional<int64_t> y;
    if (cell.GetKind() == lua::Value::Kind::Table) {
      const lua::LuaTable pair = cell.AsTable();
      x = WholeOf(pair.Get(int64_t{1}), kLow, kHigh);
      y = WholeOf(pair.Get(int64_t{2}), kLow, kHigh);
    }
    if (!x || !y) {
      engine::Debug::LogWarning(Format(
          "{0}: cell {1} is not a pair of 32-bit whole numbers {{x, y}}; it is skipped", where, i));
      continue;
    }
    // WholeOf has held both values to the 32-bit range, so the casts lose nothing.
    list.emplace_back(static_cast<int32_t>(*x), static_cast<int32_t>(*y));
  }
  return list;
}

}  // namespace

// May return null after the warning, so callers must test the result; the operation name tells
// which call was dropped.
BorderLinesMgr* BorderLinesMgr::InstanceFor(const char* operation) {
  BorderLinesMgr* manager = Instance();
  if (!manager) {
    engine::Debug::LogWarning(
        Format("BorderLinesMgr.{0}: there is no border manager in the scene", operation));
  }
  return manager;
}

void BorderLinesMgr::UpdateAllBorder(const lua::LuaTable& table) {
  BorderLinesMgr* manager = InstanceFor("UpdateAllBorder");
  if (!manager) return;
  // Clearing comes first and is not undone: an entry refused below ends up without a border
  // instead of keeping its old one, and an empty table just clears everything.
  manager->ClearAll();
  const int64_t count = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value entry = table.Get(i);
    const std::string where = Format("BorderLinesMgr.UpdateAllBorder: entry {0}", i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogWarning(where + " is not a table; it is skipped");
      continue;
    }
    const lua::LuaTable fields = entry.AsTable();
    const std::optional<int64_t> propId =
        WholeOf(fields.Get(int64_t{1}), std::numeric_limits<int64_t>::min(),
                std::numeric_limits<int64_t>::max());
    const std::optional<engine::Color> lineColor = ColorOf(fields.Get(int64_t{2}));
    // The quad colour (entry 3) is read by the block fill only, which the scripts never ask for.
    const lua::Value cells = fields.Get(int64_t{4});
    // Missing cells are no error and pass without a warning, but any other kind that is not a
    // table refuses the entry.
    if (!propId || !lineColor || (!cells.IsNil() && cells.GetKind() != lua::Value::Kind::Table)) {
      engine::Debug::LogWarning(
          where + " is not {prop id, line colour, quad colour, cells}; it is skipped");
      continue;
    }
    std::vector<engine::Vector2Int> list = CellsOf(cells.AsTable(), where);
    // The group is requested, with creation, only once there is a cell to draw, so an entry
    // without usable cells does not ask for one.
    if (!list.empty())
      manager->CreateBorderLine(list, *lineColor, *manager->GetBorderGroup(*propId, true));
    CellPool::Release(std::move(list));
  }
}

void BorderLinesMgr::UpdateBorder(int64_t propId, const engine::Color& lineColor,
                                  const lua::Value& /*quadColor*/, const lua::LuaTable& cells) {
  BorderLinesMgr* manager = InstanceFor("UpdateBorder");
  if (!manager) return;
  // Only this owner's border is dropped. With no usable cell nothing is drawn again, so an empty
  // list removes the border.
  manager->Clear(propId);
  std::vector<engine::Vector2Int> list = CellsOf(cells, "BorderLinesMgr.UpdateBorder");
  if (!list.empty())
    manager->CreateBorderLine(list, lineColor, *manager->GetBorderGroup(propId, true));
  CellPool::Release(std::move(list));
}

void BorderLinesMgr::ShowBorder(bool show) {
  // Without a manager the request is lost after the warning; it is not kept for one that appears
  // later.
  if (BorderLinesMgr* manager = InstanceFor("ShowBorder")) manager->SetLineShow(show);
}

}  // namespace orvessa
