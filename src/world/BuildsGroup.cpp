#include "world/BuildsGroup.h"

#include <algorithm>

#include "platform/engine/time/Time.h"
#include "world/BuildEntity.h"

namespace orvessa {

namespace builds_group_detail {

// A hidden group is freed after this much real time, so that refocusing a city soon after
// leaving it needs no new request to the scripts.
constexpr float kUnusedLifetimeSeconds = 60.0f;

}  // namespace builds_group_detail

BuildsGroup::BuildsGroup(int64_t cityId) : cityID(cityId) {}

std::shared_ptr<BuildEntity> BuildsGroup::Get(int64_t id) const {
  const auto found = dict.find(id);
  return found == dict.end() ? nullptr : found->second;
}

void BuildsGroup::Add(const std::shared_ptr<BuildEntity>& entity) {
  if (!entity) return;
  if (!dict.emplace(entity->_id, entity).second) return;
  Children.push_back(entity);
}

void BuildsGroup::Remove(int64_t id) {
  const auto found = dict.find(id);
  if (found == dict.end()) return;
  const BuildEntity* entity = found->second.get();
  std::erase_if(Children, [entity](const std::shared_ptr<BuildEntity>& child) {
    return child.get() == entity;
  });
  dict.erase(found);
}

void BuildsGroup::RemoveAll() {
  Children.clear();
  dict.clear();
}

void BuildsGroup::HideAll() {
  // A building's "Destroy" script call may change the group: walk a copy.
  const std::vector<std::shared_ptr<BuildEntity>> buildings = Children;
  for (const std::shared_ptr<BuildEntity>& building : buildings) {
    if (building) building->DestroyObj();
  }
}

bool BuildsGroup::Check() {
  if (unusedTime <= 0.0f) return false;
  if (engine::Time::RealtimeSinceStartup() - unusedTime <
      builds_group_detail::kUnusedLifetimeSeconds) {
    return false;
  }
  HideAll();
  RemoveAll();
  return true;
}

void BuildsGroup::SetIsUsing(bool value) {
  isUsing = value;
  unusedTime = value ? -1.0f : engine::Time::RealtimeSinceStartup();
}

void BuildsGroup::Unload() {
  SetIsUsing(false);
}

void BuildsGroup::OnEnterPool() {
  Children.clear();
}

}  // namespace orvessa
