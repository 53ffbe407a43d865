#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "world/objects/ProceduralGroup.h"

// Walks over the members of the world's groups that stay sound when a member's callback (a
// script it calls, a destroy it runs) changes the groups: each step re-reads the container's
// size and holds the group and the member it tells, so nothing is freed under the walk and
// nothing is allocated. A member added or removed meanwhile may be visited or skipped once.

namespace orvessa::world_walk {

template <class Action>
void EachMember(const ProceduralGroup& group, Action&& action) {
  const ProceduralGroup::Members& members = group.Children();
  for (std::size_t i = 0; i < members.size(); ++i) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): held, not borrowed.
    const std::shared_ptr<ProceduralLua> member = members[i];
    action(member);
  }
}

template <class Action>
void EachMemberOfGroups(const std::vector<std::shared_ptr<ProceduralGroup>>& groups,
                        Action&& action) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): held, not borrowed.
    const std::shared_ptr<ProceduralGroup> group = groups[g];
    EachMember(*group, action);
  }
}

}  // namespace orvessa::world_walk
