#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the map-overlays subsystem's component types in the engine's type registry and its
// script bindings in the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterOverlaysSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterFogMgr(lua::LuaState& state);
// The fog's block records and the component that hides renderers in the fog.
void RegisterFogBlockObject(lua::LuaState& state);
void RegisterStateInFogComp(lua::LuaState& state);
void RegisterCLGrid(lua::LuaState& state);
void RegisterCLMapTile(lua::LuaState& state);
void RegisterCLMap(lua::LuaState& state);
void RegisterCLGround(lua::LuaState& state);
void RegisterCLSectorMesh(lua::LuaState& state);
void RegisterTileCollideManager(lua::LuaState& state);
void RegisterLodScale(lua::LuaState& state);
void RegisterMinMapTriggerListener(lua::LuaState& state);
void RegisterFavoriteMap(lua::LuaState& state);
void RegisterLodScaleAndOffset(lua::LuaState& state);
void RegisterLodUIElement(lua::LuaState& state);
void RegisterWeatherMgr(lua::LuaState& state);
void RegisterDaynightMgr(lua::LuaState& state);
void RegisterCloudsEmitMgr(lua::LuaState& state);
void RegisterAnimS_FadeSimple(lua::LuaState& state);
void RegisterLodBase(lua::LuaState& state);
void RegisterLodProcedural(lua::LuaState& state);
void RegisterLodHideOverCity(lua::LuaState& state);
void RegisterLodBorderLine(lua::LuaState& state);
// The meshes of border lines and block fills.
void RegisterPolygonUtil(lua::LuaState& state);
void RegisterSpinTreeHelper(lua::LuaState& state);
void RegisterProceduralIcons(lua::LuaState& state);
// The mesh component of the icon sets.
void RegisterLodIconSet(lua::LuaState& state);
void RegisterTileCollideItem(lua::LuaState& state);
void RegisterLodAutoVisible(lua::LuaState& state);
void RegisterLodElement(lua::LuaState& state);
// The rest of the zoom-driven family and the spawn-hook relay of pooled objects.
void RegisterLodOffsetYZ(lua::LuaState& state);
void RegisterLodShaderProp(lua::LuaState& state);
void RegisterLodMeshRenderer(lua::LuaState& state);
void RegisterLodScale2(lua::LuaState& state);
void RegisterLodStateChange(lua::LuaState& state);
void RegisterSpawnGroupBehaviour(lua::LuaState& state);
// The mark manager and the components of its marks.
void RegisterMapMarkMgr(lua::LuaState& state);
void RegisterMapMarkSelect(lua::LuaState& state);
void RegisterMapSelectEmptyLand(lua::LuaState& state);
void RegisterMapMarkTarget(lua::LuaState& state);
void RegisterMapMarkTroopsTargetArrow(lua::LuaState& state);
void RegisterMapMarkArrow(lua::LuaState& state);
void RegisterMapMarkDot(lua::LuaState& state);
void RegisterMapMarkQueueSelect(lua::LuaState& state);
void RegisterMapMarkSelectCity(lua::LuaState& state);
void RegisterSelfBillboardComp(lua::LuaState& state);
// The real-time frame clock of the transform helpers.
void RegisterCIndependentUpdate(lua::LuaState& state);
// The transform helpers that follow a camera, a transform or the ground.
void RegisterCBillboardRotation(lua::LuaState& state);
void RegisterCRotationLocker(lua::LuaState& state);
void RegisterCTransformSync(lua::LuaState& state);
void RegisterRandomOffsetHelper(lua::LuaState& state);
void RegisterShadowHelper(lua::LuaState& state);
void RegisterGameModelShadowHelper(lua::LuaState& state);
// The label declutter's footprint rectangle and developer tool.
void RegisterRotateRect(lua::LuaState& state);
void RegisterTileCollideTest(lua::LuaState& state);
// The territory borders: the manager, its bit map and the bit map's rectangles.
void RegisterBorderLinesMgr(lua::LuaState& state);
void RegisterBorderMapItem(lua::LuaState& state);
void RegisterBorderItem(lua::LuaState& state);
// The render helpers: shader properties written through shared blocks, dissolves, tree variants,
// the world scene's shader globals.
void RegisterColorReplaceHelper(lua::LuaState& state);
void RegisterFloatReplaceHelper(lua::LuaState& state);
void RegisterShaderHelper(lua::LuaState& state);
// The night components of the day-and-night manager.
void RegisterDarkCtrl(lua::LuaState& state);
void RegisterDarkEffect(lua::LuaState& state);
void RegisterDrakGlow(lua::LuaState& state);
void RegisterDrakMask(lua::LuaState& state);

// The configuration keys (OverlaysConfigKeys.cpp) and the commands (OverlaysCommands.cpp) that set
// the fog's, the weather's and the day-night cycle's services.
void RegisterOverlaysConfigKeys();
void RegisterOverlaysCommands();

}  // namespace orvessa
