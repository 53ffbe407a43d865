#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

// The territory borders of the world map, a component singleton of the world scene. Per owner
// (a 64-bit prop id) the scripts send the border-grid cells it holds and a line colour; the
// manager traces the cells' outlines (the outer one and one per hole or separate part) and
// makes one line object per outline from PrefabLineTemp. Each owner's objects form its group,
// so that one owner is redrawn or cleared without touching the others. A block fill that covers
// the cells with rectangles is an engine-side operation. Cell (x, y) covers world x from 18x to
// 18x + 18 and world z from 18y to 18y + 18. Main thread only.
class BorderLinesMgr : public ComponentSingleton<BorderLinesMgr> {
  ENGINE_COMPONENT(BorderLinesMgr)

 public:
  using BorderGroup = std::vector<engine::Ref<engine::SceneObject>>;

  // The sampling step of the cell bit map for lines, in world units: half a cell.
  static constexpr int32_t DefualtCheckDistance = 9;
  // The step in force: 1 while a block fill runs, DefualtCheckDistance otherwise.
  static inline int32_t checkDis = DefualtCheckDistance;
  // One border cell in world units, along x and along the map's second axis.
  static constexpr int32_t GridSizeX = 18;
  static constexpr int32_t GridSizeY = 18;
  // One border cell in map coordinate units (18 world units at the map grid size 6).
  static constexpr int32_t GridCoordUnit = 3000;
  // The template of one line or block object (LodBorderLine, a mesh filter, a mesh renderer).
  static constexpr const char* PrefabLineTemp = "Prefabs/Lines/BorderLineObj.prefab";

  // Clears every owner, then draws each entry {prop id, line colour, quad colour, cells} of
  // `table` in order (the quad colour is read and not used; cells are {x, y} pairs read by
  // position). An entry with no cells stays cleared; a malformed entry or cell is skipped with
  // a warning.
  static void UpdateAllBorder(const lua::LuaTable& table);
  // Clears the owner, then draws its lines from `cells` when there is at least one.
  static void UpdateBorder(int64_t propId, const engine::Color& lineColor,
                           const lua::Value& quadColor, const lua::LuaTable& cells);
  // SetLineShow on the instance.
  static void ShowBorder(bool show);
  // Each coordinate truncated toward zero to a multiple of GridCoordUnit; an odd positive range
  // adds half a unit to both, so that an odd-sized footprint centres on a cell.
  static std::pair<int32_t, int32_t> GetFixGridPos(int32_t coordX, int32_t coordY, int32_t range);

  // The owner's group; a missing one is added empty when `create` is set, else null.
  BorderGroup* GetBorderGroup(int64_t propId, bool create);
  // Destroys the owner's objects through the asset cache and forgets its group.
  void Clear(int64_t propId);
  // Destroys every owner's objects and forgets every group.
  void ClearAll();
  // Activates or deactivates every object of every group.
  void SetLineShow(bool show);
  // Hands the flag to every object's LodBorderLine: while false, zoom changes rebuild nothing.
  void SetCanUpdate(bool canUpdate);

  // Engine side. The owner's outlines, as line objects in `group`: the outer outline reversed,
  // then each inner outline reversed, so that the strip on the left of travel lies inside the
  // territory.
  void CreateBorderLine(const std::vector<engine::Vector2Int>& cells, const engine::Color& color,
                        BorderGroup& group);
  // The lines only, as CreateBorderLine with the line colour.
  void CreateBorderLineAndQuad(const std::vector<engine::Vector2Int>& cells,
                               const engine::Color& lineColor, const engine::Color& quadColor,
                               BorderGroup& group);
  // One block object covering the cells with greedy rectangles (traced at step 1).
  void CreateBorderQuad(const std::vector<engine::Vector2Int>& cells, const engine::Color& color,
                        BorderGroup& group);
  // A line object at the world origin with the points (texture step 2, width 0.2, no
  // smoothing), active; null when the template or its LodBorderLine is missing.
  engine::SceneObject* CreateLine(const std::vector<engine::Vector2>& points,
                                  const engine::Color& color);
  // A block object at the world origin from corner pairs, active; null as for CreateLine.
  engine::SceneObject* CreateQuad(const std::vector<engine::Vector2>& points,
                                  const engine::Color& color);
  // checkDis back to DefualtCheckDistance.
  static void ResetCheckDistance();

 private:
  // The instance; null after a warning naming the script operation.
  static BorderLinesMgr* InstanceFor(const char* operation);
  // An instance of the template at the origin with its LodBorderLine; null after a log line.
  engine::SceneObject* InstantiateLine(const char* operation);
  // Destroys the group's objects that still exist.
  static void DestroyGroup(const BorderGroup& group);

  std::map<int64_t, BorderGroup> _borderLinesDict;
};

}  // namespace orvessa
