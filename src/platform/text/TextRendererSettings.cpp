/*
 * Creates settings objects in the current object store and keeps the last usable one in a shared
 * Ref, which a rejected Initialize leaves untouched.
 */
#include "platform/text/TextRendererSettings.h"

#include "platform/engine/core/ObjectStore.h"

namespace engine::text {

TextRendererSettings* TextRendererSettings::Create(const std::string& name) {
  ObjectStore* store = ObjectStore::Current();
  return store ? store->Create<TextRendererSettings>(name) : nullptr;
}

void TextRendererSettings::Initialize(TextRendererSettings* settings) {
  const Ref<TextRendererSettings> handle(settings);
  if (handle) current_ = handle;
}

}  // namespace engine::text
