/*
 * Describes the hyperlink component to the engine, with Behaviour as its base and no serialized
 * fields.
 */
#include "ui/components/HyperlinkText.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& HyperlinkText::StaticType() {
  static const engine::TypeInfo type("HyperlinkText", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<HyperlinkText>(); });
  return type;
}

}  // namespace orvessa
