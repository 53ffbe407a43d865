/*
 * Gives scripts the tag kinds as an enum table and the tag itself as a class, so that Lua can read
 * and set what a collider stands for.
 */
#include <cstdint>

#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "world/ElementTag.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

void RegisterElementTag(lua::LuaState& state) {
  // These names repeat those in ElementTagTypeName, and a new kind has to be added in both places.
  // The unset kind 0 has no name here either.
  lua::BindEnum<ElementTagType>(state, "ElementTagType",
                                {{"City", ElementTagType::City},
                                 {"Element", ElementTagType::Element},
                                 {"Building", ElementTagType::Building},
                                 {"Troop", ElementTagType::Troop},
                                 {"Monster", ElementTagType::Monster},
                                 {"Creature", ElementTagType::Creature},
                                 {"MonsterBoss", ElementTagType::MonsterBoss}});
  // ID, ElementType and Root go through the accessors since their fields are private; `instance`
  // is a public field and needs the two lambdas.
  lua::ClassBinder<ElementTag>(state, "ElementTag")
      .Static("New", lua::ComponentConstructor<ElementTag>())
      .Property("ID", &ElementTag::ID, &ElementTag::SetID)
      .Property("ElementType", &ElementTag::ElementType, &ElementTag::SetElementType)
      .Property("Root", &ElementTag::Root, &ElementTag::SetRoot)
      .Property(
          "instance", [](const ElementTag& tag) { return tag.instance; },
          [](ElementTag& tag, int64_t instance) { tag.instance = instance; })
      .Method("PrintInfo", &ElementTag::PrintInfo);
}

}  // namespace orvessa
