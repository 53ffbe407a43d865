#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Internal.h"
#include "marches/UnitType.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/DynmaicParamHandler.h"
#include "world/ElementTag.h"
#include "world/InsertionOrderedMap.h"
#include "world/TileGroupTable.h"
#include "world/objects/ElementFlag.h"

namespace engine {
class SceneObject;
}
namespace lua {
class LuaState;
}

namespace orvessa {

class CameraTestRect;
class MapBiology;
class MapBuildingMover;
class ProceduralBase;
class ProceduralCity;
class ProceduralCreature;
class ProceduralDict;
class ProceduralElememt;
class ProceduralGroup;
class ProceduralLua;
class ProceduralMgr;
class ProceduralTile;
class WorldMonster;
struct SightRecord;

// A map coordinate pair: x follows world x, y follows world z, in thousandths of a grid. Crosses
// to the scripts as the table {x = , y = }.
struct ORVESSA_SCRIPT_TABLE MapCoord {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const MapCoord&) const = default;
};

// Block-local map coordinates with the server index of their block. Crosses to the scripts as
// the table {x = , y = , svrIdx = }.
struct ORVESSA_SCRIPT_TABLE ServerMapCoord {
  int32_t x = 0;
  int32_t y = 0;
  int32_t svrIdx = 0;
  bool operator==(const ServerMapCoord&) const = default;
};

// A ground tile's indices over the whole plane along world x and z. Crosses to the scripts as
// the table {x = , z = }.
struct ORVESSA_SCRIPT_TABLE TileXZ {
  int32_t x = 0;
  int32_t z = 0;
  bool operator==(const TileXZ&) const = default;
};

// The focus kinds the streaming manager reports with a focused area.
enum class AreaNameShowType : int32_t {
  Element = 1,
  Region = 2,
  Server = 3,
};

// The world facade through which the scripts put things on the world map and take them off:
// one plain object, made on first access and kept for the life of the process. It owns the
// registry of every map object by its 64-bit id (cities, map elements with the monsters, light
// creatures and effects), files cities and elements in the group of their ground tile (the
// monsters in the one movable group), and hands new or changed objects to the streaming manager,
// which generates their scene objects when they come into sight. Most operations are static and
// work on the one instance. Main thread only.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The facade, made on first access.
  static World* Instance();
  // Test hook: drops the facade (its objects go back to their pools) and restores every static
  // setting to its start value.
  static void ResetStatics();

  // ---------------------------------------------------------------------------------------
  // Map geometry
  // ---------------------------------------------------------------------------------------

  // Map geometry: world units per grid, ground tiles per block along x and z, the edge of a
  // ground tile and the blocks per edge of the world plane. The conversions divide by them, so
  // a value of 0 or less is refused with an error line.
  static float GridSize() { return gridSize; }
  static void SetGridSize(float size);
  static int TileCountX() { return tileCountX; }
  static void SetTileCountX(int count);
  static int TileCountY() { return tileCountY; }
  static void SetTileCountY(int count);
  static float TileSize() { return tileSize; }
  static void SetTileSize(float size);
  static int ServerCount() { return serverCount; }
  static void SetServerCount(int count);
  // The edges of the tiles of the finer streaming levels B and C, in world units; grids per
  // ground tile, taken once from the default tile and grid sizes (trunc(180) div trunc(6)) and
  // not recomputed when either changes; the edge of an area cell in coordinate units. Their
  // readers divide by them, so a value of 0 or less is refused with an error line too.
  static float TileSizeB() { return tileSizeB; }
  static void SetTileSizeB(float size);
  static float TileSizeC() { return tileSizeC; }
  static void SetTileSizeC(float size);
  static int TileByGridSize() { return tileByGridSize; }
  static void SetTileByGridSize(int grids);
  static int BlockCoord() { return blockCoord; }
  static void SetBlockCoord(int coordUnits);
  // The margin streaming adds around the camera's test rectangle, in world units.
  static inline float UnitMaxSize = 6.0f;
  // Area cells along each edge of a ground tile.
  static inline int TileCellCount = 10;
  // Kept for the scripts; nothing here reads it.
  static inline int TilePieceCountInLine = 3;
  // The picking window around a tapped point, by the quarter of the ground tile it falls in:
  // the offset of the first neighbouring tile and the number of tiles.
  static constexpr std::array<int32_t, 4> FixedStart{-1, 0, 0, 0};
  static constexpr std::array<int32_t, 4> FixedCount{2, 1, 1, 2};

  // The coordinate extent of one block: tiles × trunc(tile size / grid size) × 1000.
  ORVESSA_PROPERTY static int32_t MaxCoordX();
  ORVESSA_PROPERTY static int32_t MaxCoordY();
  // The world extent of one block (tile size × tiles along x and z), and half of it.
  ORVESSA_PROPERTY static engine::Vector2 MaxWorldPos();
  ORVESSA_PROPERTY static float HalfWorldSizeX();
  ORVESSA_PROPERTY static float HalfWorldSizeY();

  // The world position (height 0) of map coordinates in block `svrIdx`: the quotient of the
  // index by ServerCount picks the block along x, the remainder the block along z; index 0 or a
  // negative one is the home block. This is not the layout Pos2Coord3 reports (column in the
  // remainder there): the two agree only with one block per edge, and the server sends and
  // takes the indices in these forms.
  static engine::Vector3 Coord2Pos(int32_t coordX, int32_t coordY, int32_t svrIdx = 0);
  // The block-local map coordinates of a world position (floor of position × 1000 / grid size,
  // reduced by the block's extent with the sign of the position).
  static MapCoord Pos2Coord(const engine::Vector3& position);
  static MapCoord Pos2Coord(float x, float z);
  // The same coordinates and the block's server index: its column plus its row × ServerCount;
  // -1 for a point left of or below the plane.
  static ServerMapCoord Pos2Coord3(const engine::Vector3& position);
  static ServerMapCoord Pos2Coord3(float x, float z);
  // The same over the whole plane, not reduced to a block.
  static MapCoord Pos2CoordAbsolute(const engine::Vector3& position);

  // The ground tile under a world point, over the whole plane: floor(x / tile size), likewise z,
  // clamped to the plane's tiles.
  static TileXZ Pos2TileXZ(float x, float z);
  // A ground tile's key, tx × 1000 + tz, and the tile of a key. Each index is clamped to
  // 0 … 999, the room an index has in a key, so that every key parses back to its tile (a tile
  // beyond the plane keeps its index). The tile holding coordinates (cx, cy) has the key
  // TileKey(cx / 1000 / TileByGridSize(), cy / 1000 / TileByGridSize()).
  static int32_t TileKey(int32_t tx, int32_t tz);
  static void ParseTileKey(int32_t key, int32_t& tx, int32_t& tz);
  // The centre (height 0) of the ground tile under a point, and the centre of the square cell
  // of edge `cellWidth` under it (keeping its height; an edge of 0 or less is refused with an
  // error line and gives the point back).
  static engine::Vector3 GetTileCenterPos(const engine::Vector3& position);
  static engine::Vector3 GetCellCenterPos(const engine::Vector3& position, float cellWidth);

  // ---------------------------------------------------------------------------------------
  // Registry: the own city
  // ---------------------------------------------------------------------------------------

  // The player's own city id, set by the scripts.
  static inline int64_t HotCityID = 0;
  static int64_t GetHotCityID() { return HotCityID; }
  static void SetHotCityID(int64_t id) { HotCityID = id; }
  // The stored position of the own city.
  static void SetHotCityPos(const engine::Vector3& position);
  ORVESSA_PROPERTY static engine::Vector3 HotCityPos();
  // The own city, or none while it is not registered.
  static std::shared_ptr<ProceduralCity> GetHotCity();
  ORVESSA_PROPERTY static std::shared_ptr<ProceduralCity> HotCity();

  // ---------------------------------------------------------------------------------------
  // Registry: cities
  // ---------------------------------------------------------------------------------------

  static void AddCity(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  // An array of {id, param, script}.
  static void AddCityBatch(const lua::LuaTable& cities);
  static void RemoveCity(int64_t id);
  // An array of ids.
  static void RemoveCityBatch(const lua::LuaTable& ids);
  static std::shared_ptr<ProceduralCity> GetCityByID(int64_t id);
  static engine::SceneObject* GetCityObject(int64_t id);
  static lua::LuaTable GetCityScript(int64_t id);
  static void ChangeCity(int64_t id, const std::string& path);
  static void ChangeCityData(int64_t id, const lua::LuaTable& param);
  ORVESSA_PROPERTY static int CityCount();
  static int GetCityNum();
  static std::vector<std::shared_ptr<ProceduralCity>> GetCityList();
  static void ForeachCity(
      const std::function<void(const std::shared_ptr<ProceduralCity>&)>& action);
  static void ForeachCityInGroup(
      int32_t tileKey, const std::function<void(const std::shared_ptr<ProceduralCity>&)>& action);

  // ---------------------------------------------------------------------------------------
  // Registry: elements and monsters
  // ---------------------------------------------------------------------------------------

  static void AddElement(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  static void AddElementBatch(const lua::LuaTable& items);
  static void AddBiology(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab,
                         UnitType unitType);
  static void AddBiologyBatch(const lua::LuaTable& items, UnitType unitType);
  static bool RemoveElement(int64_t id);
  static void RemoveElementBatch(const lua::LuaTable& ids);
  static void RemoveBiologyBatch(const lua::LuaTable& ids);
  // Any element of that id (monsters included), or none.
  static std::shared_ptr<ProceduralElememt> GetMonster(int64_t id);
  static engine::SceneObject* GetElementObject(int64_t id);
  static int32_t GetElementInstance(int64_t id);
  static lua::LuaTable GetElementScript(int64_t id);
  static bool HasElementFlag(int64_t id, int32_t flag);
  // The city, else the element, else the creature of that id, or none.
  static std::shared_ptr<ProceduralBase> GetElementById(int64_t id);
  static void ChangeElementPos(int64_t id, int32_t x, int32_t y);
  static void ChangeElementData(int64_t id, const lua::LuaTable& param);
  static void ChangeElemAndUpdate(int64_t id, const lua::LuaTable& param);
  // "k" "MonsterTurn": the map creature of the id turns to "v" degrees.
  static void ChangeElement(int64_t id, const lua::LuaTable& param);
  // Stores the creature's world path from the table's "postions" list and,
  // when it is ready and not yet at the last point, starts the move.
  static void MoveByPath(const std::shared_ptr<MapBiology>& creature, const lua::LuaTable& path);
  static int GetElementNum();
  static int GetMonsterNum();
  static int GetCreatureNum();
  static bool IsMoveableGroup(const std::shared_ptr<ProceduralLua>& element);
  // Always the movable group.
  static std::shared_ptr<ProceduralGroup> GetMovableGroup(int32_t key, bool create);
  // The tile group of `key`, made when missing and `create` is set; else none.
  static std::shared_ptr<ProceduralGroup> GetProceduralGroup(int32_t key, bool create);

  // ---------------------------------------------------------------------------------------
  // Taps and picking (WorldTaps.cpp)
  // ---------------------------------------------------------------------------------------

  // A tap hit `tapObject`: the map object named by the ElementTag on the object itself (the
  // city for the City kind, the element for Element, Monster and MonsterBoss) hears "OnTap".
  // An object without a tag of its own is a warning; any other kind, or an id that is not
  // registered, does nothing.
  static void OnTapCollider(engine::SceneObject* tapObject);
  // Labels a scene object for taps: the first ElementTag on it or below it, inactive ones
  // included, takes the kind and id. Without one, an engine warning and no change.
  static void SetTapCollider(engine::SceneObject* sceneObject, int64_t tagId,
                             ElementTagType elementType);
  // The city or element with a template that stands nearest to `position` on the ground and
  // within `radius` of it, searched in the tile groups of the picking window around the point
  // (FixedStart and FixedCount by the quarter of the tile the point falls in, along x and z);
  // of equally near ones the first met. Monsters, in the movable group, are never candidates.
  std::shared_ptr<ProceduralLua> GetElement(const engine::Vector3& position, float radius) const;
  // The script table of GetElement's answer; an invalid table (nil) when there is none.
  static lua::LuaTable GetElementByTouch(const engine::Vector3& position, float radius);
  // Diagnostics: the engine log line of the picking window around the point (the radius is not
  // used); the nearest city or element of the group under the point as "<template>_<id>"; the
  // squared ground distance of two points.
  static void TestPos1(const engine::Vector3& position, float radius);
  static std::string FindElementByPos(const engine::Vector3& position);
  static float PosDistSqr(const engine::Vector3& p1, const engine::Vector3& p2);

  // ---------------------------------------------------------------------------------------
  // City moves (WorldCityMoves.cpp)
  // ---------------------------------------------------------------------------------------

  // Moves a registered city to map coordinates (x, z): new templates for the current zoom
  // level, a new tile group (marked, with the streaming pulse) when it crossed a tile border,
  // the forest cleared around it, and for the own city the stored position and the city NPCs.
  // An id that is not a registered city does nothing.
  static void UpdateCityPos(int64_t id, int32_t x, int32_t z);
  // The same behind the fade of the Anim_Widget on the city's main scene object (or its
  // parent): the city moves when the fade-in completes, then the streaming manager's
  // city-building pulse is raised and the fade-out plays. Without a main scene object or a
  // widget the city moves at once.
  static void UpdateCityPosWithAnim(int64_t id, int32_t x, int32_t z);
  // Kept for the scripts' move sequence; nothing to prepare.
  static void BeginUpdateCityPos() {}

  // ---------------------------------------------------------------------------------------
  // Parameter readers
  // ---------------------------------------------------------------------------------------

  // The parameter keys of a map object's table that go to its dynamic parameters.
  static inline std::set<std::string> ParamsDictKeys = {"iconEffect"};
  // The entries of `param` under ParamsDictKeys, as texts (numbers in the fixed culture,
  // booleans "True"/"False"; a table or function value is skipped with a warning); none when
  // the table holds none of the keys.
  static std::optional<DynmaicParamHandler::ParamDict> ParseDictParams(const lua::LuaTable& param);
  // Hands a non-empty parameter set to the dynamic-parameter component of the scene object, when
  // it has one.
  static void HandleDictParams(engine::SceneObject* sceneObject,
                               const DynmaicParamHandler::ParamDict& map);

  // The common keys of a map object's parameter table: templates, icon hold level and state,
  // dynamic parameters, colours.
  static void LoadParamCommon(ProceduralLua& obj, const lua::LuaTable& param);
  // The monsters' size type: "lSizeType", or Monster when it is 0 or absent.
  static void LoadMonsterCommon(ProceduralLua& obj, const lua::LuaTable& param);
  static void ParseCityParam(ProceduralCity& city, const lua::LuaTable& param);

  // ---------------------------------------------------------------------------------------
  // Creatures and effects (instance operations; groups by name)
  // ---------------------------------------------------------------------------------------

  // The creature group of the effects and the one of the dynamic creatures.
  static inline const std::string EffectTipKey = "Effect";
  static inline const std::string DynmaicCreatureKey = "Creature";
  // The last id handed out to an effect or dynamic creature.
  static inline int64_t CreatureMaxID = 0;

  std::shared_ptr<ProceduralCreature> AddCreature(const std::string& group, int64_t id, int32_t x,
                                                  int32_t y, const std::string& prefab, float scale,
                                                  const std::string& loadedEvt);
  std::shared_ptr<ProceduralCreature> AddCreature(const std::string& group, int64_t id,
                                                  const engine::Vector3& worldPosition,
                                                  const std::string& prefab, float scale,
                                                  const std::string& loadedEvt, bool alwaysInSight);
  void MoveCreature(const std::string& group, int64_t id, int32_t x, int32_t y, float scale);
  void RemoveCreature(const std::string& group);
  void RemoveCreatureSimple(int64_t id);
  void RemoveCreatureByID(const std::string& group, int64_t id);
  std::shared_ptr<ProceduralCreature> GetCreatureByID(const std::string& group, int64_t id);
  std::shared_ptr<ProceduralDict> GetCreatureGroup(const std::string& name, bool create);
  void ForeachCreature(
      const std::function<void(const std::shared_ptr<ProceduralCreature>&)>& action);
  // Dynamic creatures of the "Creature" group.
  static int64_t ShowCreature(const std::string& prefab, int32_t x, int32_t y, float scale,
                              const std::string& loadedEvt);
  static void MoveCreature(int64_t id, int32_t x, int32_t y, float scale);
  static void HideCreature(int64_t id);
  static void BindCreature(int64_t entityId, int32_t type, int64_t creatureId);
  static void UpdateCreature(int64_t id, const lua::LuaTable& param);

  // ---------------------------------------------------------------------------------------
  // Effects, icon sets, areas and map reload
  // ---------------------------------------------------------------------------------------

  // A map effect in the "Effect" group at map coordinates or a world position; its id is the
  // next creature id. A destroy time above 0 removes it after that many seconds of scaled time.
  static int64_t PlayEffect(const std::string& prefab, int32_t x, int32_t y, float destroyTime,
                            float scale, bool alwaysInSight);
  static int64_t PlayEffect(const std::string& prefab, const engine::Vector3& worldPosition,
                            float destroyTime, float scale);
  // The same, and the script event `loadedEvt` is emitted with the effect's scene object when
  // it has loaded.
  static int64_t PlayEffectHasCallback(const std::string& prefab,
                                       const engine::Vector3& worldPosition, float destroyTime,
                                       float scale, const std::string& loadedEvt);
  static void RemoveEffect(int64_t id);
  // Fades the effect's animation group out ("FadeOut" true in `param`) or in.
  static void PlayEffectAnim(int64_t id, const lua::LuaTable& param);

  // Icon sets: permanent objects under ids the scripts choose. A call on an id that holds no
  // icon set does nothing, except where it says it warns.
  static bool FindIconSet(int64_t id);
  // Once per id: "usIndex" {group map, active map}, "dataFile", and with "onDataLoaded" the
  // data is loaded at once ("saveInitPoint") and the function called per point, then with
  // (-1, point count, -1).
  static void AddIconsSet(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  static void ResetActiveIconSet(int64_t id);
  static void PrintActiveIconPointInfo(int64_t id, int32_t group, int32_t index);
  // The one-based point `index` of the group takes its active kind, now or once the data has
  // loaded; ActiveIconSetList the same for a Lua list of points.
  static void ActiveIconSetByGroup(int64_t id, int32_t group, int32_t index);
  static void ActiveIconSetList(int64_t id, int32_t group, const lua::LuaTable& list);
  // Kinds by point from two Lua lists; an error line while the data has not loaded.
  static void ActiveIconSetByPropList(int64_t id, const lua::LuaTable& points,
                                      const lua::LuaTable& props);
  // The scripts' switch; activating queues the set for generation. Warns for an unknown id.
  static void ActiveIconsSet(int64_t id, bool active);
  static bool IsIconsSetShowing(int64_t id);
  // New points from an array of groups {colour, points {x =, y =, idx =}}: colour ids by first
  // appearance, the first three colours applied, the points sorted by y descending, then x.
  static void RefreshIconsSet(int64_t id, const lua::LuaTable& param);

  // Area maps: id 1 is the control-area map, any other a custom area map. `param` holds
  // "dataFile" (required) and "areaIdMap" (byte value -> area id, optional).
  static void InitAreaDefine(int64_t id, const lua::LuaTable& param);
  // The area of the area cell (x, y): map coordinates divided by BlockCoord.
  static int32_t GetAreaDefine(int64_t id, int32_t x, int32_t y);

  // Resets streaming and clears the world and the city buildings, then the streaming manager
  // reads the map files again; `endCall` (may be empty) runs when that is done.
  static void ReloadMap(const lua::LuaFunction& endCall);
  static void UpdateProcedural();
  static void LoadAllImmediate();
  // The next streaming tick tells the visible elements' scripts the zoom level again.
  static void RequestRefreshElement();
  // The always-show-flag switch of each registered element of the Lua array of ids, then every
  // visible group is updated and streaming recomputes its centre.
  static void ShowFlagAlwaysBatch(const lua::LuaTable& ids, bool visible);

  // ---------------------------------------------------------------------------------------
  // Moving mode (WorldMovingMode.cpp)
  // ---------------------------------------------------------------------------------------

  // Opens moving mode with the moved object made from the scripts' table ("_data" its city
  // parameters, "_id" its id, "_ignoreMyCity" default true) or closes it; the dragger follows.
  // `elemType` is accepted and not read.
  static void EnableMovingMode(bool enable, const lua::LuaTable& param, int32_t elemType);
  // The scripts' tip colour: "color" exactly "red" forces the moved object's circle red.
  static void UpdateMovingTip(const lua::LuaTable& param);
  // Asks for a refresh of the moving tip in the next late tick.
  void UpdateMovingTip();
  // Aims the drag effects at the dragged scene object.
  static void UpdateMovingEntiyEffect(engine::SceneObject* sceneObject);
  // The verdict of the last overlap test: true when nothing overlaps.
  static bool GetMovingElemCheckResult();
  // The physics probe on the moved object's circle; `endCall` gets the touching scene object or
  // nil. Without `endCall`, an error line and no probe.
  static void MovingColliderCheck(const lua::LuaFunction& endCall);
  // The tip circles from the scripts' table: "prefab", "tipPrefab", "helpBox", "helpBoxSize"
  // (3), "elemSizeType" (1, a city).
  static void ShowMovingTipCircle(bool enable, const lua::LuaTable& param);
  // Moving mode drags over the ground: the moved object's circle is shown.
  ORVESSA_PROPERTY static bool EnableDragMover();
  ORVESSA_PROPERTY static std::shared_ptr<MapBuildingMover> MapMover();
  // From the streaming manager's late tick: the requested tip refresh, while dragging.
  void OnLateUpdate();

 private:
  // The drag-follow step at the end of a view-position update: the moved object kept inside
  // the camera's view, less MapBuildingMover::MovingBorder.
  void FollowDraggedElement();
  friend class MapBuildingMover;
  std::shared_ptr<MapBuildingMover> _mapBuildingMover;

 public:
  // Replaces TestMonsters by the ids of the Lua array.
  static void SetTestMonster(const lua::LuaTable& ids);
  // "id [x, z] type:Class" of a streamed object, for the logs.
  static std::string GetElementInfo(const ProceduralBase& object);

 private:
  // The lookups of the icon sets among the permanent objects (WorldIconSets.cpp).
  struct IconSetLookup;
  // The timer that removes an effect after its destroy time.
  static void StartEffectTimer(int64_t id, float destroyTime);

 public:
  // ---------------------------------------------------------------------------------------
  // Clearing
  // ---------------------------------------------------------------------------------------

  void ClearAll(bool removeTiles);
  // The scripts may leave out removeTiles (true).
  static void ClearMap(const lua::LuaFunction& endCall, bool removeTiles);

  // ---------------------------------------------------------------------------------------
  // Configuration
  // ---------------------------------------------------------------------------------------

  // Applies every key of the scripts' configuration table that names a setting, in the table's
  // order; other keys are skipped. A null table is an error line.
  static void SetConfig(const lua::LuaTable& param);
  // The map size in ground tiles per block: the counts, the streaming manager's tile bounds and
  // the fog's cell count follow. A count of 0 or less is refused with an error line and changes
  // nothing.
  static void SetWorldTileCount(int32_t countX, int32_t countY);

  // Sight distance at or below which, at zoom level 0, the focus goes to the nearest object.
  static inline float DistBuildSelectable = 10.0f;
  // Footprint edges in moving mode.
  static inline float CitySize = 12.0f;
  static inline float ElementSize = 12.0f;
  static inline float ElementSizeLittle = 9.0f;
  static inline float MonsterSize = 6.0f;
  static inline float MonsterBossSize = 9.0f;
  // The radii within which objects clear forest pieces, taken once from the default sizes.
  static inline float CityOccupyingDistance = 6.0f;
  static inline float ElemOccupyingDistance = 6.0f;
  static inline float ElemLittleOccupyingDistance = 4.5f;
  static inline float MonsterBossOccupyingDistance = 4.5f;
  static inline float GridCheckMinDistacne = 8.484f;
  // The names of the tile-define file and the map file streaming loads.
  static inline std::string CurrentTileDefine = "TileDefine";
  static inline std::string CurrentMapName = "DemoMap";
  // Monster ids marked for testing.
  static inline std::set<int64_t> TestMonsters;

  // Camera raise over a focused object: set by the configuration's "ViewRaiseDF".
  std::function<void(bool)> EnableCameraBounceHeight;
  // The focus-area listener (object, area id, kind), set by "OnFocusAreaChanged".
  std::function<void(const std::shared_ptr<ProceduralLua>&, int32_t, int32_t)> OnFocusAreaChanged;
  // The radius around an object's position that must overlap the camera's view for the object
  // to count in the nearest-object search.
  float RaiseElementRadius() const { return _elementRadiusForRaise; }
  void SetRaiseElementRadius(float radius) { _elementRadiusForRaise = radius; }
  // Stored only (write only for the scripts).
  void SetElementFocusCheckRadius(float radius) { _focusCheckDistOffset = radius; }

  // ---------------------------------------------------------------------------------------
  // Visible groups, focus and diagnostics
  // ---------------------------------------------------------------------------------------

  // A ground tile came in (refresh false) or its objects need a refresh (refresh true).
  void GenerateTile(int32_t tx, int32_t tz, bool refresh);
  // A ground tile went out: its objects (not the own city) lose their scene objects.
  void DestroyTile(int32_t tx, int32_t tz);
  // The camera's test rectangle changed: sight re-test and forest checks.
  void RefreshTile();
  // The zoom level changed.
  static void OnLodChanged(int32_t oldLv, int32_t newLv);
  // Tells the visible elements' scripts the current zoom level.
  void RefreshVisablesElement();
  // The end of every view-position update.
  static void UpdateViewPosition();
  // The nearest city in view (or the own city), the nearest city or element in view and its
  // squared distance.
  std::shared_ptr<ProceduralCity> GetNeastCity(float x, float z,
                                               std::shared_ptr<ProceduralLua>& foundedAny,
                                               float& distSqr);
  void SetFocusRaise(const std::shared_ptr<ProceduralLua>& object);
  void SetFocusArea(const std::shared_ptr<ProceduralLua>& object, float distSqr, int32_t areaId,
                    AreaNameShowType kind);
  // The nearest city by a depth-first tile search from the tile under `position`, or none.
  static std::shared_ptr<ProceduralCity> FindCityNeaset(const engine::Vector3& position);
  // A circle's bounding square overlaps rect (x min, z min, x max, z max).
  static bool CheckCircularInRect(const engine::Vector3& point, float radius,
                                  const engine::Vector4& rect);
  // The scripts may leave out checkLod (false).
  static void UpdateTileForce(bool checkLod);
  static bool IsInSight(int32_t x, int32_t y, float border);
  // False while the own city is not registered or has no scene object; otherwise false as soon
  // as a visible map object needs generating and is not loaded.
  static bool IsVisiableLoaded();
  // Calls back (x, z) per held tile once per change (held-tile mode 2 only).
  static void UpdateActivedTiles(const lua::LuaFunction& callback);
  // Calls back {x, y} per removed tile; without a callback, logs the tile groups.
  static void UpdateRemoveTiles(const lua::LuaFunction& callback);
  void ForeachVisables(const std::function<void(const std::shared_ptr<ProceduralLua>&)>& action);
  ORVESSA_PROPERTY const std::vector<std::shared_ptr<ProceduralGroup>>& Visibles() const {
    return _visibles;
  }
  void UpdatePermanent(const std::function<void(const std::shared_ptr<ProceduralLua>&)>& action);
  static void SwithShadowMode(bool simple);
  void ShowAll(bool visible);
  static void DebugPrint();
  void PrintTiles();

 private:
  // One configuration key's handler: (key, the scripts' table).
  using ConfigHandler = std::function<void(const std::string& key, const lua::LuaTable& param)>;
  using ConfigHandlerTable = std::map<std::string, ConfigHandler>;
  // The key table of SetConfig, built for each call from the handlers of the camera and zoom
  // keys, the focus keys and the map keys.
  static ConfigHandlerTable InitConfigHandler();
  static void AddCameraConfigHandlers(ConfigHandlerTable& table);
  static void AddFocusConfigHandlers(ConfigHandlerTable& table);
  static void AddMapConfigHandlers(ConfigHandlerTable& table);
  // The per-member steps of the world's walks, defined inline in WorldVisibles.cpp (the only
  // file that calls them).
  // The sight test of the visible groups: the in-sight flag from the camera's test rectangle
  // (unless always in sight), then generation when the object wants it.
  static inline void CheckSightAndQueue(const std::shared_ptr<ProceduralLua>& member);
  // What the sight decisions of a run of members share (WorldVisibles.cpp).
  struct SightStretch;
  // Whether CheckSightAndQueue would change nothing and queue nothing for `member`, told from
  // its sight record `sight` against the test rectangle `rect` at real time `now` (the member
  // is read only for its update flag while in sight).
  static inline bool IsSightStepIdle(const SightRecord& sight, const ProceduralLua& member,
                                     const CameraTestRect& rect, float now);
  // Whether the step of `member` (not idle) only moves an element's destroy deadline, which the
  // walk may do in place: ProceduralElememt::DestroyByOutSight on an element that is not
  // generated runs no code.
  static inline bool IsSightStepDeadlineOnly(const SightRecord& sight, const ProceduralLua& member,
                                             const CameraTestRect& rect);
  // The sight test of every member of the group `listed` points to, each followed by its
  // forest check when kForestCheck. A member whose step is idle is passed without a call.
  template <bool kForestCheck>
  inline void ResightMembers(const std::shared_ptr<ProceduralGroup>& listed, SightStretch& stretch);
  // Passes the members of `group` from index `from` on whose steps are idle or only move a
  // deadline (done in place), with their forest checks when kForestCheck; the index of the
  // first member that must be asked, or the size.
  template <bool kForestCheck>
  inline std::size_t PassIdleMembers(const ProceduralGroup& group, std::size_t from,
                                     const SightStretch& stretch);
  // Queues `member` for generation when it wants it.
  static inline void QueueWhenNeeded(const std::shared_ptr<ProceduralLua>& member, bool prior);
  // Adds `group` to the visible set once.
  void AddVisible(const std::shared_ptr<ProceduralGroup>& group);
  // The occupying circle of a member on a ground tile whose objects changed.
  inline void CollectForestCheck(const ProceduralLua& member);
  // The same once the member's tile `at` is known to be `tile`, whose objects changed.
  void CollectForestCircle(const ProceduralLua& member, const TileXZ& at, ProceduralTile* tile);

  // Geometry settings.
  // Tile indices per axis a tile key holds.
  static constexpr int32_t kTileKeyRoom = 1000;
  static constexpr float kDefaultGridSize = 6.0f;
  static constexpr float kDefaultTileSize = 180.0f;
  static inline float gridSize = kDefaultGridSize;
  static inline int tileCountX = 40;
  static inline int tileCountY = 40;
  static inline float tileSize = kDefaultTileSize;
  static inline int serverCount = 1;
  static inline float tileSizeB = 60.0f;
  static inline float tileSizeC = 45.0f;
  static inline int tileByGridSize =
      static_cast<int>(kDefaultTileSize) / static_cast<int>(kDefaultGridSize);
  static inline int blockCoord = 3000;

  // Registry. Containers keep insertion order where it reaches the scripts or the focus.
  InsertionOrderedMap<int64_t, std::shared_ptr<ProceduralCity>> _cityDict;
  InsertionOrderedMap<int64_t, std::shared_ptr<ProceduralElememt>> _elementDict;
  // Creatures are keyed by (group, id): two groups may hold one id, so an effect and a
  // moving-mode circle of the same number never take each other's place. A lookup by id alone
  // takes the one added first.
  using CreatureKey = std::pair<std::string, int64_t>;
  InsertionOrderedMap<CreatureKey, std::shared_ptr<ProceduralCreature>> _creatureDict;
  // Counts the creatures taken out of _creatureDict, so that moving mode, which checks on every
  // drag step that its circles are still registered, looks them up only after some went.
  uint64_t _creatureRemovals = 0;
  std::map<std::string, std::shared_ptr<ProceduralDict>> _creatureGroup;
  // The tile key each city and plain element is filed under. A city that a later add moved
  // stays in the group it was filed in, so removal looks the group up here, not by position.
  std::map<const ProceduralLua*, int32_t> _filedKey;
  std::map<int64_t, std::shared_ptr<ProceduralLua>> _permanent;
  TileGroupTable _tiles;
  std::shared_ptr<ProceduralGroup> _movabledGroup;
  // The visible tile groups in the order they came in, plus the movable group.
  std::vector<std::shared_ptr<ProceduralGroup>> _visibles;
  bool _needUpdateMover = false;
  std::pair<int32_t, int32_t> _lastViewCenterCoord{-1, -1};
  std::shared_ptr<ProceduralLua> _lastFocusElem1;
  float _elementRadiusForRaise = 6.0f;
  AreaNameShowType _lastFocusType = static_cast<AreaNameShowType>(0);
  int32_t _lastFocusAreaId = -1;
  std::shared_ptr<ProceduralLua> _lastFocusElem2;
  float _cityCheckSqrForFocus = 81.0f;
  float _elemCheckSqrForFocus = 36.0f;
  float _focusCheckDistOffset = 0.0f;
  engine::Vector3 _cityPos;
  // Per changed tile, the occupying circles (x, y, z, radius); reused between refreshes.
  std::map<std::pair<int32_t, int32_t>, std::vector<engine::Vector4>> forestCheckResult;
  // The changed tiles of the last refresh, each once.
  std::vector<ProceduralTile*> forestCheckTiles;
  // The last tile a member's forest check looked up, valid while the streaming manager's tile
  // list is unchanged: the members of a group mostly stand on one tile.
  struct ForestTileLookup {
    const ProceduralMgr* streaming = nullptr;
    uint64_t tileListVersion = 0;
    TileXZ at;
    ProceduralTile* tile = nullptr;
  };
  ForestTileLookup forestCheckLookup;
  inline ProceduralTile* ForestCheckTileAt(const ProceduralMgr& streaming, const TileXZ& at);
  // The lookup itself, remembered for the next member.
  ProceduralTile* LookUpForestTile(const ProceduralMgr& streaming, const TileXZ& at);

  // Registry helpers (WorldRegistry*.cpp).
  // False, after a warning, while the zoom-level manager that the adds read does not exist.
  static bool CanAddObjects();
  // A new city or element: filed in the group of its tile, the forest cleared within
  // `occupyingDistance` of it, the group marked and the streaming pulse raised.
  void FileInTileGroup(const std::shared_ptr<ProceduralLua>& object, float occupyingDistance);
  // Takes a city or element out of the group it was filed in.
  void UnfileFromTileGroup(const std::shared_ptr<ProceduralLua>& object);
  // A filed city or element whose coordinates now name another tile moves from the group it
  // was filed in to that tile's group (both marked), and the streaming pulse is raised; false
  // when it stays where it is filed (or is not filed).
  bool RefileInTileGroup(const std::shared_ptr<ProceduralLua>& object);
  // The move of a registered city to (x, z) that UpdateCityPos and the end of
  // UpdateCityPosWithAnim's fade-in share: position, templates, tile group, forest
  // (WorldCityMoves.cpp).
  void MoveCityOnMap(const std::shared_ptr<ProceduralCity>& city, int32_t x, int32_t z);
  // A new monster stored under `id`, set up from its tables, flagged, filed in the movable
  // group and queued for generation; a set-up that throws leaves nothing registered.
  void RegisterMonster(int64_t id, const std::shared_ptr<WorldMonster>& monster, ElementFlag flag,
                       const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  // Scene objects down, released, and back to the object's pool.
  static void DiscardObject(const std::shared_ptr<ProceduralLua>& object);
  // The creature registered under (group, id), or none; the one added first with `id` in any
  // group.
  std::shared_ptr<ProceduralCreature> FindCreature(const std::string& group, int64_t id) const;
  InsertionOrderedMap<CreatureKey, std::shared_ptr<ProceduralCreature>>::iterator
  FirstCreatureWithId(int64_t id);
  // Takes a member of creature group `group` down (RemoveCreature, RemoveCreatureByID).
  void DiscardCreatureMember(const std::string& group,
                             const std::shared_ptr<ProceduralCreature>& member);

  // The same facade, shared: the scripts' handle, so that a script holding it keeps a reset
  // one alive.
  static std::shared_ptr<World> SharedInstance();

  friend class ProceduralMgr;
  friend struct WorldAccess;
  friend void RegisterWorld(lua::LuaState& state);

  // Shared so that a script holding the facade keeps a reset one alive (tests reset it).
  static inline std::shared_ptr<World> instance;
};

}  // namespace orvessa
