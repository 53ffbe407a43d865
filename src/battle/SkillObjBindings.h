#pragma once

#include <cstdint>
#include <string>

#include "battle/ISkillObj.h"
#include "battle/SkillBehaviour.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

// The members every skill object shows the scripts, on the interface and on both classes.
// The ready callback receives the scene object (nil when none could be made).
template <class T>
void BindSkillObjMembers(lua::SharedClassBinder<T>& binder) {
  binder.Method("GetUUID", [](T& obj) { return obj.GetUUID(); })
      .Method("GetObj", [](T& obj) { return obj.GetObj(); })
      .Method("GetSkillBehaviour", [](T& obj) { return obj.GetSkillBehaviour(); })
      .Method("Create",
              [](T& obj, int64_t uuid, int64_t skillID, const std::string& resName,
                 ISkillObj::ReadyCallback callback) {
                obj.Create(uuid, skillID, resName, std::move(callback));
              })
      .Method("Destroy", [](T& obj) { obj.Destroy(); });
}

}  // namespace orvessa
