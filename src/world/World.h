#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/DynmaicParamHandler.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class ProceduralCity;
class ProceduralMgr;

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

// The world facade, one component in the world scene. Here: the facade as the zoom-level manager
// reaches it. Instance() reads none once it is destroyed. Main thread only.
class World : public engine::Behaviour {
  ENGINE_COMPONENT(World)

 public:
  // The live facade, or none.
  static World* Instance();

  // Applies every key of the scripts' configuration table that names a setting, in the table's
  // order; other keys are skipped. The camera and zoom keys: "ZoomLod" and "DFRange" ({row,
  // sight distance}: one row of the zoom table), "LockDF" ({lower, upper sight distance}: the DF
  // locks of pinch zoom; an empty list unlocks), "CameraRange" ({x min, x max, y min, y max}:
  // the camera mover's pan area, from its default), "ViewRange" ({distance min, distance max,
  // pan x min, pan x max, pan y min, pan y max}: the bounce limits' rectangles, from their
  // defaults), "ViewRaiseDF" (the raised DF floor; EnableCameraBounceHeight then switches it),
  // "FingerSlideScale" and "FingerSlideDamp" (the mover's swipe factor and slide damping),
  // "EnableIgnoreDelayTap" and "IgnoreDelayTapTime" (the dispatcher's delayed-tap filter). A
  // null table is an error line.
  static void SetConfig(const lua::LuaTable& param);
  // Switches the camera's raised DF floor on or off; does nothing until the configuration's
  // "ViewRaiseDF" made it a switch of the camera's bounce limits.
  static void EnableCameraBounceHeight(bool enabled);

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

  // Queues the generation of every visible map object that needs it (a city is visible while
  // the ground tile it stands on is streamed in). The objects keep one template for every zoom
  // level here, so `checkLevel` has nothing to re-choose.
  static void UpdateTileForce(bool checkLevel);

  // The player's own city id, set by the scripts.
  static inline int64_t HotCityID = 0;
  static int64_t GetHotCityID() { return HotCityID; }
  static void SetHotCityID(int64_t id) { HotCityID = id; }
  // The own city, or none while it has not been added.
  static std::shared_ptr<ProceduralCity> GetHotCity();
  // The city of that id, or none.
  static std::shared_ptr<ProceduralCity> GetCityByID(int64_t id);
  // False while the own city is not registered or has no scene object; otherwise false as soon
  // as a visible map object needs generating and is not loaded.
  static bool IsVisiableLoaded();

  // Registers (or updates) a city. `param`: "info" = {x =, y =, lNoChangePos =} (the map
  // coordinates, kept when lNoChangePos is true), "model" (the centre template path),
  // "centerX" and "centerY". Refused with a warning before the zoom-level manager exists, and
  // with an error line without "info". A city on a streamed-in tile is queued for generation
  // (ahead of others when it is the own city).
  void AddCity(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  // Takes a city off the map; the own city and unknown ids stay untouched.
  void RemoveCity(int64_t id);
  ORVESSA_PROPERTY int CityCount() const { return static_cast<int>(_cityDict.size()); }
  // Shows or hides the main object of every city in sight.
  void ShowAll(bool visible);

  // A zoom-level change: refreshes the visible streamed objects for the new level (there are
  // none until map streaming joins the facade).
  void OnLodChanged(int oldLevel, int newLevel);

  // Writes the world's diagnostic dump to the log.
  void DebugPrint();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  friend class ProceduralMgr;

  // Queues the cities standing on the tile that need generating.
  void GenerateTile(int32_t tileX, int32_t tileY);
  // The city nearest the position, or none.
  std::shared_ptr<ProceduralCity> FindCityNeaset(const engine::Vector3& position) const;
  static bool IsCityVisible(const ProceduralCity& city);

  std::map<int64_t, std::shared_ptr<ProceduralCity>> _cityDict;

  static inline engine::Ref<World> instance;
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
};

}  // namespace orvessa
