#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/web/WebSpriteRecoder.h"

namespace orvessa {

namespace {

using Item = WebSpriteRecoder::TextureItem;
using OwnedItem = lua::ScriptOwned<Item>;

void RegisterTextureItem(lua::LuaState& state) {
  lua::ClassBinder<OwnedItem>(state, "WebSpriteRecoder.TextureItem", "TextureItem")
      .Static("New",
              [](engine::Texture2D* texture, engine::Sprite* sprite) {
                return lua::MakeScriptOwned<Item>(texture, sprite);
              })
      .Method("Ref", [](OwnedItem& item) { item.value.Ref(); })
      .Method("UnRef", [](OwnedItem& item) { item.value.UnRef(); })
      .Method("Release", [](OwnedItem& item) { item.value.Release(); })
      .Property(
          "lastLoadTime", [](const OwnedItem& item) { return item.value.lastLoadTime; },
          [](OwnedItem& item, float time) { item.value.lastLoadTime = time; })
      .Property(
          "refCount", [](const OwnedItem& item) { return item.value.refCount; },
          [](OwnedItem& item, int32_t count) { item.value.refCount = count; })
      .Property(
          "texture", [](const OwnedItem& item) { return item.value.texture; },
          [](OwnedItem& item, engine::Texture2D* texture) {
            item.value.texture = engine::Ref<engine::Texture2D>(texture);
          })
      .Property(
          "sprite", [](const OwnedItem& item) { return item.value.sprite; },
          [](OwnedItem& item, engine::Sprite* sprite) {
            item.value.sprite = engine::Ref<engine::Sprite>(sprite);
          });
}

}  // namespace

void RegisterWebSpriteRecoder(lua::LuaState& state) {
  RegisterTextureItem(state);
  lua::ClassBinder<WebSpriteRecoder>(state, "WebSpriteRecoder")
      .Static("New", lua::ComponentConstructor<WebSpriteRecoder>())
      .StaticField("WebSpriteName", [] { return WebSpriteRecoder::WebSpriteName; })
      .StaticField("PixelsPerUnit", [] { return WebSpriteRecoder::PixelsPerUnit; })
      .StaticField("MaxFreedPerPass", [] { return WebSpriteRecoder::MaxFreedPerPass; })
      .StaticField(
          "unloadDictTime", [] { return WebSpriteRecoder::unloadDictTime; },
          [](float seconds) { WebSpriteRecoder::unloadDictTime = seconds; })
      // A table of URL to TextureItem. Reading gives copies of the entries; assigning a table
      // of TextureItems replaces the whole cache with copies of them.
      .StaticField(
          "webTextures",
          [] {
            std::map<std::string, std::shared_ptr<OwnedItem>> copies;
            for (const auto& [url, item] : WebSpriteRecoder::webTextures) {
              copies.emplace(url, lua::MakeScriptOwned<Item>(item));
            }
            return copies;
          },
          [](const lua::LuaTable& cache) {
            std::map<std::string, Item> entries;
            if (!cache.IsEmpty()) {
              cache.ForEach([&](const lua::Value& url, const lua::Value& entry) {
                auto* item = dynamic_cast<OwnedItem*>(entry.AsObject().Get());
                if (url.GetKind() != lua::Value::Kind::String || !item) {
                  throw std::invalid_argument(
                      std::string("webTextures takes a table of URL to TextureItem (got a ") +
                      url.TypeName() + " key with a " + entry.TypeName() + " value)");
                }
                entries.insert_or_assign(url.AsString(), item->value);
              });
            }
            WebSpriteRecoder::webTextures = std::move(entries);
          })
      .Static("Ref", &WebSpriteRecoder::Ref)
      .Static("UnRef", &WebSpriteRecoder::UnRef)
      .Static("Push", &WebSpriteRecoder::Push)
      .Static("FreeUnused", &WebSpriteRecoder::FreeUnused)
      .Static("ResetStatics", &WebSpriteRecoder::ResetStatics)
      .Property(
          "image", [](const WebSpriteRecoder& recoder) { return recoder.image; },
          [](WebSpriteRecoder& recoder, engine::ui::Image* image) {
            recoder.image = engine::Ref<engine::ui::Image>(image);
          })
      .Property(
          "sprender", [](const WebSpriteRecoder& recoder) { return recoder.sprender; },
          [](WebSpriteRecoder& recoder, engine::SpriteRenderer* renderer) {
            recoder.sprender = engine::Ref<engine::SpriteRenderer>(renderer);
          })
      .Property(
          "url", [](const WebSpriteRecoder& recoder) { return recoder.url; },
          [](WebSpriteRecoder& recoder, const std::string& url) { recoder.url = url; })
      // The function receives the sprite shown, nil when the download failed.
      .Method("SetSprite", &WebSpriteRecoder::SetSprite)
      .Method("ChangeSprite", &WebSpriteRecoder::ChangeSprite);
}

}  // namespace orvessa
