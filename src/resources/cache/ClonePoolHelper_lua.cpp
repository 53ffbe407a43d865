/*
 * Lets scripts add the helper to an object, set its cacheRoot and call the two clone methods
 * directly. CloneElement works without a cacheRoot, but RetrunElement keeps nothing until one is
 * set.
 */
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ClonePoolHelper.h"

namespace orvessa {

// ClonePoolHelper.New(obj); field cacheRoot (a transform); CloneElement(template, parent),
// RetrunElement(obj).
void RegisterClonePoolHelper(lua::LuaState& state) {
  lua::ClassBinder<ClonePoolHelper>(state, "ClonePoolHelper")
      .Static("New", lua::ComponentConstructor<ClonePoolHelper>())
      .Property(
          "cacheRoot", [](const ClonePoolHelper& self) { return self.cacheRoot.Get(); },
          [](ClonePoolHelper& self, engine::Transform* root) { self.cacheRoot = root; })
      .Method("CloneElement", &ClonePoolHelper::CloneElement)
      .Method("RetrunElement", &ClonePoolHelper::RetrunElement);
}

}  // namespace orvessa
