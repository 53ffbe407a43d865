/*
 * Turns two parallel arrays into a lookup of radius by template name. OnStart fills the dictionary
 * that GetRadius reads, so until then a lookup gives the default unless a script has assigned the
 * dictionary.
 */
#include "world/mapdata/editor/ObjectRadiusDefine.h"

#include <algorithm>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ObjectRadiusDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ObjectRadiusDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ObjectRadiusDefine>(); });
    // dictRadius is left out of the described fields; it is derived from the two arrays.
    info.AddField(engine::MakeField("prefabNames", &ObjectRadiusDefine::prefabNames))
        .AddField(engine::MakeField("prefabRadius", &ObjectRadiusDefine::prefabRadius))
        .AddField(engine::MakeField("defaultRadius", &ObjectRadiusDefine::defaultRadius));
    return info;
  }();
  return type;
}

void ObjectRadiusDefine::OnStart() {
  // A name without a radius beside it (arrays of different lengths) keeps the default.
  const size_t pairs = std::min(prefabNames.size(), prefabRadius.size());
  // A repeated name takes its last radius: names {a, a} with radii {2, 5} give a = 5. Entries
  // already in the dictionary under other names stay.
  for (size_t i = 0; i < pairs; ++i) dictRadius.insert_or_assign(prefabNames[i], prefabRadius[i]);
}

float ObjectRadiusDefine::GetRadius(const std::string& name) const {
  const auto found = dictRadius.find(name);
  return found != dictRadius.end() ? found->second : defaultRadius;
}

}  // namespace orvessa
