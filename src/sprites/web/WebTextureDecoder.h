#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace orvessa {

// A run-time texture (in the current object store) holding the picture in `bytes`, a PNG or
// JPEG file, as RGBA pixels; the file's first row is the texture's top row. Null, with `error`
// saying why, for bytes that are no such picture, more bytes than the deployment's
// maxPictureBytes, a picture wider or higher than its maxPictureSide (WebSpriteSettings, read
// from the header before anything is decoded), or when there is no object store.
engine::Texture2D* DecodeWebTexture(const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace orvessa
