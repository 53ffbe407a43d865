#pragma once

#include <cstdint>
#include <utility>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/Value.h"

namespace orvessa {

class CUnit;

// The base of code-driven widgets: a configuration value of any kind and a 64-bit one.
class CWidget : public engine::Behaviour {
  ENGINE_COMPONENT(CWidget)

 public:
  // The unit that made the widget; set by the templates, read by nothing here.
  engine::Ref<CUnit> creator;

  ORVESSA_PROPERTY virtual lua::Value Config() const { return config_; }
  virtual void SetConfig(lua::Value config) { config_ = std::move(config); }
  ORVESSA_PROPERTY virtual int64_t IntConfig() const { return intConfig_; }
  virtual void SetIntConfig(int64_t config) { intConfig_ = config; }

 protected:
  lua::Value config_;
  int64_t intConfig_ = 0;
};

}  // namespace orvessa
