#pragma once

#include <map>
#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Takes the key-value parameter set the server sends with a streamed map object. It holds what
// the map objects use so far: Init, and the copy it keeps when the object is set to apply its
// parameters again on each enable.
class DynmaicParamHandler : public engine::Behaviour {
  ENGINE_COMPONENT(DynmaicParamHandler)

 public:
  using ParamDict = std::map<std::string, std::string>;

  // Whether the parameters are applied again whenever the object is enabled (template setting).
  bool initOnEnabled = false;
  // The last non-empty set handed to Init while initOnEnabled was set; empty until then.
  ParamDict cacheParamsDict;

  // Applies a parameter set. With initOnEnabled, a non-empty set is kept in cacheParamsDict
  // until the next non-empty one; an empty set leaves the kept one alone.
  void Init(const ParamDict& paramdict);
};

}  // namespace orvessa
