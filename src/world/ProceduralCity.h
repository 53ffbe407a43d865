#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

class World;
class ProceduralMgr;

// A city on the world map, registered with the world under its id. It has two looks: from afar
// its centre model (the template chosen for the zoom level, loaded under the root's child
// "Center"); as the focus city at zoom level 0 its inner buildings under the child "Builds",
// which belong to the building manager (the own city's are shown directly, another city's are
// asked for first). Its generation, stepped by the streaming manager, makes the root from the
// city root template (named "City <cell x> <cell y>"), tags its tap collider, requests the
// centre and then decides the look. The city's script table hears "Init", "OnCenterLoaded",
// "OnFocusCityChanged", "OnLodChanged", "OnCityMoving" and "Destroy". Main thread only.
class ProceduralCity : public ProceduralLua {
 public:
  static constexpr const char* PathCityRoot = "Prefabs/Template/CityRoot.prefab";

  // The loaded centre model; none while none is loaded.
  engine::Ref<engine::SceneObject> _cityCenter;
  // The root's children "Center" (the centre model's parent) and "Builds" (the buildings'
  // parent); none until the first generation step and after a destroy.
  engine::Ref<engine::SceneObject> _cityContainer;
  engine::Ref<engine::SceneObject> _buildContainer;

  // Buildings may show at zoom level 0 only.
  ProceduralCity();
  ~ProceduralCity() override;
  ProceduralCity(const ProceduralCity&) = delete;
  ProceduralCity& operator=(const ProceduralCity&) = delete;

  // --- the streamed object's operations ---

  // Finishes an inner generation still running, makes the root when missing, then steps a
  // fresh inner generation once per step, handing on its yields; clears the needs-update flag
  // at its end.
  engine::Routine Generate() override;
  // A zoom-level change: the template for the new level; the focus city whose look no longer
  // fits asks for generation; then the script's "OnLodChanged".
  void Refresh(int32_t lodold, int32_t lodnew) override;
  // True when a centre model exists.
  ORVESSA_PROPERTY bool IsLoaded() const override { return static_cast<bool>(_cityCenter); }
  // Tears the city's scene objects down: the inner generation finished, the buildings hidden
  // (and released when they were still asked for), the centre and the root returned, the
  // script's "Destroy" when its "Init" ran. The city stays registered.
  void Destroy() override;
  // Stores a changed sight flag and, unless the city counts as always in sight, shows or hides
  // the centre.
  void ChangeInSight(bool inSight) override;
  // Shows or hides the centre model (root and buildings stay), then the attached objects.
  void ActiveMainObject(bool actived) override;
  // The centre's sprites take the draw colour and the sort order.
  void UpdateDrawColor() override;
  // The root's scene object, or none.
  engine::SceneObject* GetMainObject() const override { return _root.Get(); }

  // --- generation and looks ---

  // Runs the inner generation to its end at once, while the root exists, then forgets it.
  void ForceFinish();
  // Whether the inner-buildings look applies at zoom level `curLod` with the focus city
  // `focusId`: the entry of the first level from 0 to 4 at or above `curLod` (a negative level
  // counts as 0), for the focus city only; from level 5 on the look stays as it is.
  bool IsEnableBuiding(int32_t curLod, int64_t focusId) const;
  // The focus city became `focusId` at zoom level `curLod` (told to the old and the new focus
  // city, and by the city's own generation): switches the look when it no longer fits.
  void OnFocusCityChanged(int32_t curLod, int64_t focusId);
  // Asks for generation when the look no longer fits.
  void CheckFocusCityChanged(int32_t curLod, int64_t focusId);
  // With both containers: "Center" active when `visable`, "Builds" active when not.
  void ShowCtiyCenter(bool visable);

  // --- the centre model ---

  // Requests the centre model `prefabPath` under `parent` ("Center" for none); it replaces the
  // shown one when it arrives. An empty path takes the shown centre down and cancels a pending
  // request.
  void LoadCityCenter(engine::SceneObject* parent, const std::string& prefabPath);
  // Fades the centre out and returns it to the asset cache when the fade ends; forgets it at
  // once.
  void DestroyCenterCity();

  // --- buildings ---

  // Asks the building manager to hide this city's buildings.
  void DestroyChildBuildings();
  // Places one building template under "Builds" at local position `pos` and calls
  // `finishAction` with it; false (nothing placed) when the template cannot be instantiated,
  // its path could leave the assets, or there is no "Builds".
  bool LoadCityBuilding(const engine::Vector3& pos, const std::string& prefabPath,
                        const std::function<void(engine::SceneObject*)>& finishAction);
  // Ties the colliders below `r` to the tap distance World::DistBuildSelectable through a
  // LodAutoVisible: a building gets one when it has none (its colliders then show only while
  // the camera is close, or only while it is far with `showOutRange`); an object that has one
  // gets that distance as its threshold.
  void SetColliderSelectDist(engine::SceneObject* r, bool showOutRange, bool isBuilding);

  // --- moves ---

  // A moving-mode drag to `worldPos`: when its map coordinates differ from the city's, the city
  // and its root move there and the script hears "OnCityMoving" (x, y).
  void Move(const engine::Vector3& worldPos);
  // The same for map coordinates, without the script call.
  void UpdatePos(int32_t x, int32_t z);

 protected:
  // The root of the scene object made from the city root template; none before the first
  // generation step.
  engine::Ref<engine::SceneObject> _root;
  // The inner generation while it runs. Shared so that a destroy from inside one of its steps
  // (a script call) does not free the routine that is running.
  std::shared_ptr<engine::Routine> _ie;
  // The zoom level recorded at the start of the last generation.
  int32_t _lod = 0;
  // Per zoom level 0 to 4, whether the inner buildings may show at that level.
  std::array<bool, 5> _buildLoadArray{true, false, false, false, false};
  // The inner-buildings look is on.
  bool _enableBuild = false;
  // The script's "Init" ran for the current root.
  bool _inited = false;
  // The building manager was asked for this city's buildings and they have not arrived.
  bool _requestingBuilds = false;
  // The city's centre from its parameters ("centerX", "centerY").
  int32_t _centerX = 0;
  int32_t _centerY = 0;

 private:
  friend class World;
  friend class ProceduralMgr;

  // The two steps of the inner generation.
  engine::Routine InnerGenerate();
  // The inner generation's first step; false when the city was taken down meanwhile.
  bool SetUpRoot(int64_t focusId);
  // The streaming manager's focus city, or the own city when there is none.
  static int64_t FocusIdForGeneration();
  // Gives the root's first box collider the city's tag.
  void TagRootCollider(engine::SceneObject* root);
  // Places an arrived centre model under `parent`.
  void OnCenterArrived(engine::SceneObject* center, const engine::Ref<engine::SceneObject>& parent);
  // The buildings' look: asked for (another city) or shown at once (the own city).
  void SwitchToBuildings();
  // The centre's look: the buildings hidden, and released unless this is the own city.
  void SwitchToCenter();
  // The centre's sprites coloured and ordered as the city draws.
  void ColourCenter(engine::SceneObject* center) const;
  void CallScript(const char* function, const std::vector<lua::Value>& args);

  // True while the inner generation runs one of its steps: it cannot be stepped again from
  // inside (a script call there that destroys the city).
  bool _ieStepping = false;
  // The arguments of "OnCityMoving", reused by Move.
  std::vector<lua::Value> _movingArgs;
};

}  // namespace orvessa
