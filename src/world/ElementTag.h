#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The kinds of map objects a collider tag names. A streamed object whose kind was never set
// carries 0, which has no name.
enum class ElementTagType : int {
  City = 1,
  Element = 2,
  Building = 3,
  Troop = 4,
  Monster = 5,
  Creature = 6,
  MonsterBoss = 7,
};

// The kind's name ("Element"); a value without a name reads as its number ("0").
std::string ElementTagTypeName(ElementTagType type);

// The tag on the scene object that carries a map object's collider: the object's kind and id,
// through which taps and finger downs find the map object, and the map object's main scene
// object. `instance` is a diagnostic number that PrintInfo shows; nothing in the world code
// writes it. Scene field "ElementType".
class ElementTag : public engine::Behaviour {
  ENGINE_COMPONENT(ElementTag)

 public:
  int64_t instance = 0;

  int64_t ID() const { return id; }
  void SetID(int64_t value) { id = value; }
  ElementTagType ElementType() const { return elementType; }
  void SetElementType(ElementTagType type) { elementType = type; }
  // The map object's main scene object; none once it is destroyed.
  engine::SceneObject* Root() const { return root.Get(); }
  void SetRoot(engine::SceneObject* value) { root = engine::Ref<engine::SceneObject>(value); }

  // Writes "<kind> <id>, <instance>" and a line break to the log.
  void PrintInfo() const;

 private:
  int64_t id = 0;
  ElementTagType elementType = ElementTagType::Element;
  engine::Ref<engine::SceneObject> root;
};

}  // namespace orvessa
