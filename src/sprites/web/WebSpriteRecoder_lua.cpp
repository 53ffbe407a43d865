/*
 * Gives Lua scripts the downloaded-picture component and the entries of its process-wide cache.
 * The two differ in who owns them: an entry in a script is a shared object of its own, while the
 * cache keeps its entries by value. Everything that crosses between script and cache through
 * `webTextures` is therefore copied, in both directions. The count functions bound on the
 * component class work on the cache itself, those bound on an entry only on the object the script
 * holds.
 */
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/web/WebSpriteRecoder.h"

// Marks the entry as a class that Lua holds through a shared_ptr. It has to stand before the first
// use of the binder with this type, because a template may not be specialized after it has been
// instantiated.
template <>
struct lua::SharedClass<orvessa::WebSpriteRecoder::TextureItem> : std::true_type {};

namespace orvessa {

namespace {

using Item = WebSpriteRecoder::TextureItem;

// Binds the entry class. `New` makes an entry that is in no cache until a script assigns a table
// containing it to `webTextures`. Setting a field stores the value and nothing more: writing
// `refCount` neither stamps `lastLoadTime` nor schedules a pass of FreeUnused.
void RegisterTextureItem(lua::LuaState& state) {
  lua::SharedClassBinder<Item>(state, "WebSpriteRecoder.TextureItem")
      .Static("New", [](engine::Texture2D* texture,
                        engine::Sprite* sprite) { return std::make_shared<Item>(texture, sprite); })
      .Method("Ref", &Item::Ref)
      .Method("UnRef", &Item::UnRef)
      .Method("Release", &Item::Release)
      .Property(
          "lastLoadTime", [](const Item& item) { return item.lastLoadTime; },
          [](Item& item, float time) { item.lastLoadTime = time; })
      .Property(
          "refCount", [](const Item& item) { return item.refCount; },
          [](Item& item, int32_t count) { item.refCount = count; })
      .Property(
          "texture", [](const Item& item) { return item.texture; },
          [](Item& item, engine::Texture2D* texture) {
            item.texture = engine::Ref<engine::Texture2D>(texture);
          })
      .Property(
          "sprite", [](const Item& item) { return item.sprite; },
          [](Item& item, engine::Sprite* sprite) {
            item.sprite = engine::Ref<engine::Sprite>(sprite);
          });
}

}  // namespace

// Registers the entry class ahead of the component class, whose `webTextures` field hands out and
// takes its objects. The constants have a getter only; `unloadDictTime` and `webTextures` can be
// written as well.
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
            // Each read builds fresh objects, so a script may keep one after the cache has dropped
            // the URL. With a cached count of 2, calling Ref on the copy makes the copy 3 and
            // leaves the cache at 2; the static Ref with the URL changes the cache.
            std::map<std::string, std::shared_ptr<Item>> copies;
            for (const auto& [url, item] : WebSpriteRecoder::webTextures) {
              copies.emplace(url, std::make_shared<Item>(item));
            }
            return copies;
          },
          [](const lua::LuaTable& cache) {
            // The new content is gathered in a local map and moved into the cache last, so a bad
            // entry that throws halfway leaves the old cache as it was.
            std::map<std::string, Item> entries;
            // An empty table skips the walk and leaves `entries` empty, so assigning one clears
            // the cache.
            if (!cache.IsEmpty()) {
              cache.ForEach([&](const lua::Value& url, const lua::Value& entry) {
                const std::shared_ptr<Item> item = lua::ToShared<Item>(entry);
                // Numeric keys are refused too, so a plain Lua list of entries fails here at its
                // first element.
                if (url.GetKind() != lua::Value::Kind::String || !item) {
                  throw std::invalid_argument(
                      std::string("webTextures takes a table of URL to TextureItem (got a ") +
                      url.TypeName() + " key with a " + entry.TypeName() + " value)");
                }
                // Stores a copy with the count and time the script gave it. Nothing recounts the
                // objects showing the URL, so the counts in the table must already match them.
                entries.insert_or_assign(url.AsString(), *item);
              });
            }
            WebSpriteRecoder::webTextures = std::move(entries);
          })
      .Static("Ref", &WebSpriteRecoder::Ref)
      .Static("UnRef", &WebSpriteRecoder::UnRef)
      .Static("Push", &WebSpriteRecoder::Push)
      .Static("FreeUnused", &WebSpriteRecoder::FreeUnused)
      .Property(
          "image", [](const WebSpriteRecoder& recoder) { return recoder.image; },
          [](WebSpriteRecoder& recoder, engine::ui::Image* image) {
            // Only stores the target; a picture shown earlier is not put on it until the sprite is
            // set again.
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
      .Property(
          "activedMaterial",
          [](const WebSpriteRecoder& recoder) { return recoder.activedMaterial; },
          [](WebSpriteRecoder& recoder, const std::string& name) {
            recoder.activedMaterial = name;
          })
      .Property(
          "revertMaterial", [](const WebSpriteRecoder& recoder) { return recoder.revertMaterial; },
          [](WebSpriteRecoder& recoder, engine::Material* material) {
            recoder.revertMaterial = engine::Ref<engine::Material>(material);
          })
      .Property(
          "isWebActived", [](const WebSpriteRecoder& recoder) { return recoder.isWebActived; },
          [](WebSpriteRecoder& recoder, bool actived) { recoder.isWebActived = actived; })
      // The function receives the sprite shown, nil when the download failed or the request
      // was refused (a nil URL is refused like an empty one).
      .Method("SetSprite",
              [](WebSpriteRecoder& recoder, const std::optional<std::string>& newurl, int w, int h,
                 const WebSpriteRecoder::EndCall& endCall) {
                // The optional parameter lets a script pass nil, which a std::string cannot hold;
                // it becomes an empty URL here.
                recoder.SetSprite(newurl.value_or(""), w, h, endCall);
              })
      .Method("ChangeSprite", &WebSpriteRecoder::ChangeSprite)
      .Method("GetMaterialName", &WebSpriteRecoder::GetMaterialName)
      .Method("SetMaterial", &WebSpriteRecoder::SetMaterial)
      .Method("ChangeMaterialFromAmin", &WebSpriteRecoder::ChangeMaterialFromAmin);
}

}  // namespace orvessa
