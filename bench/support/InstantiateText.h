#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"

namespace bench_support {

// A copy of the template written out in `text` (the template format of docs/formats.md), as a
// bench scene builds its objects; none when the text does not load.
inline engine::SceneObject* InstantiateText(const std::string& name, const std::string& text) {
  engine::SceneObject* source = engine::TemplateAsset::Load(name, name, text, {});
  return source ? engine::Instantiate(source) : nullptr;
}

}  // namespace bench_support
