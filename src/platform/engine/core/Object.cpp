/*
 * Gives each object an id, counting -1000, -1002 and so on, and a life token that is cleared at
 * destruction.
 */
#include "platform/engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int32_t> g_nextInstanceId{-1000};
}

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(g_nextInstanceId.fetch_sub(2)),
      life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

Object::~Object() {
  MarkDead();
}

}  // namespace engine
