#include "resources/codecs/KLzmaUtil.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "resources/codecs/CodecError.h"
#include "resources/codecs/LzmaCoder.h"

namespace orvessa {

Bytes KLzmaUtil::Decompress(std::span<const uint8_t> bytes) {
  return lzma_alone::Decode(bytes);
}

void KLzmaUtil::CompressFile(const std::string& path) {
  Bytes plain;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CodecError("KLzmaUtil: cannot read '" + path + "'");
    plain.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw CodecError("KLzmaUtil: cannot read '" + path + "'");
  }
  const Bytes packed = lzma_alone::Encode(plain);
  // Written beside the file and renamed over it, so a failed write leaves the file whole.
  const std::string temporary = path + ".lzma-tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(packed.data()),
              static_cast<std::streamsize>(packed.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw CodecError("KLzmaUtil: cannot write '" + path + "'");
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw CodecError("KLzmaUtil: cannot replace '" + path + "'");
  }
}

}  // namespace orvessa
