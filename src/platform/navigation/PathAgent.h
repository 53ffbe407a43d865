#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace navigation {

// Base of the agents that walk the graphs. It keeps a destination and the switches for its own
// searching and moving; while it searches on its own, every repath interval of game time it
// first tells its before-search listeners (which may set the destination). Moving along a path
// belongs to derived agents.
class PathAgent : public engine::Behaviour {
  ENGINE_COMPONENT(PathAgent)

 public:
  using Listener = std::function<void()>;

  static constexpr float kRepathRate = 0.5f;

  // Where the agent stands: its transform's position unless a derived agent says otherwise.
  virtual engine::Vector3 FeetPosition() const;

  bool canSearch = true;
  bool canMove = true;
  engine::Vector3 destination;

  // Listeners heard before each search of the agent's own; the id removes one again.
  int AddBeforeSearch(Listener listener);
  void RemoveBeforeSearch(int id);
  // Tells the before-search listeners now.
  void NotifyBeforeSearch();

 protected:
  void OnTick() override;

 private:
  struct Entry {
    int id = 0;
    Listener listener;
  };
  std::vector<Entry> beforeSearch_;
  int nextId_ = 1;
  float sinceSearch_ = kRepathRate;
};

}  // namespace navigation
