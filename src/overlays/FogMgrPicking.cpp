/*
 * Turns a tap or a map coordinate into a picked group of fog cells, tells the scripts about it and
 * flashes the group. The map is divided into fixed squares of ScoutRange cells a side, and a pick
 * takes the whole square around the point. PickFogCell fills the shared state (fogPickedGroup,
 * clickFogBool, fogPickedState), which EmitPickEvent, the puzzle grid and the flashing colours
 * read afterwards, so it has to run before them.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "camera/GroundProjection.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/time/Time.h"
#include "ui/components/UIGridPuzzle.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The same bounds as SetScoutRange. The lower one also keeps the group size, and so the steps in
// PickSquareOf, from being zero because of the range.
constexpr int32_t kLeastScoutRange = 5;
constexpr int32_t kMostScoutRange = 15;

lua::Value ScriptValue(const engine::Vector2Int& value) {
  lua::LuaState* state = ToolkitLuaState();
  // Without a Lua state the event still goes out, with an empty value in this place.
  return state ? script_tables::Vector2IntValue(*state, value) : lua::Value();
}

lua::Value ScriptValue(const engine::Vector3& value) {
  lua::LuaState* state = ToolkitLuaState();
  return state ? script_tables::Vector3Value(*state, value) : lua::Value();
}

}  // namespace

engine::Vector3 FogMgr::GetGroundPosFromTouch(engine::Camera* camera,
                                              const engine::Vector3& screenPos) {
  const engine::Vector3 miss(0.0f, kGroundMissHeight, 0.0f);
  if (!camera) {
    engine::Debug::LogWarning("FogMgr.GetGroundPosFromTouch: no camera given");
    return miss;
  }
  const engine::Vector3 hit = GroundPosFromTouch(*camera, screenPos, fogPickPlane);
  // The miss point is returned without PickOffset, because ClickFog2 recognises it by exact
  // comparison.
  if (hit == miss) return miss;
  return hit + PickOffset;
}

bool FogMgr::ClickFog2(engine::Camera* camera, const engine::Vector3& screenPos) {
  const engine::Vector3 ground = GetGroundPosFromTouch(camera, screenPos);
  // A ray that meets no fog top (the sky, a camera looking up) picks nothing: its stand-in
  // point would otherwise pick the group at the map's corner.
  const bool onGround = ground != engine::Vector3(0.0f, kGroundMissHeight, 0.0f);
  if (onGround && ClickFog(ground)) {
    isClickFog = true;
    return true;
  }
  // A tap that picks nothing also drops the group picked by an earlier tap.
  if (isClickFog) {
    isClickFog = false;
    PickFogCell(false, 0, 0, nullptr);
  }
  return false;
}

bool FogMgr::ClickFog(const engine::Vector3& worldPos) {
  // The tests all come before PickFogCell, so a refused tap leaves the present pick as it was. The
  // server check keeps a point on another server's map from being read as a cell of this one.
  if (!isFogOpen || !IsEnabled()) return false;
  const ServerMapCoord coord = World::Pos2Coord3(worldPos);
  if (coord.svrIdx != serverIdx) return false;
  if (!IsInFog(Coord2FogIndex(coord.x, coord.y), true)) return false;
  PickFogCell(true, coord.x, coord.y, &pickResult);
  EmitPickEvent(&worldPos);
  return true;
}

bool FogMgr::ClickFogGroup(const engine::Vector2Int& coord) {
  if (!IsInFog(Coord2FogIndex(coord.x, coord.y), true)) return false;
  PickFogCell(true, coord.x, coord.y, &pickResult);
  EmitPickEvent(nullptr);
  return true;
}

void FogMgr::EmitPickEvent(const engine::Vector3* tapped) const {
  // A group with no open ground beside or inside it raises only the warning; its positions are not
  // sent.
  if (fogPickedState == FogPickedState::SelectedInvaid) {
    KEGUITools::EmitEvent("EVT.Fog.WarningNotAdjoin");
    return;
  }
  const lua::Value start = ScriptValue(pickResult.startPos);
  const lua::Value first = ScriptValue(pickResult.firstPos);
  const lua::Value range(ScoutRange());
  // The tapped point goes along as a fourth value only when the pick came from a world position;
  // ClickFogGroup has none to give.
  if (tapped) {
    KEGUITools::EmitEvent4("EVT.Fog.Clicked", start, first, range, ScriptValue(*tapped));
  } else {
    KEGUITools::EmitEvent3("EVT.Fog.Clicked", start, first, range);
  }
}

// Finds the group square that holds a coordinate; it is not centred on the tapped cell. With a
// range of 5 and cells of size 6 a group spans 30, so coordinate 100 falls in group 3, cells 15 to
// 19.
FogMgr::PickSquare FogMgr::PickSquareOf(int32_t coordX, int32_t coordY) {
  PickSquare square;
  square.range = std::clamp(ScoutRange(), kLeastScoutRange, kMostScoutRange);
  const int32_t last = CellCount() - 1;
  if (last < 0) return square;
  // Integer steps of whole groups; an empty cell size (an empty map) gives group 0.
  const int64_t stepX = int64_t{square.range} * FogCellSizeXByMeter();
  const int64_t stepY = int64_t{square.range} * FogCellSizeYByMeter();
  const int64_t sx = stepX == 0 ? 0 : coordX / stepX * square.range;
  const int64_t sy = stepY == 0 ? 0 : coordY / stepY * square.range;
  const auto clampCell = [last](int64_t cell) {
    return static_cast<int32_t>(std::clamp<int64_t>(cell, 0, last));
  };
  square.startX = clampCell(sx);
  square.startY = clampCell(sy);
  // The end is counted from the unclamped start, so a group at the map edge is cut short and not
  // shifted: with 17 as the last cell, 15 to 19 becomes 15 to 17.
  square.endX = clampCell(sx + square.range - 1);
  square.endY = clampCell(sy + square.range - 1);
  return square;
}

// Replaces the current pick, or only clears it when shown is false. A null result skips the
// position record and leaves pickResult unchanged.
void FogMgr::PickFogCell(bool shown, int32_t coordX, int32_t coordY, FogGroupoPickData* result) {
  fogPickedState = FogPickedState::NoSelected;
  // The old cells get their colours back while fogPickedGroup still names them; clearing the set
  // first would leave them in the flash colour. A cell may have no block, but its mask pixels are
  // reset in either case.
  for (const engine::Vector2Int& cell : fogPickedGroup) {
    const auto block = fogBlockTiles.find(cell);
    if (block != fogBlockTiles.end()) ResetFogBlockColor(block->second.get());
    ResetFogQuadColor(cell.x, cell.y);
  }
  fogPickedGroup.clear();
  if (!shown) return;

  const PickSquare square = PickSquareOf(coordX, coordY);
  const int32_t r = square.range;
  // Sized for a full square even when the map edge cuts the group, so the puzzle grid stays
  // square.
  if (clickFogBool.Length() != r * r) {
    clickFogBool.Resize(r * r);
  } else {
    clickFogBool.SetAll(false);
  }
  const auto [tappedX, tappedY] = Coord2FogCell(coordX, coordY);
  int32_t nearestX = tappedX;
  int32_t nearestY = tappedY;
  int64_t nearest = std::numeric_limits<int64_t>::max();
  for (int32_t y = square.startY; y <= square.endY; ++y) {
    for (int32_t x = square.startX; x <= square.endX; ++x) {
      // The bit position counts row by row inside the group: with r = 5, the cell 2 columns and 1
      // row from the start is bit 7.
      const int32_t p = (y - square.startY) * r + (x - square.startX);
      if (p >= r * r) continue;
      // Open cells join the group too, but only fogged ones get a bit below; this is why the quad
      // flash tests the fog again.
      fogPickedGroup.insert({x, y});
      const int32_t idx = ToFogIndex(x, y);
      if (idx < 0 || idx >= FogIndexMax() || !IsInFog(idx, true)) continue;
      clickFogBool.Set(p, true);
      const int64_t dx = x - tappedX;
      const int64_t dy = y - tappedY;
      // Squared distances are enough for comparing. On a tie the first cell in row order stays,
      // and with no fogged cell the tapped cell remains the answer.
      if (dx * dx + dy * dy < nearest) {
        nearest = dx * dx + dy * dy;
        nearestX = x;
        nearestY = y;
      }
    }
  }

  if (result) {
    const int32_t sizeX = FogCellSizeXByMeter();
    const int32_t sizeY = FogCellSizeYByMeter();
    result->startPos = {square.startX * sizeX, square.startY * sizeY};
    // Half a cell is added to point at the middle of the nearest fogged cell, while startPos is
    // the low corner of the group.
    result->firstPos = {nearestX * sizeX + sizeX / 2, nearestY * sizeY + sizeY / 2};
  }

  // Open ground next to a side of the group, then inside it; corners are not neighbours.
  fogPickedState = FogPickedState::SelectedInvaid;
  // CheckPickedState writes SelectedOK itself; this flag only ends the loops at the first open
  // cell. If no probe succeeds, the state stays SelectedInvaid.
  bool open = false;
  for (int32_t x = square.startX; x <= square.endX && !open; ++x) {
    open = CheckPickedState(x, square.startY - 1) || CheckPickedState(x, square.endY + 1);
  }
  for (int32_t y = square.startY; y <= square.endY && !open; ++y) {
    open = CheckPickedState(square.startX - 1, y) || CheckPickedState(square.endX + 1, y);
  }
  for (int32_t y = square.startY; y <= square.endY && !open; ++y) {
    for (int32_t x = square.startX; x <= square.endX && !open; ++x) open = CheckPickedState(x, y);
  }
  UpdatePickedFogBlockOrder();
}

// Not a pure test: finding open ground also changes fogPickedState.
bool FogMgr::CheckPickedState(int32_t x, int32_t y) {
  // Column 0 and row 0 never count as open ground.
  if (x <= 0 || y <= 0 || x >= CellCount() || y >= CellCount()) return false;
  if (IsInFog(ToFogIndex(x, y), true)) return false;
  fogPickedState = FogPickedState::SelectedOK;
  return true;
}

void FogMgr::ClearClicked() {
  if (FogMgr* fog = Instance()) fog->DoClearClicked();
}

void FogMgr::DoClearClicked() {
  if (!isClickFog) return;
  isClickFog = false;
  PickFogCell(false, 0, 0, nullptr);
}

void FogMgr::ClickLastFogGroup() {
  FogMgr* fog = Instance();
  if (!fog) return;
  // Zero stands for no find, as DoFindUnlockFogGroup leaves it.
  if (fog->lastFindFogCoord == Zero) {
    KEGUITools::EmitEvent("EVT.Fog.NotFoundFog");
    return;
  }
  if (!fog->ClickFogGroup(fog->lastFindFogCoord)) fog->DoClearClicked();
}

void FogMgr::UpdateUIGirdByPicked(engine::SceneObject* gridOb) {
  if (!gridOb) return;
  auto* puzzle = gridOb->GetComponent<UIGridPuzzle>();
  if (!puzzle) return;
  FogMgr* fog = Instance();
  const int32_t count = fog ? fog->clickFogBool.Length() : 0;
  // The column count is the root of the bit count, so 25 bits make 5 columns. With no manager the
  // count is 0, and the return below comes before fog is used.
  const auto side = static_cast<int32_t>(std::floor(std::sqrt(static_cast<double>(count))));
  if (side <= 0) {
    puzzle->Clear();
    engine::Debug::Log(Format("No fog found, fog state count:{0}\n", count));
    return;
  }
  std::vector<bool> bits(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) bits[static_cast<size_t>(i)] = fog->clickFogBool.Test(i);
  puzzle->colCount = side;
  puzzle->RefreshPiceState(bits);
}

engine::Color FogMgr::PickedFlashColor() const {
  const double phase = engine::Time::RealtimeSinceStartupAsDouble() * pickedFlashSpeed;
  // Moves the sine from -1..1 to 0..1. Only blue swings; red, green and alpha stay those of
  // FogBlockColor.
  const auto v = static_cast<float>(std::sin(phase) * 0.5 + 0.5);
  return {FogBlockColor.r, FogBlockColor.g, v, FogBlockColor.a};
}

void FogMgr::UpdateFogQuadPickedColor() {
  if (fogPickedGroup.empty()) return;
  const engine::Color color = PickedFlashColor();
  for (const engine::Vector2Int& cell : fogPickedGroup) {
    if (IsInFog(ToFogIndex(cell.x, cell.y), true)) SetMaskPixel(cell.x, cell.y, color);
  }
}

void FogMgr::UpdateFogBlockPickedColor() {
  if (fogPickedGroup.empty()) return;
  // The flash colour is written once into the shared properties before the loop hands the picked
  // blocks to SetFogBlockColor.
  if (fogBlockProps) fogBlockProps->SetColor("_CloudColor", PickedFlashColor());
  for (const engine::Vector2Int& cell : fogPickedGroup) {
    const auto block = fogBlockTiles.find(cell);
    if (block != fogBlockTiles.end()) SetFogBlockColor(block->second.get());
  }
}

}  // namespace orvessa
