#pragma once

#include <cstdint>
#include <memory>

#include "battle/EnumSkillObjectType.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class ISkillObj;

// One playing skill or effect instance as its skill object and the registry see it. The
// registry owns the instances (shared pointers by uuid); a skill object's behaviour only points
// at the instance it plays and forgets it when the object is destroyed, which every instance
// does before it goes away.
class ISkill {
 public:
  virtual ~ISkill() = default;

  virtual int64_t GetUUID() = 0;
  virtual int64_t GetSkillID() = 0;
  virtual EnumSkillObjectType GetSkillObjectType() = 0;
  virtual std::shared_ptr<ISkillObj> GetSkillObj() = 0;
  // The skill's configuration table; an empty handle when there is none.
  virtual lua::LuaTable GetSkillConfigData() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Ends the instance: it is reported to the scripts and removed from the registry, which may
  // free it before this returns; callers touch nothing of it afterwards.
  virtual void Over() = 0;
  virtual void Clear() = 0;
  virtual void Destroy() = 0;
};

}  // namespace orvessa
