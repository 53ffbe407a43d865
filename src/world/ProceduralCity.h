#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

class World;
class ProceduralMgr;

// A city on the world map, registered with the world under its id. Its scene objects are made
// by its generation, which the streaming manager runs while the city's ground tile is streamed
// in: the root from the city root template (a child "Center" holds the centre model, a child
// "Builds" the buildings), named "City <cell x> <cell y>" and placed at the city's position,
// and the centre model from the template chosen for the current zoom level, which arrives
// asynchronously. Main thread only.
class ProceduralCity : public ProceduralLua {
 public:
  static constexpr const char* PathCityRoot = "Prefabs/Template/CityRoot.prefab";

  ProceduralCity();
  ~ProceduralCity() override;
  ProceduralCity(const ProceduralCity&) = delete;
  ProceduralCity& operator=(const ProceduralCity&) = delete;

  // The loaded centre model; none while none is loaded.
  engine::Ref<engine::SceneObject> _cityCenter;

  // One step: makes the root when missing and requests the centre model; clears the
  // needs-update flag.
  engine::Routine Generate() override;
  // Tears the scene objects down (root and centre) and asks for generation again.
  void Destroy() override;
  // Shows or hides the root (and the attached objects).
  void ActiveMainObject(bool actived) override;
  // The streaming manager's focus city changed to the city `cityId` at zoom level `lod` (told to
  // the old focus city and the new one). The city's buildings follow the focus; none are placed
  // yet, so nothing changes here.
  void OnFocusCityChanged(int32_t lod, int64_t cityId);
  // Places one building template under "Builds" at local position `pos` and calls
  // `finishAction` with it; false (nothing placed) when the template cannot be instantiated.
  bool LoadCityBuilding(const engine::Vector3& pos, const std::string& prefabPath,
                        const std::function<void(engine::SceneObject*)>& finishAction);
  // The root's children "Center" (the centre model's parent) and "Builds" (the buildings'
  // parent); none until the first generation step.
  engine::Ref<engine::SceneObject> _cityContainer;
  engine::Ref<engine::SceneObject> _buildContainer;

  // The root's scene object, or none before the first generation.
  engine::SceneObject* GetMainObject() const override { return _root.Get(); }
  // True when a centre model exists.
  ORVESSA_PROPERTY bool IsLoaded() const override { return static_cast<bool>(_cityCenter); }

 private:
  friend class World;
  friend class ProceduralMgr;

  void BuildSceneObjects();
  void OnCenterLoaded(engine::SceneObject* instance, uint64_t request);

  int32_t _centerX = 0;
  int32_t _centerY = 0;
  engine::Ref<engine::SceneObject> _root;
  // Counts centre requests so that only the newest one is taken.
  uint64_t _centerRequest = 0;
};

}  // namespace orvessa
