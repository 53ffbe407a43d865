/*
 * Counts game time while canSearch is on and calls the registered listeners each time kRepathRate
 * has passed. The listeners live in a list keyed by id, which can also be run directly through
 * NotifyBeforeSearch.
 */
#include "platform/navigation/PathAgent.h"

#include <memory>
#include <utility>

#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace navigation {

const engine::TypeInfo& PathAgent::StaticType() {
  static const engine::TypeInfo type("PathAgent", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PathAgent>(); });
  return type;
}

engine::Vector3 PathAgent::FeetPosition() const {
  return GetTransform()->Position();
}

int PathAgent::AddBeforeSearch(Listener listener) {
  // Ids count up from 1 and a removed one is not handed out again.
  const int id = nextId_++;
  beforeSearch_.push_back(Entry{id, std::move(listener)});
  return id;
}

void PathAgent::RemoveBeforeSearch(int id) {
  std::erase_if(beforeSearch_, [id](const Entry& entry) { return entry.id == id; });
}

void PathAgent::NotifyBeforeSearch() {
  // A copy: a listener may remove itself.
  const std::vector<Entry> entries = beforeSearch_;
  for (const Entry& entry : entries) {
    if (entry.listener) entry.listener();
  }
}

void PathAgent::OnTick() {
  if (!canSearch) return;
  sinceSearch_ += engine::Time::DeltaTime();
  // sinceSearch_ starts full, so the first searching tick notifies. With 0.2 s frames the next
  // comes after 0.6 s, and the excess 0.1 s is dropped.
  if (sinceSearch_ < kRepathRate) return;
  sinceSearch_ = 0.0f;
  NotifyBeforeSearch();
}

}  // namespace navigation
