#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/helper/ByteArray.h"

struct zip;
struct zip_source;

namespace orvessa {

// Single text entries of zip archives on disk. Every operation opens the archive (creating it
// with a marker entry when no file exists at the path) and closes it before it returns;
// failures raise CodecError after the archive is closed, with one warning in the engine log.
// Paths are full or relative to the persistent data folder. An archive that is written or
// created lies inside the persistent data folder; an existing one that is only read may also
// lie in the application's readable folders (persistent_files::Access). A refused path raises
// CodecError after one error line, and nothing is opened or made.
class KZipTool {
 public:
  KZipTool() = delete;

  // The name of the marker entry of an archive made here, and its one-line content.
  static constexpr const char* MarkerEntryName = ".Corvane";
  static constexpr const char* MarkerEntryText =
      "Zip archive made by the Corvane framework's KZipTool.\n";

  // Closes an archive without writing changes that were not committed.
  struct ArchiveCloser {
    void operator()(zip* archive) const;
  };
  using Archive = std::unique_ptr<zip, ArchiveCloser>;

  // An entry source holding one text; its UTF-8 bytes become the entry's content.
  struct StringDataSource {
    std::string Str;
    // A libzip source over a copy of Str, owned by the archive once added to it.
    zip_source* Open(zip* archive) const;
  };

  // Opens the archive at the path. When no file exists there, first creates an archive holding
  // only the marker entry and commits it.
  static Archive CreateReadZipFile(const std::string& path);
  // Adds the entry, or replaces it when it exists, with the text's bytes, and commits.
  static void SetZipFile(const std::string& path, const std::string& entryName,
                         const std::string& text);
  // The entry's whole content, or none when the archive has no such entry. An entry stating
  // more than CodecSettings::maxDecodedBytes, or whose data does not match its stated size or
  // checksum, is a failure.
  static std::optional<Bytes> GetFileBytesFromZip(const std::string& path,
                                                  const std::string& entryName);
  // The same content read as UTF-8 text.
  static std::optional<std::string> GetFileContentFromZip(const std::string& path,
                                                          const std::string& entryName);
};

// The text libzip gives for an error code of zip_open.
std::string ZipOpenErrorText(int code);

}  // namespace orvessa
