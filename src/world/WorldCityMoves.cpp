// Cities moved by the scripts: at once, or behind the fade of the city's animation group.

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_Widget.h"
#include "world/BuildManager.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace world_city_moves_detail {

// The own city's stored position and its NPCs follow a move of the own city.
void FollowOwnCity(int64_t id, int32_t x, int32_t z) {
  if (id != World::GetHotCityID()) return;
  World::SetHotCityPos(World::Coord2Pos(x, z, 0));
  if (BuildManager* builds = BuildManager::Instance()) builds->UpdateNpcPos();
}

// The animation group that fades a city's move: on its main scene object, else on that
// object's parent; none without a main scene object.
Anim_Widget* MoveAnimationOf(const ProceduralCity& city) {
  engine::SceneObject* main = city.GetMainObject();
  if (!main) return nullptr;
  if (Anim_Widget* own = main->GetComponent<Anim_Widget>()) return own;
  engine::Transform* parent = main->GetTransform()->GetParent();
  return parent ? parent->GetSceneObject()->GetComponent<Anim_Widget>() : nullptr;
}

}  // namespace world_city_moves_detail

void World::MoveCityOnMap(const std::shared_ptr<ProceduralCity>& city, int32_t x, int32_t z) {
  city->UpdatePos(x, z);
  city->CheckUpdatePrefabByLod(CurrentZoomLevel());
  // The group the city is filed under, not the one its old coordinates named, is the one it
  // leaves: a city re-added with new coordinates stays filed where it was first filed.
  RefileInTileGroup(city);
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->UpdateForest(city->_worldPosition, CityOccupyingDistance);
  }
}

void World::UpdateCityPos(int64_t id, int32_t x, int32_t z) {
  const std::shared_ptr<ProceduralCity> city = GetCityByID(id);
  if (!city) return;
  Instance()->MoveCityOnMap(city, x, z);
  world_city_moves_detail::FollowOwnCity(id, x, z);
}

void World::UpdateCityPosWithAnim(int64_t id, int32_t x, int32_t z) {
  const std::shared_ptr<ProceduralCity> city = GetCityByID(id);
  if (!city) return;
  Anim_Widget* animation = world_city_moves_detail::MoveAnimationOf(*city);
  // The fade-in may complete frames later: by then the city may be gone from the registry (and
  // its pooled object handed to another id), the facade reset, or the group destroyed, so the
  // finishing step looks them up again and moves only the city it started with.
  const std::weak_ptr<ProceduralCity> started = city;
  const engine::Ref<Anim_Widget> fade(animation);
  auto finish = [started, fade, id, x, z] {
    const std::shared_ptr<ProceduralCity> moving = started.lock();
    if (!moving || GetCityByID(id) != moving) return;
    Instance()->MoveCityOnMap(moving, x, z);
    if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
      streaming->PulseUpdateCityBuild = true;
    }
    if (Anim_Widget* widget = fade.Get()) {
      widget->FadeOut();
      widget->SetOnAnimComplete(nullptr);
    }
    world_city_moves_detail::FollowOwnCity(id, x, z);
  };
  if (!animation) {
    finish();
    return;
  }
  animation->SetOnAnimComplete(finish);
  animation->FadeIn();
}

}  // namespace orvessa
