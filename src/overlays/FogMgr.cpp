/*
 * Runs the fog manager's life cycle and its switches. Waking sizes the cell bits, creates the fog
 * and puts the object to sleep; the first activation leads to StartFog, which applies the data
 * that came early and draws everything. From then on each tick gathers the work of the frame: the
 * mask upload and the notice about flipped cells. The switches keep three things in step, the
 * stored state per scene slot, the flag for the current slot and the active state of the object,
 * which they reach through a class-wide reference.
 */
#include "overlays/FogMgr.h"

#include <memory>
#include <string>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/CameraFlags.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/lua/LuaException.h"
#include "world/World.h"

namespace orvessa {

namespace {

// Has to match the length of fogStateByScene, which is indexed with slots that passed this check.
constexpr int32_t kSceneSlots = 4;

// A slot outside 0..3 is the scripts' mistake: they hear of it, nothing changes.
bool IsSceneSlot(int32_t sceneid) {
  if (sceneid >= 0 && sceneid < kSceneSlots) return true;
  KEGUITools::LuaLogError("!invaild param 1#, range 0~3");
  return false;
}

engine::Material* MaterialOf(engine::SceneObject* object) {
  if (!object) return nullptr;
  auto* renderer = object->GetComponent<engine::Renderer>();
  return renderer ? renderer->GetMaterial() : nullptr;
}

}  // namespace

const engine::TypeInfo& FogMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FogMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FogMgr>(); });
    info.AddField(engine::MakeField("prefabFogBlock", &FogMgr::prefabFogBlock))
        .AddField(engine::MakeField("prefabFogBlockShadow", &FogMgr::prefabFogBlockShadow))
        .AddField(engine::MakeField("prefabOpenEffect", &FogMgr::prefabOpenEffect))
        .AddField(engine::MakeField("prefabCloseEffect", &FogMgr::prefabCloseEffect));
    return info;
  }();
  return type;
}

void FogMgr::OnWake() {
  ComponentSingleton<FogMgr>::OnWake();
  engine::SceneObject* own = GetSceneObject();
  obj = engine::Ref<engine::SceneObject>(own);
  // The fog shader fades the fog where it meets the ground, which needs the scene's depth.
  if (engine::Camera* camera = CameraManager::main()) {
    // Adds the depth flag to the modes already set, so that other users of the camera keep theirs.
    camera->SetDepthTextureMode(camera->GetDepthTextureMode() | engine::DepthTextureMode::Depth);
  }
  fogMat = engine::Ref<engine::Material>(MaterialOf(own));
  engine::Transform* transform = own->GetTransform();
  if (transform->ChildCount() > 0) {
    fogShadowMat =
        engine::Ref<engine::Material>(MaterialOf(transform->GetChild(0)->GetSceneObject()));
  }
  // A clear bit means fogged, so sizing the bits also fogs every cell.
  fogUnlockData.Resize(FogIndexMax());
  ClearTempCounts();
  CreateFog();
  // The fog sleeps until a switch turns it on; that first activation starts it.
  own->SetActive(false);
}

void FogMgr::OnEnable() {
  ListenLod();
}

void FogMgr::OnDisable() {
  UnlistenLod();
}

void FogMgr::OnDestroy() {
  UnlistenLod();
}

void FogMgr::ListenLod() {
  // A non-zero id means the listener is in place, so the late retry cannot add a second one.
  if (lodListenerId != 0) return;
  if (SightManager* sight = SightManager::Instance()) {
    lodSource = engine::Ref<SightManager>(sight);
    // The listener holds a plain `this` and must be gone before the manager is. OnDisable and
    // OnDestroy both see to that; whichever comes second finds the id at 0 and returns.
    lodListenerId =
        sight->OnLodChanged().Add([this](int oldLod, int newLod) { OnLodChanged(oldLod, newLod); });
    return;
  }
  // The zoom-level manager may wake later in the same frame: one more try at its end.
  CWaitCo::NextFrameCallback(
      [self = engine::Ref<FogMgr>(this)] {
        // The manager may have been destroyed or switched off since, hence the reference instead
        // of `this`. The check for SightManager ends the retries: without it ListenLod would queue
        // another callback each time it found none.
        FogMgr* fog = self.Get();
        if (!fog || !fog->IsActiveAndEnabled() || !SightManager::Instance()) return;
        fog->ListenLod();
      },
      1);
}

void FogMgr::UnlistenLod() {
  if (lodListenerId == 0) return;
  // Removed from the instance it was added to, which need not be the current one.
  if (SightManager* sight = lodSource.Get()) sight->OnLodChanged().Remove(lodListenerId);
  lodListenerId = 0;
  lodSource = nullptr;
}

void FogMgr::OnStart() {
  StartFog();
}

void FogMgr::StartFog() {
  started = true;
  // The list must exist before the event goes out, because IsReady asks for it and scripts may
  // answer the event with a load.
  if (!affectFogsLineIdx) affectFogsLineIdx.emplace();
  KEGUITools::EmitEvent("EVT.Fog.Start");
  if (serverUnlockDataCache) {
    if (serverUnlockDataCache->Length() == fogUnlockData.Length()) {
      fogUnlockData = *serverUnlockDataCache;
    } else {
      // The map changed size between the load and the start: its bits name other cells.
      engine::Debug::LogError(
          Format("FogMgr: the fog bits that came early cover {0} cells, the fog {1}; "
                 "they are dropped.",
                 serverUnlockDataCache->Length(), fogUnlockData.Length()));
    }
    serverUnlockDataCache.reset();
  }
  // Copied: applying may not change the list, but listeners of the state change may load more.
  const std::vector<int32_t> pending = *affectFogsLineIdx;
  UpdateFogUnlockData(serverFogFlag, pending);
  fogBlockPropsDefault.emplace();
  fogBlockPropsDefault->SetColor("_CloudColor", FogBlockColor);
  fogBlockProps.emplace();
  UpdateAll();
}

void FogMgr::FitToGrid() {
  // The grid is square, so an equal number of cells means an equal side, and every index x + y ×
  // CellCount still names the same cell.
  if (fogUnlockData.Length() == FogIndexMax()) return;
  // The old bits and counts name cells of the old grid; the server's next load opens cells
  // again.
  engine::Debug::LogWarning(
      Format("FogMgr: the map is now {0} fog cells a side; every cell is fogged until the next "
             "load.",
             CellCount()));
  fogUnlockData.Resize(FogIndexMax());
  ClearTempCounts();
  fogCellDirtied.clear();
  moveingTemp.clear();
  CreateFog();
  // Before the start there is nothing to redraw, as StartFog ends with UpdateAll itself.
  if (started) UpdateAll();
}

void FogMgr::OnTick() {
  if (enableQuickModel) OnViewPointChangedQuick();
  if (!fogPickedGroup.empty()) {
    if (isFogQuadMode) {
      UpdateFogQuadPickedColor();
    } else {
      UpdateFogBlockPickedColor();
    }
  }
  // However many mask pixels changed since the last tick, the texture is applied once.
  if (isMaskDirty) {
    if (engine::Texture2D* mask = texture()) mask->Apply();
    isMaskDirty = false;
  }
  if (!fogCellDirtied.empty()) {
    // The set is moved out before anything is called, so cells flipped by a listener collect in
    // the emptied member for the next tick instead of changing the set in use.
    const std::unordered_set<int32_t> flipped = std::move(fogCellDirtied);
    fogCellDirtied.clear();
    UpdateWorldElement(&flipped);
    onStateChanged.Invoke();
  }
}

void FogMgr::SyncObjectActive() {
  engine::SceneObject* object = obj.Get();
  if (object && object->ActiveSelf() != isFogOpen) object->SetActive(isFogOpen);
}

void FogMgr::FogSetScene(int32_t sceneid) {
  if (!IsSceneSlot(sceneid)) return;
  if (AppDefine::UILog > 1) {
    // The warning runs through the scripts and may throw; the error is caught here so that the
    // scene change below still happens.
    try {
      KEGUITools::LuaWarning(Format("-------- Chagne FogScene {0} \n", sceneid));
    } catch (const lua::LuaException& error) {
      engine::Debug::LogWarning(Format("FogMgr.FogSetScene: no script warning: {0}", error.what()));
    }
  }
  currentSceneId = sceneid;
  // Brings back the switch stored for the slot. With the initial states, going from slot 0 to slot
  // 1 turns the fog off and going back turns it on.
  isFogOpen = fogStateByScene[static_cast<size_t>(sceneid)];
  SyncObjectActive();
}

void FogMgr::SetSceneSwitch(int32_t sceneid, bool on) {
  if (sceneid == -1) sceneid = currentSceneId;
  if (!IsSceneSlot(sceneid)) return;
  fogStateByScene[static_cast<size_t>(sceneid)] = on;
  // For another slot only the stored switch changes: FogOn(2) while slot 0 is current shows
  // nothing until FogSetScene(2).
  if (sceneid != currentSceneId) return;
  isFogOpen = on;
  SyncObjectActive();
}

void FogMgr::FogOn(int32_t sceneid) {
  SetSceneSwitch(sceneid, true);
}

void FogMgr::FogOff(int32_t sceneid) {
  SetSceneSwitch(sceneid, false);
}

void FogMgr::FogSwapOnOff() {
  isFogOpen = !isFogOpen;
  engine::SceneObject* object = obj.Get();
  if (!object) return;
  object->SetActive(!object->ActiveSelf());
  if (FogMgr* fog = Instance()) fog->onStateChanged.Invoke();
}

void FogMgr::EnableFog(bool b) {
  // The stored switch of the slot is left alone, so the next FogSetScene puts its value back over
  // this one.
  isFogOpen = b;
  if (engine::SceneObject* object = obj.Get()) object->SetActive(b);
}

void FogMgr::ShowFogInfo(const engine::Vector3& position) {
  const ServerMapCoord coord = World::Pos2Coord3(position);
  engine::Debug::LogWarning(
      Format("--FogInfo Pos:{0}\n", Format("({0}, {1}, {2})", coord.x, coord.y, coord.svrIdx)));
  // Coordinates on another server have no cell in this grid, so only the position is logged.
  if (coord.svrIdx != serverIdx) return;
  const int32_t idx = Coord2FogIndex(coord.x, coord.y);
  const auto count = tmpOccupyItems.find(idx);
  engine::Debug::LogWarning(Format("-- State fogIdx:{0}|{1},{2} inFog:{3} tmpFog:{4}\n", idx,
                                   coord.x, coord.y, IsInFog(idx, false),
                                   count == tmpOccupyItems.end() ? 0 : count->second));
}

void FogMgr::DebugShow(int32_t cx, int32_t cy, int32_t r) {
  if (FogDebug < 3) return;
  const auto [x0, y0] = Coord2FogCell(cx, cy);
  const int32_t minX = ClampToGrid(x0 - r);
  const int32_t maxX = ClampToGrid(x0 + r);
  const int32_t minY = ClampToGrid(y0 - r);
  const int32_t maxY = ClampToGrid(y0 + r);
  std::string picture;
  // In an empty grid every bound clamps to 0 and the loop would still run once, which the test of
  // CellCount prevents. Rows are written from the lowest y down, 'O' for open and 'X' for fogged
  // by the bit alone; a radius of 2 away from the border gives 5 rows of 5.
  for (int32_t y = minY; y <= maxY && CellCount() > 0; ++y) {
    for (int32_t x = minX; x <= maxX; ++x) {
      picture += fogUnlockData.Test(ToFogIndex(x, y)) ? 'O' : 'X';
    }
    picture += '\n';
  }
  engine::Debug::Log(Format("-- FogUnlock: {0},{1} \n{2}", cx, cy, picture));
}

}  // namespace orvessa
