#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/TemplateFormat.h"

// Unit definitions for tests of the sheet players: `kinds` animation kinds (Idle, Walk, ...)
// of one frame each in five orientation blocks, without pictures (null frames). They are read
// through the template reader, as a unit template is, so the definition builds its tables.
namespace sheet_fixture {

// The "fields" object of such a definition.
inline std::string DefineFields(int kinds) {
  std::string sprites;
  std::string ranges;
  for (int i = 0; i < 5 * kinds; ++i) sprites += i == 0 ? "null" : ", null";
  for (int k = 0; k < kinds; ++k) {
    ranges += (k == 0 ? "[" : ", [") + std::to_string(k) + ", " + std::to_string(k) + "]";
  }
  return R"({"spritesNomal": [)" + sprites + R"(], "animationDefine": [)" + ranges + "]}";
}

// An object `name` with a sprite renderer and the definition (plus `moreComponents`, a JSON
// list tail such as `, {"type": "ColorReplaceHelper"}`), read from a template and put under
// `parent`.
inline engine::SceneObject* AddSheetBody(engine::SceneObject* parent, const std::string& name,
                                         int kinds, const std::string& moreComponents = "") {
  const std::string text = R"({"format": 1, "root": {"name": ")" + name +
                           R"(", "components": [{"type": "SpriteRenderer"},
      {"type": "TexSheetUnitDefine", "fields": )" +
                           DefineFields(kinds) + "}" + moreComponents + "]}}";
  engine::SceneObject* body = engine::TemplateFormat::Load("sheet body", text, {});
  if (body && parent) body->GetTransform()->SetParent(parent->GetTransform(), false);
  return body;
}

}  // namespace sheet_fixture
