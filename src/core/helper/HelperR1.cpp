/*
 * Deciphers R1 data block by block with one decryptor shared by the whole process. The callers
 * that start from a signed file first check for the packed signature and then skip it, while the
 * raw entry point takes any offset. A mutex guards only the loading of the decryptor; the
 * deciphering itself runs outside it on a shared pointer.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "core/codecs/CodecError.h"
#include "core/codecs/CodecSettings.h"
#include "core/codecs/PackedSignature.h"
#include "core/helper/Helper.h"
#include "core/helper/R1Decryptor.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {
namespace {

// The one decryptor of the process, loaded from the settings on the first deciphering and
// again after the settings are applied anew.
struct SharedDecryptor {
  std::mutex mutex;
  std::shared_ptr<const R1Decryptor> decryptor;  // rsaGlobal
  int32_t rsaState = 0;                          // 0 not loaded yet, 1 loaded
  // The settings generation the decryptor was built from; a different current one forces a reload.
  uint64_t generation = 0;
};

SharedDecryptor& Shared() {
  static SharedDecryptor shared;
  return shared;
}

// Returns a shared pointer by value, so a caller in the middle of deciphering keeps its decryptor
// alive while another thread replaces it.
std::shared_ptr<const R1Decryptor> LoadedDecryptor() {
  SharedDecryptor& shared = Shared();
  std::lock_guard lock(shared.mutex);
  const uint64_t generation = CodecSettings::Generation();
  if (shared.rsaState == 0 || shared.generation != generation) {
    // Cleared before the constructor runs: if that throws, the state stays 0 and the next call
    // tries again.
    shared.rsaState = 0;
    shared.decryptor.reset();
    shared.decryptor =
        std::make_shared<const R1Decryptor>(CodecSettings::Current().r1PrivateKeyXml);
    shared.generation = generation;
    shared.rsaState = 1;
  }
  return shared.decryptor;
}

}  // namespace

Bytes Helper::R1DecryptBytes(std::span<const uint8_t> bytes, int32_t offset) {
  // An offset equal to the size is allowed and gives an empty result.
  if (offset < 0 || static_cast<size_t>(offset) > bytes.size()) {
    throw std::out_of_range(
        Format("Helper.R1DecryptBytes: offset {0} outside {1} bytes", offset, bytes.size()));
  }
  const std::shared_ptr<const R1Decryptor> decryptor = LoadedDecryptor();
  // bufferDecode: one block's plain text; on the stack, so callers never share it.
  std::array<uint8_t, R1Decryptor::BlockLength> block;
  Bytes plain;
  std::span<const uint8_t> rest = bytes.subspan(static_cast<size_t>(offset));
  plain.reserve(rest.size());
  while (!rest.empty()) {
    // The last block may be shorter than BlockLength.
    const size_t take = std::min(rest.size(), R1Decryptor::BlockLength);
    const size_t length = decryptor->DecryptBlock(rest.first(take), block);
    plain.insert(plain.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length));
    rest = rest.subspan(take);
  }
  return plain;
}

// Null or unsigned input comes back as the same pointer, without a copy; a length of -1 means the
// whole buffer.
SharedBytes Helper::TryR1Decrypt(const SharedBytes& bytes, int32_t length) {
  if (!bytes) return bytes;
  if (length == -1) length = static_cast<int32_t>(bytes->size());
  if (!PackedSignature::Matches(*bytes, length)) return bytes;
  return std::make_shared<const Bytes>(R1DecryptBytes(*bytes, PackedSignature::Length));
}

// Deciphers everything and discards the text, so it costs as much as the real call. Only
// CryptographicError turns into false; other exceptions reach the caller.
bool Helper::IsCanR1Decrypt(std::span<const uint8_t> bytes, int32_t length) {
  if (!PackedSignature::Matches(bytes, length)) return false;
  try {
    R1DecryptBytes(bytes, PackedSignature::Length);
    return true;
  } catch (const CryptographicError& error) {
    if (AppDefine::LogHasLuaImport()) {
      engine::Debug::Log(Format("-- Check file failed, except:{0} \n", error.what()));
    }
    return false;
  }
}

}  // namespace orvessa
