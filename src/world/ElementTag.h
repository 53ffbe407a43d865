#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The kinds of map objects a collider tag names.
enum class ElementTagType : int {
  City = 1,
  Element = 2,
  Building = 3,
  Troop = 4,
  Monster = 5,
  Creature = 6,
  MonsterBoss = 7,
};

// The tag on the scene object that carries a map object's collider: the object's kind and id,
// through which taps and finger downs find the map object. Here: the kind and the id.
class ElementTag : public engine::Behaviour {
  ENGINE_COMPONENT(ElementTag)

 public:
  int64_t ID() const { return id; }
  void SetID(int64_t value) { id = value; }
  ElementTagType ElementType() const { return elementType; }
  void SetElementType(ElementTagType type) { elementType = type; }

 private:
  int64_t id = 0;
  ElementTagType elementType = ElementTagType::Element;
};

}  // namespace orvessa
