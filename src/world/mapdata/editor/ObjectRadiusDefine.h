#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/settings/ComponentSingleton.h"

namespace orvessa {

// The radius of map object templates by template name, set on its scene as two parallel
// arrays and gathered into a dictionary on its first frame; names it does not list have the
// default radius.
class ObjectRadiusDefine : public ComponentSingleton<ObjectRadiusDefine> {
  ENGINE_COMPONENT(ObjectRadiusDefine)

 public:
  std::vector<std::string> prefabNames;
  std::vector<float> prefabRadius;
  std::map<std::string, float> dictRadius;
  float defaultRadius = 6.0f;

  // The radius of the template `name`, or the default radius.
  float GetRadius(const std::string& name) const;

 protected:
  void OnStart() override;
};

}  // namespace orvessa
