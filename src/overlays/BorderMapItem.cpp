#include "overlays/BorderMapItem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "core/helper/TextFormat.h"
#include "overlays/BorderLinesMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/navigation/ListPool.h"

namespace orvessa {

namespace {

// Two bit maps of this many points take 16 MB: far beyond any map (a block of 40 × 40 ground
// tiles is 801 × 801 points at the line step), and small enough that a stray cell sent by a
// script cannot exhaust the memory.
constexpr int64_t kMaxLatticePoints = int64_t{1} << 26;
// The lattice step of each direction: 0 is +y, 1 is +x, 2 is -y, 3 is -x.
constexpr int32_t kStepI[4] = {0, 1, 0, -1};
constexpr int32_t kStepJ[4] = {1, 0, -1, 0};
// The search direction of each kind of walk.
constexpr int kOuterSearch = 3;
constexpr int kInnerSearch = 0;
// The probe that goes straight on.
constexpr int kStraight = 1;
// The room a new outline list starts with.
constexpr size_t kOutlineRoom = 16;

bool TestBit(const std::vector<uint64_t>& bits, int64_t bit) {
  return ((bits[static_cast<size_t>(bit >> 6)] >> (bit & 63)) & 1U) != 0;
}

void SetBit(std::vector<uint64_t>& bits, int64_t bit) {
  bits[static_cast<size_t>(bit >> 6)] |= uint64_t{1} << (bit & 63);
}

// The 64 bits from `offset` on; bits past the end read as 0.
uint64_t BitsFrom(const std::vector<uint64_t>& bits, int64_t offset) {
  const auto word = static_cast<size_t>(offset >> 6);
  const auto shift = static_cast<unsigned>(offset & 63);
  const uint64_t low = word < bits.size() ? bits[word] : 0;
  if (shift == 0) return low;
  const uint64_t high = word + 1 < bits.size() ? bits[word + 1] : 0;
  return (low >> shift) | (high << (64 - shift));
}

// Two's-complement addition: a script's far-off point wraps instead of overflowing.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

bool BorderMapItem::Init(int32_t width, int32_t height, int32_t minX, int32_t minY) {
  const int64_t step = BorderLinesMgr::checkDis;
  const int64_t fullWidth = int64_t{width} + step;
  const int64_t fullHeight = int64_t{height} + step;
  constexpr int64_t kTop = std::numeric_limits<int32_t>::max();
  const bool fits = step >= 1 && width >= 0 && height >= 0 && minX + fullWidth <= kTop &&
                    minY + fullHeight <= kTop &&
                    (fullWidth / step) * (fullHeight / step) <= kMaxLatticePoints;
  if (!fits) {
    engine::Debug::LogWarning(
        Format("BorderMapItem.Init: the area {0} x {1} from ({2}, {3}) at step {4} is refused: a "
               "negative size or step, a corner past the 32-bit range or over {5} lattice points",
               width, height, minX, minY, step, kMaxLatticePoints));
    return false;
  }
  _step = static_cast<int32_t>(step);
  _width = static_cast<int32_t>(fullWidth);
  _height = static_cast<int32_t>(fullHeight);
  _minX = minX;
  _minY = minY;
  _cols = _width / _step;
  _rows = _height / _step;
  const auto words = static_cast<size_t>((int64_t{_cols} * _rows + 63) / 64);
  _map.assign(words, 0);
  _dirtyMap.assign(words, 0);
  return true;
}

void BorderMapItem::AddPickedItem(const BorderItem& item) {
  if (item.endPosY < item.startPosY || _cols == 0) return;
  const int64_t step = _step;
  const int64_t localX = int64_t{item.startPosX} - _minX;
  const int64_t localY = int64_t{item.startPosY} - _minY;
  const int64_t spanX = int64_t{item.endPosX} - item.startPosX;
  const int64_t spanY = int64_t{item.endPosY} - item.startPosY;
  if (spanX < 0) return;
  // Only the steps that land inside the lattice: the first at or after local 0, the last
  // before the lattice's end (or the rectangle's, when that comes first).
  const auto first = [step](int64_t local) { return local >= 0 ? 0 : (-local + step - 1) / step; };
  const auto last = [step](int64_t local, int64_t span, int64_t count) -> int64_t {
    const int64_t room = count * step - 1 - local;
    return room < 0 ? -1 : std::min(span / step, room / step);
  };
  const int64_t firstX = first(localX);
  const int64_t firstY = first(localY);
  const int64_t lastX = last(localX, spanX, _cols);
  const int64_t lastY = last(localY, spanY, _rows);
  if (firstX > lastX || firstY > lastY) return;
  // From the first step inside on, every step is one column (or row) further.
  const int64_t col = (localX + firstX * step) / step;
  const int64_t row = (localY + firstY * step) / step;
  for (int64_t j = 0; j <= lastY - firstY; ++j) {
    const int64_t rowStart = (row + j) * _cols + col;
    for (int64_t i = 0; i <= lastX - firstX; ++i) SetBit(_map, rowStart + i);
  }
}

int64_t BorderMapItem::BitOf(int64_t x, int64_t y) const {
  if (x < 0 || y < 0) return -1;
  const int64_t col = x / _step;
  const int64_t row = y / _step;
  if (col >= _cols || row >= _rows) return -1;
  return col + _cols * row;
}

bool BorderMapItem::IsPickedPoint(engine::Vector2Int point) const {
  return IsPickedPoint(point.x, point.y);
}

bool BorderMapItem::IsPickedPoint(int32_t x, int32_t y) const {
  const int64_t bit = BitOf(x, y);
  return bit >= 0 && TestBit(_map, bit);
}

void BorderMapItem::SetAsPickedPoint(int32_t x, int32_t y) {
  const int64_t bit = BitOf(x, y);
  if (bit < 0) {
    engine::Debug::LogWarning(
        Format("BorderMapItem.SetAsPickedPoint: ({0}, {1}) lies outside the area", x, y));
    return;
  }
  SetBit(_map, bit);
}

bool BorderMapItem::IsDirty(engine::Vector2Int point) const {
  return IsDirty(point.x, point.y);
}

bool BorderMapItem::IsDirty(int32_t x, int32_t y) const {
  const int64_t bit = BitOf(x, y);
  return bit >= 0 && TestBit(_dirtyMap, bit);
}

void BorderMapItem::SetAsDirty(engine::Vector2Int point) {
  SetAsDirty(point.x, point.y);
}

void BorderMapItem::SetAsDirty(int32_t x, int32_t y) {
  const int64_t bit = BitOf(x, y);
  if (bit < 0) {
    engine::Debug::LogWarning(
        Format("BorderMapItem.SetAsDirty: ({0}, {1}) lies outside the area", x, y));
    return;
  }
  SetBit(_dirtyMap, bit);
}

bool BorderMapItem::Picked(Node n) const {
  return TestBit(_map, NodeBit(n));
}

bool BorderMapItem::Dirty(Node n) const {
  return TestBit(_dirtyMap, NodeBit(n));
}

void BorderMapItem::MarkDirty(Node n) {
  if (NodeInside(n)) SetBit(_dirtyMap, NodeBit(n));
}

engine::Vector2Int BorderMapItem::Absolute(Node n) const {
  // Init keeps the far corner of the area inside the 32-bit range.
  return {_minX + n.i * _step, _minY + n.j * _step};
}

engine::Vector2Int BorderMapItem::GetAbsolutePos(engine::Vector2Int point) const {
  return {WrappingAdd(point.x, _minX), WrappingAdd(point.y, _minY)};
}

void BorderMapItem::CalculateOutterBorderLine() {
  Node start;
  for (size_t word = 0; word < _map.size(); ++word) {
    if (_map[word] == 0) continue;
    const int64_t bit = static_cast<int64_t>(word) * 64 + std::countr_zero(_map[word]);
    start = {static_cast<int32_t>(bit % _cols), static_cast<int32_t>(bit / _cols)};
    break;
  }
  _outterLine.push_back(Absolute(start));
  MarkDirty(start);
  Walk(start, kOuterSearch, _outterLine, false);
}

void BorderMapItem::CalculateInnerBorderLine() {
  // A start is a point below an unsampled one that is sampled and not yet walked; the scan
  // looks at 64 points at a time and goes on after each walk with the marks it left. It runs
  // one row past the top, where nothing is sampled, so that a separate part reaching the top
  // of the area is found from its top row too.
  const int64_t end = int64_t{_cols} * (_rows + 1);
  for (int64_t bit = _cols; bit < end;) {
    uint64_t starts =
        ~BitsFrom(_map, bit) & BitsFrom(_map, bit - _cols) & ~BitsFrom(_dirtyMap, bit - _cols);
    if (end - bit < 64) starts &= (uint64_t{1} << (end - bit)) - 1;
    if (starts == 0) {
      bit += 64;
      continue;
    }
    bit += std::countr_zero(starts);
    const int64_t below = bit - _cols;
    const Node start{static_cast<int32_t>(below % _cols), static_cast<int32_t>(below / _cols)};
    _innerLineList.push_back(navigation::ListPool<engine::Vector2Int>::Claim(kOutlineRoom));
    std::vector<engine::Vector2Int>& line = _innerLineList.back();
    line.push_back(Absolute(start));
    MarkDirty(start);
    Walk(start, kInnerSearch, line, true);
    ++bit;
  }
}

void BorderMapItem::CalculateBorderLine() {
  CalculateOutterBorderLine();
  CalculateInnerBorderLine();
}

void BorderMapItem::Walk(Node start, int search, std::vector<engine::Vector2Int>& line,
                         bool inner) {
  // Every state of the walk is a point and a heading: a walk that has not come back after
  // that many steps never will.
  const int64_t bound = 4 * std::max<int64_t>(int64_t{_cols} * _rows, 1);
  Node at = start;
  for (int64_t steps = 0; steps < bound; ++steps) {
    int probe = 0;
    Node next;
    // Left of the heading first, then straight on, right, back.
    for (; probe < 4; ++probe) {
      const int direction = (search + probe) & 3;
      next = {at.i + kStepI[direction], at.j + kStepJ[direction]};
      if (NodeInside(next) && Picked(next)) break;
    }
    if (probe == 4) return;
    MarkDirty(next);
    if (next == start) {
      Close(start, at, probe, line, inner);
      return;
    }
    if (probe != kStraight) {
      line.push_back(Absolute(at));
      search = (search + probe + 3) & 3;
    }
    at = next;
  }
  const engine::Vector2Int from = Absolute(start);
  engine::Debug::LogWarning(
      Format("BorderMapItem: the walk from ({0}, {1}) did not come back within {2} steps; the "
             "outline stays open",
             from.x, from.y, bound));
}

void BorderMapItem::Close(Node start, Node last, int probe, std::vector<engine::Vector2Int>& line,
                          bool inner) const {
  if (inner && probe == 0 && last == Node{start.i - 1, start.j}) {
    // A hole's walk re-enters its start from the corner one step left of it, turning there:
    // that corner takes the start's place, which lies on a straight edge.
    line.front() = Absolute(last);
  } else if (probe != kStraight) {
    // Any other turn onto the start (a separate part's walk comes up to its corner start
    // straight) leaves a corner of its own.
    line.push_back(Absolute(last));
  }
  const engine::Vector2Int first = line.front();
  const engine::Vector2Int end = line.back();
  const engine::Vector2Int middle{static_cast<int32_t>((int64_t{end.x} + first.x) / 2),
                                  static_cast<int32_t>((int64_t{end.y} + first.y) / 2)};
  line.insert(line.begin(), middle);
  line.push_back(middle);
}

void BorderMapItem::CalculateQuadBlock() {
  for (int32_t j = 0; j < _rows; ++j) {
    for (int32_t i = 0; i < _cols; ++i) {
      const Node from{i, j};
      if (!Picked(from) || Dirty(from)) continue;
      const Node extent = GrowBlock(from);
      for (int32_t b = 0; b <= extent.j; ++b) {
        for (int32_t a = 0; a <= extent.i; ++a) MarkDirty({i + a, j + b});
      }
      std::vector<engine::Vector2Int> block = navigation::ListPool<engine::Vector2Int>::Claim(2);
      block.push_back(Absolute(from));
      if (extent.i > 0 || extent.j > 0) block.push_back(Absolute({i + extent.i, j + extent.j}));
      _innerLineList.push_back(std::move(block));
    }
  }
}

BorderMapItem::Node BorderMapItem::GrowBlock(Node from) const {
  int32_t rx = 0;
  int32_t ry = 0;
  bool xOpen = true;
  bool yOpen = true;
  const auto column = [&](int32_t i) {
    for (int32_t b = 0; b <= ry; ++b) {
      if (!Free({from.i + i, from.j + b})) return false;
    }
    return true;
  };
  const auto row = [&](int32_t j) {
    for (int32_t a = 0; a <= rx; ++a) {
      if (!Free({from.i + a, from.j + j})) return false;
    }
    return true;
  };
  while (true) {
    const bool canX = xOpen && column(rx + 1);
    if (!yOpen) {
      if (!canX) break;
      ++rx;
      continue;
    }
    const bool canY = row(ry + 1);
    if (canY && canX) {
      // A square while the corner cell allows it.
      if (Free({from.i + rx + 1, from.j + ry + 1})) {
        ++ry;
      } else {
        yOpen = false;
      }
      ++rx;
    } else if (canY) {
      ++ry;
      xOpen = false;
    } else if (canX) {
      ++rx;
      yOpen = false;
    } else {
      break;
    }
  }
  return {rx, ry};
}

std::string BorderMapItem::ToStr(float direction) const {
  const double rounded = std::nearbyint(static_cast<double>(direction));
  if (!std::isfinite(rounded) || std::fabs(rounded) > 1e15) {
    return Format("{0}_{0}", direction);
  }
  const int64_t angle = ((static_cast<int64_t>(rounded) % 360) + 360) % 360;
  switch (angle) {
    case 0:
      return "↑";
    case 90:
      return "→";
    case 180:
      return "↓";
    case 270:
      return "←";
    default:
      return Format("{0}_{1}", direction, angle);
  }
}

void BorderMapItem::OnEnterPool() {
  _outterLine.clear();
  for (std::vector<engine::Vector2Int>& line : _innerLineList) {
    navigation::ListPool<engine::Vector2Int>::Release(std::move(line));
  }
  _innerLineList.clear();
}

}  // namespace orvessa
