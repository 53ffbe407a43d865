// The file operation of the LZMA toolkit, kept apart from the decoder: it goes through the
// persistent folder's confinement, which the readers of outside data that only decode do without.
#include "resources/codecs/KLzmaUtil.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/codecs/CodecError.h"
#include "platform/engine/app/AtomicFile.h"
#include "resources/codecs/LzmaCoder.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

void KLzmaUtil::CompressFile(const std::string& given) {
  // The file is replaced: it must lie inside the persistent data folder (the confinement
  // writes the error line of a refused path).
  const std::optional<std::string> confined =
      persistent_files::Confine(given, persistent_files::Access::Write, "KLzmaUtil.CompressFile");
  if (!confined) throw CodecError("KLzmaUtil: refused the path '" + given + "'");
  const std::string& path = *confined;
  Bytes plain;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CodecError("KLzmaUtil: cannot read '" + path + "'");
    plain.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw CodecError("KLzmaUtil: cannot read '" + path + "'");
  }
  const Bytes packed = lzma_alone::Encode(plain);
  // Replaced as a whole, so a failed write leaves the file whole.
  engine::AtomicWriteError error;
  const std::string_view text(reinterpret_cast<const char*>(packed.data()), packed.size());
  if (engine::WriteFileAtomically(path, text, error)) return;
  if (error.step == engine::AtomicWriteError::Step::WriteTemporary) {
    throw CodecError("KLzmaUtil: cannot write '" + path + "'");
  }
  throw CodecError("KLzmaUtil: cannot replace '" + path + "'");
}

}  // namespace orvessa
