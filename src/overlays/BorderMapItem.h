#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "overlays/BorderItem.h"
#include "platform/engine/math/Vector2Int.h"

namespace orvessa {

// Turns a set of axis-aligned rectangles (the cells of one territory owner) into outlines. The
// rectangles are sampled on a lattice of step c (the border manager's checkDis in force at
// Init) into a bit map; a left-hand wall follower walks the boundary of the sampled region for
// the outer outline, then every further boundary (holes, separate parts) for the inner ones.
// Outlines hold only the corners of the walk and are closed at the midpoint of their last
// edge, so their first and last point coincide in the middle of a straight edge. In block mode
// (c = 1) the sampled cells are split into greedy rectangles instead.
//
// Taken from navigation::ObjectPool and given back to it, which empties the lists. Local point
// (x, y) is the input point (x + origin x, y + origin y); every test of a point outside the
// lattice answers false and every change there is refused. Main thread only.
class BorderMapItem {
 public:
  // The area from the origin: width + c by height + c input units (one step beyond the bounds
  // given), both bit maps new and clear; the step is taken from the border manager now and kept
  // for this area. False, after a warning and with the item unchanged, for a negative extent,
  // an area whose far corner leaves the 32-bit range or a lattice beyond 2^26 points.
  bool Init(int32_t width, int32_t height, int32_t minX, int32_t minY);
  // Marks the rectangle's lattice points: from its start corner in steps of c up to its end
  // corner, nothing when the end lies below the start; points outside the area are skipped.
  void AddPickedItem(const BorderItem& item);

  // Bits of the sampled region, in local units.
  bool IsPickedPoint(engine::Vector2Int point) const;
  bool IsPickedPoint(int32_t x, int32_t y) const;
  void SetAsPickedPoint(int32_t x, int32_t y);
  // Bits of the points a walk has visited (or a block has taken).
  bool IsDirty(engine::Vector2Int point) const;
  bool IsDirty(int32_t x, int32_t y) const;
  void SetAsDirty(engine::Vector2Int point);
  void SetAsDirty(int32_t x, int32_t y);

  // The outer outline, starting at the first sampled point in row order (the origin when there
  // is none, which stays the only point). It runs clockwise with +x right and +y up.
  void CalculateOutterBorderLine();
  // The inner outlines, after the outer one (whose visited marks keep it from being walked
  // again): each hole, counter-clockwise, and each separate part, clockwise.
  void CalculateInnerBorderLine();
  // Both of the above.
  void CalculateBorderLine();
  // Block mode: the sampled cells as greedy rectangles, each grown as a square while it can,
  // then along the one axis that still can; each block's list holds its lower corner and, for
  // more than one cell, its upper corner.
  void CalculateQuadBlock();

  // In input units.
  const std::vector<engine::Vector2Int>& GetOutterBorderLine() const { return _outterLine; }
  const std::vector<std::vector<engine::Vector2Int>>& GetInnerTerritoryLines() const {
    return _innerLineList;
  }
  const std::vector<std::vector<engine::Vector2Int>>& GetQuadBlocks() const {
    return _innerLineList;
  }
  // A local point in input units (wrapping around the 32-bit range, never trapping).
  engine::Vector2Int GetAbsolutePos(engine::Vector2Int point) const;
  // Debug text of a direction in degrees clockwise from +y: "↑", "→", "↓", "←" for 0, 90, 180
  // and 270 (rounded, modulo 360), else "<direction>_<rounded modulo 360>".
  std::string ToStr(float direction) const;

  // Back in the pool: both lists emptied (their room kept); the bit maps wait for the next Init.
  void OnEnterPool();

 private:
  friend struct BorderMapItemAccess;

  // A lattice point by its column and row.
  struct Node {
    int32_t i = 0;
    int32_t j = 0;
    bool operator==(const Node&) const = default;
  };

  // The bit of a local point; -1 outside the lattice.
  int64_t BitOf(int64_t x, int64_t y) const;
  bool NodeInside(Node n) const { return n.i >= 0 && n.j >= 0 && n.i < _cols && n.j < _rows; }
  int64_t NodeBit(Node n) const { return n.i + static_cast<int64_t>(_cols) * n.j; }
  bool Picked(Node n) const;
  bool Dirty(Node n) const;
  void MarkDirty(Node n);
  // The node in input units.
  engine::Vector2Int Absolute(Node n) const;

  // The wall follower from `start` with the search direction `search` (0 +y, 1 +x, 2 -y, 3 -x:
  // the heading is one quarter turn to its right), appending corners to `line` and closing it
  // when it re-enters the start. Bounded to four steps per lattice point; at the bound it warns
  // and leaves the outline open.
  void Walk(Node start, int search, std::vector<engine::Vector2Int>& line, bool inner);
  // Closes an outline the walk re-entered from `last` with probe `probe`.
  void Close(Node start, Node last, int probe, std::vector<engine::Vector2Int>& line,
             bool inner) const;
  // How far a block grows from its lower corner (columns and rows beyond the first).
  Node GrowBlock(Node from) const;
  bool Free(Node n) const { return NodeInside(n) && Picked(n) && !Dirty(n); }

  // One bit per lattice point, row after row.
  std::vector<uint64_t> _map;
  std::vector<uint64_t> _dirtyMap;
  int32_t _width = 0;
  int32_t _height = 0;
  int32_t _minX = 0;
  int32_t _minY = 0;
  std::vector<engine::Vector2Int> _outterLine;
  std::vector<std::vector<engine::Vector2Int>> _innerLineList;

  // The step of this area and its lattice size (_width / step by _height / step).
  int32_t _step = 1;
  int32_t _cols = 0;
  int32_t _rows = 0;
};

}  // namespace orvessa
