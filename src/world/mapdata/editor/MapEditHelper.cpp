/*
 * Describes the MapEditHelper component to the engine's type system and supplies its wake-up step
 * and map extent. The type information lists the fields by name, OnWake writes global shader
 * values, and MapBounds is computed from World on each call.
 */
#include "world/mapdata/editor/MapEditHelper.h"

#include <memory>

#include "core/helper/Log.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"
#include "world/World.h"

namespace orvessa {

const engine::TypeInfo& MapEditHelper::StaticType() {
  // Built by the lambda on the first call and kept for the whole run, so every caller gets a
  // reference to the same object.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapEditHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapEditHelper>(); });
    info.AddField(engine::MakeField("_viewCenter", &MapEditHelper::_viewCenter))
        .AddField(engine::MakeField("_tileTemplate", &MapEditHelper::_tileTemplate))
        .AddField(engine::MakeField("_tileSize", &MapEditHelper::_tileSize))
        .AddField(engine::MakeField("_centerX", &MapEditHelper::_centerX))
        .AddField(engine::MakeField("_centerY", &MapEditHelper::_centerY))
        .AddField(engine::MakeField("_depth", &MapEditHelper::_depth))
        .AddField(engine::MakeField("_mapName", &MapEditHelper::_mapName))
        .AddField(engine::MakeField("_tileDefineName", &MapEditHelper::_tileDefineName))
        .AddField(engine::MakeField("_isTileEditor", &MapEditHelper::_isTileEditor));
    return info;
  }();
  return type;
}

// These are global shader values, not settings of one material, so they reach every shader that
// reads them.
void MapEditHelper::OnWake() {
  // Edited maps show trees and icon sets at their authored size.
  engine::Shader::SetGlobalFloat("_TreeScale", 1.0f);
  engine::Shader::SetGlobalFloat("_IconSetScale", 1.0f);
}

engine::Rect MapEditHelper::MapBounds() const {
  // The size comes from World, not from _tileSize, so editing that field leaves the bounds alone.
  // With a tile size of 180 and 10 by 20 tiles the extent is 1800 by 3600.
  return engine::Rect(0.0f, 0.0f, World::TileSize() * static_cast<float>(World::TileCountX()),
                      World::TileSize() * static_cast<float>(World::TileCountY()));
}

void MapEditHelper::WriteMapElement() {
  Log::Warning("WriteMapElement, Not support!");
}

void MapEditHelper::WriteMapElementScript() {
  Log::Warning("WriteMapElementScript, Not support!");
}

void MapEditHelper::LoadTileElementJson() {
  Log::Warning("LoadTileElementJson, Not support!");
}

}  // namespace orvessa
