#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace orvessa {

// The largest picture side accepted from the web: a downloaded header may claim any size, and
// the pixels of a texture are held in memory several times over while it is made.
constexpr int kMaxWebTextureSide = 4096;

// A run-time texture (in the current object store) holding the picture in `bytes`, a PNG or
// JPEG file, as RGBA pixels; the file's first row is the texture's top row. Null, with `error`
// saying why, for bytes that are no such picture, a picture wider or higher than
// kMaxWebTextureSide, or when there is no object store.
engine::Texture2D* DecodeWebTexture(const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace orvessa
