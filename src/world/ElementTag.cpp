/*
 * Describes the map object tag to the engine and turns its kind and numbers into readable log
 * text.
 */
#include "world/ElementTag.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

std::string ElementTagTypeName(ElementTagType type) {
  switch (type) {
    case ElementTagType::City:
      return "City";
    case ElementTagType::Element:
      return "Element";
    case ElementTagType::Building:
      return "Building";
    case ElementTagType::Troop:
      return "Troop";
    case ElementTagType::Monster:
      return "Monster";
    case ElementTagType::Creature:
      return "Creature";
    case ElementTagType::MonsterBoss:
      return "MonsterBoss";
  }
  // Reached by values outside the enumerators, as the switch has no default: 9 gives "9". A new
  // kind needs its own case or it will print as a number.
  return std::to_string(static_cast<int>(type));
}

const engine::TypeInfo& ElementTag::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ElementTag", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ElementTag>(); });
    // Only the kind is described as a field; id, root and instance have to be set at run time.
    info.AddField(engine::MakeField("ElementType", &ElementTag::elementType));
    return info;
  }();
  return type;
}

void ElementTag::PrintInfo() const {
  // A building with id 42 and an untouched instance prints "Building 42, 0".
  engine::Debug::Log(Format("{0} {1}, {2}\n", ElementTagTypeName(elementType), id, instance));
}

}  // namespace orvessa
