/*
 * Builds guide records and supplies the type information that creates the component holding them.
 */
#include "ui/components/GuideUI.h"

#include <memory>
#include <utility>

namespace orvessa {

// Inside each initializer's parentheses the name means the parameter, so the by-value strings are
// moved into the members.
GuideUI::GuideUI(engine::SceneObject* go, std::string uiName, std::string hierarchyPath,
                 std::string guidText, GuidePos pos)
    : go(go),
      uiName(std::move(uiName)),
      hierarchyPath(std::move(hierarchyPath)),
      guidText(std::move(guidText)),
      pos(pos) {}

const engine::TypeInfo& MakeGuide::StaticType() {
  static const engine::TypeInfo type("MakeGuide", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MakeGuide>(); });
  return type;
}

}  // namespace orvessa
