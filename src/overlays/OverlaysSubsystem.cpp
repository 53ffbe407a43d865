/*
 * Enters the component classes of the map overlays in the engine's type registry, then queues the
 * functions that expose them to Lua, and last sets up the configuration keys and commands. One
 * function does all of it in a fixed order, with no branch and no result. The bindings are only
 * handed over as functions here and run later, once there is a Lua state to pass them, while the
 * key and command setup runs at once. The two lists overlap without being equal: each registered
 * type also has a binding, but some bindings belong to classes that have no entry in the type
 * list.
 */
#include "overlays/OverlaysSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "overlays/AnimS_FadeSimple.h"
#include "overlays/BorderLinesMgr.h"
#include "overlays/CBillboardRotation.h"
#include "overlays/CIndependentUpdate.h"
#include "overlays/CLGrid.h"
#include "overlays/CLMapTile.h"
#include "overlays/CLSectorMesh.h"
#include "overlays/CRotationLocker.h"
#include "overlays/CTransformSync.h"
#include "overlays/CloudsEmitMgr.h"
#include "overlays/ColorReplaceHelper.h"
#include "overlays/DarkCtrl.h"
#include "overlays/DarkEffect.h"
#include "overlays/DaynightMgr.h"
#include "overlays/DrakGlow.h"
#include "overlays/DrakMask.h"
#include "overlays/FavoriteMap.h"
#include "overlays/FloatReplaceHelper.h"
#include "overlays/FogMgr.h"
#include "overlays/GameModelShadowHelper.h"
#include "overlays/LodAutoVisible.h"
#include "overlays/LodBase.h"
#include "overlays/LodBorderLine.h"
#include "overlays/LodElement.h"
#include "overlays/LodHideOverCity.h"
#include "overlays/LodIconSet.h"
#include "overlays/LodMeshRenderer.h"
#include "overlays/LodOffsetYZ.h"
#include "overlays/LodProcedural.h"
#include "overlays/LodScale.h"
#include "overlays/LodScale2.h"
#include "overlays/LodScaleAndOffset.h"
#include "overlays/LodShaderProp.h"
#include "overlays/LodStateChange.h"
#include "overlays/LodUIElement.h"
#include "overlays/MapMarkArrow.h"
#include "overlays/MapMarkDot.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MapMarkQueueSelect.h"
#include "overlays/MapMarkSelect.h"
#include "overlays/MapMarkSelectCity.h"
#include "overlays/MapMarkTarget.h"
#include "overlays/MapMarkTroopsTargetArrow.h"
#include "overlays/MapSelectEmptyLand.h"
#include "overlays/MinMapTriggerListener.h"
#include "overlays/RandomOffsetHelper.h"
#include "overlays/SelfBillboardComp.h"
#include "overlays/ShaderHelper.h"
#include "overlays/ShadowHelper.h"
#include "overlays/SpawnGroupBehaviour.h"
#include "overlays/SpinTreeHelper.h"
#include "overlays/StateInFogComp.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "overlays/TileCollideTest.h"
#include "overlays/WeatherMgr.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

// A new component needs four edits that must stay in step: its include above, its StaticType()
// entry in the first half, its binding's declaration in the header and its bindings.Add line in
// the second half. A class that scripts use but the registry does not hold needs only the last
// two.
void RegisterOverlaysSubsystem() {
  // StaticType() is called on the class itself, so each entry here needs the full class definition
  // and therefore its header. The bindings below are free functions declared in
  // OverlaysSubsystem.h, which is why classes such as PolygonUtil appear there without an include
  // of their own.
  engine::TypeRegistry::Add(FogMgr::StaticType());
  engine::TypeRegistry::Add(StateInFogComp::StaticType());
  engine::TypeRegistry::Add(CLGrid::StaticType());
  engine::TypeRegistry::Add(CLMapTile::StaticType());
  engine::TypeRegistry::Add(CLSectorMesh::StaticType());
  engine::TypeRegistry::Add(TileCollideManager::StaticType());
  engine::TypeRegistry::Add(LodScale::StaticType());
  // Positions in this list do not match those in the binding list: this type is eighth here, while
  // its binding is the twenty-fourth, after RegisterPolygonUtil. Compare the two lists by name,
  // not by place.
  engine::TypeRegistry::Add(SpinTreeHelper::StaticType());
  engine::TypeRegistry::Add(MinMapTriggerListener::StaticType());
  engine::TypeRegistry::Add(FavoriteMap::StaticType());
  engine::TypeRegistry::Add(LodScaleAndOffset::StaticType());
  engine::TypeRegistry::Add(LodUIElement::StaticType());
  engine::TypeRegistry::Add(WeatherMgr::StaticType());
  engine::TypeRegistry::Add(DaynightMgr::StaticType());
  engine::TypeRegistry::Add(CloudsEmitMgr::StaticType());
  engine::TypeRegistry::Add(AnimS_FadeSimple::StaticType());
  // The Lod classes are not kept together. LodScale, LodScaleAndOffset and LodUIElement come
  // before this entry, several follow it, and five more stand near the end, so search the whole
  // list before adding one.
  engine::TypeRegistry::Add(LodBase::StaticType());
  engine::TypeRegistry::Add(LodProcedural::StaticType());
  engine::TypeRegistry::Add(LodHideOverCity::StaticType());
  engine::TypeRegistry::Add(LodBorderLine::StaticType());
  engine::TypeRegistry::Add(BorderLinesMgr::StaticType());
  engine::TypeRegistry::Add(LodIconSet::StaticType());
  engine::TypeRegistry::Add(TileCollideItem::StaticType());
  engine::TypeRegistry::Add(LodAutoVisible::StaticType());
  engine::TypeRegistry::Add(LodElement::StaticType());
  engine::TypeRegistry::Add(MapMarkMgr::StaticType());
  engine::TypeRegistry::Add(MapMarkSelect::StaticType());
  engine::TypeRegistry::Add(MapSelectEmptyLand::StaticType());
  engine::TypeRegistry::Add(MapMarkTarget::StaticType());
  engine::TypeRegistry::Add(MapMarkTroopsTargetArrow::StaticType());
  engine::TypeRegistry::Add(MapMarkArrow::StaticType());
  engine::TypeRegistry::Add(MapMarkDot::StaticType());
  engine::TypeRegistry::Add(MapMarkQueueSelect::StaticType());
  engine::TypeRegistry::Add(MapMarkSelectCity::StaticType());
  engine::TypeRegistry::Add(SelfBillboardComp::StaticType());
  engine::TypeRegistry::Add(GameModelShadowHelper::StaticType());
  engine::TypeRegistry::Add(ColorReplaceHelper::StaticType());
  engine::TypeRegistry::Add(FloatReplaceHelper::StaticType());
  engine::TypeRegistry::Add(ShaderHelper::StaticType());
  // The rest of the zoom-driven family and the spawn-hook relay of pooled objects.
  engine::TypeRegistry::Add(LodOffsetYZ::StaticType());
  engine::TypeRegistry::Add(LodShaderProp::StaticType());
  engine::TypeRegistry::Add(LodMeshRenderer::StaticType());
  engine::TypeRegistry::Add(LodScale2::StaticType());
  engine::TypeRegistry::Add(LodStateChange::StaticType());
  engine::TypeRegistry::Add(SpawnGroupBehaviour::StaticType());
  // The real-time frame clock of the transform helpers.
  engine::TypeRegistry::Add(CIndependentUpdate::StaticType());
  // The transform helpers that follow a camera, a transform or the ground.
  engine::TypeRegistry::Add(CBillboardRotation::StaticType());
  engine::TypeRegistry::Add(CRotationLocker::StaticType());
  engine::TypeRegistry::Add(CTransformSync::StaticType());
  engine::TypeRegistry::Add(RandomOffsetHelper::StaticType());
  engine::TypeRegistry::Add(ShadowHelper::StaticType());
  // The night components of the day-and-night manager.
  engine::TypeRegistry::Add(DarkCtrl::StaticType());
  engine::TypeRegistry::Add(DarkEffect::StaticType());
  // This class and DrakMask are spelled with "Drak" in the include, the type entry and the binding
  // alike, so a search for "Dark" finds DarkCtrl and DarkEffect but misses these two.
  engine::TypeRegistry::Add(DrakGlow::StaticType());
  engine::TypeRegistry::Add(DrakMask::StaticType());
  // The label declutter's developer tool.
  engine::TypeRegistry::Add(TileCollideTest::StaticType());

  // Held by reference so that every Add below reaches the one shared list; a copy would collect
  // the bindings and lose them when this function returns.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  // The function is passed without being called, so no Lua state is needed yet. Each entry must
  // have the signature void(lua::LuaState&). Naming it here also makes the linker keep the file
  // that defines it when the code is built as a static library.
  bindings.Add(RegisterFogMgr);
  // The first of eight bindings with no counterpart in the type list. The others are CLMap,
  // CLGround, PolygonUtil, ProceduralIcons, BorderMapItem, BorderItem and RotateRect.
  bindings.Add(RegisterFogBlockObject);
  bindings.Add(RegisterStateInFogComp);
  bindings.Add(RegisterCLGrid);
  bindings.Add(RegisterCLMapTile);
  bindings.Add(RegisterCLMap);
  bindings.Add(RegisterCLGround);
  bindings.Add(RegisterCLSectorMesh);
  bindings.Add(RegisterTileCollideManager);
  bindings.Add(RegisterLodScale);
  bindings.Add(RegisterMinMapTriggerListener);
  bindings.Add(RegisterFavoriteMap);
  bindings.Add(RegisterLodScaleAndOffset);
  bindings.Add(RegisterLodUIElement);
  bindings.Add(RegisterWeatherMgr);
  bindings.Add(RegisterDaynightMgr);
  bindings.Add(RegisterCloudsEmitMgr);
  bindings.Add(RegisterAnimS_FadeSimple);
  bindings.Add(RegisterLodBase);
  bindings.Add(RegisterLodProcedural);
  bindings.Add(RegisterLodHideOverCity);
  bindings.Add(RegisterLodBorderLine);
  // PolygonUtil has a deleted constructor and only static functions, so there is never an instance
  // and no type to register; scripts still need the binding to reach those functions.
  bindings.Add(RegisterPolygonUtil);
  bindings.Add(RegisterSpinTreeHelper);
  bindings.Add(RegisterProceduralIcons);
  bindings.Add(RegisterLodIconSet);
  bindings.Add(RegisterTileCollideItem);
  bindings.Add(RegisterLodAutoVisible);
  bindings.Add(RegisterLodElement);
  bindings.Add(RegisterMapMarkMgr);
  bindings.Add(RegisterMapMarkSelect);
  bindings.Add(RegisterMapSelectEmptyLand);
  bindings.Add(RegisterMapMarkTarget);
  bindings.Add(RegisterMapMarkTroopsTargetArrow);
  bindings.Add(RegisterMapMarkArrow);
  bindings.Add(RegisterMapMarkDot);
  bindings.Add(RegisterMapMarkQueueSelect);
  bindings.Add(RegisterMapMarkSelectCity);
  bindings.Add(RegisterSelfBillboardComp);
  bindings.Add(RegisterGameModelShadowHelper);
  // Bound here beside the two border record classes, although its type is registered much earlier,
  // next to LodBorderLine.
  bindings.Add(RegisterBorderLinesMgr);
  bindings.Add(RegisterBorderMapItem);
  bindings.Add(RegisterBorderItem);
  bindings.Add(RegisterColorReplaceHelper);
  bindings.Add(RegisterFloatReplaceHelper);
  bindings.Add(RegisterShaderHelper);
  bindings.Add(RegisterLodOffsetYZ);
  bindings.Add(RegisterLodShaderProp);
  bindings.Add(RegisterLodMeshRenderer);
  bindings.Add(RegisterLodScale2);
  bindings.Add(RegisterLodStateChange);
  bindings.Add(RegisterSpawnGroupBehaviour);
  bindings.Add(RegisterCIndependentUpdate);
  bindings.Add(RegisterCBillboardRotation);
  bindings.Add(RegisterCRotationLocker);
  bindings.Add(RegisterCTransformSync);
  bindings.Add(RegisterRandomOffsetHelper);
  bindings.Add(RegisterShadowHelper);
  bindings.Add(RegisterDarkCtrl);
  bindings.Add(RegisterDarkEffect);
  bindings.Add(RegisterDrakGlow);
  bindings.Add(RegisterDrakMask);
  // The label declutter's footprint rectangle and developer tool.
  bindings.Add(RegisterRotateRect);
  bindings.Add(RegisterTileCollideTest);
  // Unlike the bindings, these two calls take no Lua state and do their work immediately, so they
  // run again each time this function is called.
  RegisterOverlaysConfigKeys();
  RegisterOverlaysCommands();
}

}  // namespace orvessa
