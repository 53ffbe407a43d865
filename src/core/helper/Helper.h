#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace lua {
class LuaTable;
class Value;
class LuaFunction;
}  // namespace lua

namespace orvessa {

// The script-facing static toolbox. Its families are added beside each other (one source file
// per family); this declaration grows with them.
class Helper {
 public:
  Helper() = delete;

  // "[<frame>|<real-time seconds, general form, up to 7 significant digits>]": the prefix of
  // lines written straight to the engine log. Main thread only (shares one text buffer).
  static std::string Tick();
  // "[<frame>]".
  static std::string Tick1();

  // --- message check code and byte helpers (HelperCheckCode.cpp, HelperBytes.cpp) ---

  // The client channel; the version step sets it before the first connection. Channels 11
  // and 13 use salt A of CheckCodeSettings, every other channel salt B.
  static inline int32_t Channel = 0;
  // The longest body a frame can carry (its 16-bit length field less the 10-byte header).
  static constexpr int32_t MaxFrameBodyLength = 65525;

  // The 16-bit check code of a sent frame: the CRC-32 (zlib) of the first `count` body bytes,
  // each mapped to a non-NUL 7-bit character (0x00 and 0x80 become 'a', 0x81..0xFF lose their
  // top bit), followed by "<sequence>-<salt>-<messageId>" in decimal; its low 16 bits. A count
  // of -1 means the whole body. Uses one shared scratch buffer: main thread only. A count above
  // the body's length or above MaxFrameBodyLength, or below -1, is refused with an error line and
  // std::length_error (such a body cannot be framed; nothing is computed).
  static uint16_t MakeCrcCode(uint32_t sequence, uint16_t messageId, std::span<const uint8_t> body,
                              int32_t count = -1);

  // Big-endian reads and writes, the same on any host. ReadUInt16 needs two bytes at `start`,
  // ReadByte one; otherwise std::out_of_range ("Out of range, in byte array. len:.. req:..").
  static uint16_t ReadUInt16(std::span<const uint8_t> bytes, int32_t start);
  static uint8_t ReadByte(std::span<const uint8_t> bytes, int32_t start);
  static Bytes WriteUShort(uint16_t value);
  static Bytes WriteInt(int32_t value);

  // Diagnostic dumps of the first `count` bytes (count <= 0: all): "{ 0x01 ,0xAB ,0xFF }\n".
  // ToHexString adds a line break after every index i >= 1 that is a multiple of `wrap`
  // (0: none); ToCharString writes decimal values and breaks after every 16th index.
  static std::string ToHexString(std::span<const uint8_t> bytes, int32_t count, int32_t wrap);
  static std::string ToCharString(std::span<const uint8_t> bytes, int32_t count);

  // --- script digests, compression and deciphering (HelperDigests.cpp, HelperZip.cpp,
  //     HelperR1.cpp, HelperScriptFiles.cpp) ---

  // CRC-32 (zlib) of the UTF-8 text "<text>-<salt B>". Keeps no shared state.
  static uint32_t GetStrCrc(std::string_view text);
  // MD5 of the same text as 32 lower-case hexadecimal digits.
  static std::string GetStrMd5(std::string_view text);
  // The scripts' string hash over the text's UTF-16 code units up to the first NUL unit;
  // 0 for an empty text.
  static int32_t GetStrHash(std::string_view text);

  // zlib (RFC 1950) stream of bytes[offset..], default compression level.
  static Bytes ZipCompress(std::span<const uint8_t> bytes, int32_t offset);
  // Inflates the zlib stream in bytes[offset..end) (end -1: the length). Damaged or truncated
  // data, or output above CodecSettings::maxDecodedBytes, raises CodecError; nothing is logged
  // here (the callers report it). Safe on any thread.
  static Bytes ZipDecompress(std::span<const uint8_t> bytes, int32_t offset, int32_t end = -1);
  // With the packed-data signature: the inflation of bytes[30..length); without it, the very
  // same array. Length -1 means the whole array.
  static SharedBytes TryZipDecompress(const SharedBytes& bytes, int32_t length = -1);

  // Deciphers the R1 blocks from `offset` to the end: 128-byte RSA PKCS#1 v1.5 blocks with
  // the key of CodecSettings::r1PrivateKeyXml, loaded on first use. A key that cannot be used
  // or a block that does not decipher raises CryptographicError.
  static Bytes R1DecryptBytes(std::span<const uint8_t> bytes, int32_t offset);
  // With the signature: the deciphering of the blocks after it; without: the very same array.
  static SharedBytes TryR1Decrypt(const SharedBytes& bytes, int32_t length = -1);
  // Whether the data has the signature and deciphers. A cryptographic failure is false (and,
  // with the script-import log bit, an engine log line); other errors are raised.
  static bool IsCanR1Decrypt(std::span<const uint8_t> bytes, int32_t length);
  // The path digests of the scripts that are shipped enciphered: the launcher script's, worked
  // out from the engine configuration and salt B at each call.
  ORVESSA_PROPERTY static std::unordered_set<uint32_t> DecryptLuaCrc();
  // Tells the scripts that a script file was bad ("EVT.Game.FoundBadScriptFile").
  static void HandleScriptFileBad();

  // --- exception reporting and log-file rotation (HelperException.cpp, HelperLogDefine.cpp) ---

  // Reports a caught exception: "<Tick> <tag> <full text>\n" at error severity on the engine
  // log, then the full text as the engine host's on-screen warning (shown only while
  // AppDefine::ErrorPanel is above 0; nothing to show without a host). The full text is the
  // exception's type and message, the Lua stack of a script error, then any nested
  // exceptions. Main thread only.
  static void HandleException(const std::exception& exception, const std::string& tag = {});

  // The record of the last three log files, in the persistent data folder: key=value lines
  // "Log1" (newest) to "Log3", written with a UTF-8 byte-order mark; read plain or Base64-encoded
  // twice.
  static constexpr const char* LogDefineFile = "userlocallog.txt";
  // Whether `name` is a bare log-file name as the log-file writer makes them:
  // "output_log_" + the local time as 12 digits (yyMMddHHmmss) + ".txt".
  static bool IsLogFileName(std::string_view name);
  // Called once when the log-file writer starts its file at `logFilePath`: deletes the file
  // that drops off the end of the record (Log3, from the persistent folder), moves Log1 and
  // Log2 down and records the new file's name as Log1, whatever the names are. Only a Log3
  // that is a log-file name is deleted; any other is left alone with an error line, and so is
  // a name the record still keeps. The record is replaced atomically. Main thread only.
  static void HandleLogDefine(const std::string& logFilePath);

  // --- files (HelperFiles.cpp) ---

  // The folder of diagnostic dumps ("ZipRawContent.txt" and the like); empty until the
  // start-up sets it through InitAppDataPath, and dumps then go to the persistent data folder.
  // Written on the main thread before any connection starts; the receive thread only reads it.
  static inline std::string AppDataPath;
  // Sets AppDataPath: on the Windows editor and player the full path of the folder above the
  // application's data folder, elsewhere the persistent data folder.
  static void InitAppDataPath();
  // The folder dumps go to: AppDataPath, or the persistent data folder while it is empty.
  static std::string DumpFolder();

  // The text helpers take a full path or one relative to the persistent data folder; either
  // must lie inside the persistent data folder, the resource folders or AppDataPath. A path
  // outside is refused with one error line (false, or the empty text).
  //
  // Replaces the file with the text (through the atomic file write), making its folder when
  // missing: UTF-8 with a byte-order mark when `utf8` is set, otherwise 7-bit ASCII with every
  // other character as '?'. A write that fails is the error line "Helper.SaveText failed:
  // <why>" and false. Keeps no shared state: the receive thread uses it too.
  static bool SaveText(const std::string& path, std::string_view text, bool utf8);
  // The file's text read as UTF-8 (a byte-order mark skipped, a broken sequence as U+FFFD);
  // a missing or unreadable file is one error line and the empty text.
  static std::string LoadText(const std::string& path);
  // Copies the source over the destination, making the destination's folder when missing.
  // True when copied or when there is no source file; a failure is one error line and false.
  static bool CopyFile(const std::string& source, const std::string& destination);

  // --- paths and text (HelperText.cpp) ---

  // The three texts joined (in the shared text buffer; main thread only).
  static std::string CombineStr(std::string_view a, std::string_view b, std::string_view c);
  // Folder joined with bare name + suffix + (extension, or the path's own when it is empty),
  // with every '\' turned into '/'.
  static std::string GetFixedPath(std::string_view path, std::string_view suffix,
                                  std::string_view extension);
  // Base64 (standard alphabet, padded) of the Base64 of the text's UTF-8 bytes.
  static std::string Base64Encode(std::string_view text);
  // The reverse; the input unchanged when either step is no Base64 or no UTF-8.
  static std::string Base64Decode(std::string_view text);
  // Each item, the separator before every item that follows non-empty text, then
  // " cnt:<items>"; no sequence gives the empty text.
  static std::string ArrayToStr(const std::optional<std::vector<std::string>>& items,
                                std::string_view separator);
  // Info line: "<tip> GetPoints <n>:" then "\n" and " x,y,z " per point, with a line break
  // after every index i >= 1 that is a multiple of 6.
  static void DebugPrintPoints(std::string_view tip, std::span<const engine::Vector3> points);
  // The same for whole-number 2D points (" x,y "), without the leading line break.
  static void DebugPrintPoints(std::string_view tip,
                               std::span<const std::pair<int32_t, int32_t>> points);
  // Warning line "<tip> count:<bits> col=<columns>: \n<rows>\n": `columns` rows of "O" (set)
  // and "X" (clear), bit r * columns + c; columns 0 means the floor of the bit count's square
  // root. Bits past the end print as "X".
  static void DebugLogBitArray(std::string_view tip, const std::vector<bool>& bits,
                               int32_t columns);

  // --- scene, random values and geometry (HelperMath.cpp) ---

  // The first root object named exactly `name` over the valid loaded scenes in load order;
  // null when none.
  static engine::SceneObject* FindSceneObject(const std::string& name);
  // cache[index] of `count` values in [0, 1) drawn from a generator seeded with `seed`; 1 for
  // a count of 0 or less and for an index outside the cache. The cache is rebuilt when the
  // count or the seed changes. A count above 2^20 is refused with an error line (1). Main
  // thread only.
  static float GetRandomVal(int32_t index, int32_t count, int64_t seed);
  // (sin r, cos r): 0 is +y, a quarter turn is +x.
  static engine::Vector2 RadianToVector2(float radians);
  static engine::Vector2 DegreeToVector2(float degrees);
  // Cuts the corners of a polyline by `distance` where both neighbours are further than
  // twice that; then `passes` further passes at distance / (done + 2).
  static std::vector<engine::Vector2> SmoothLine(const std::vector<engine::Vector2>& points,
                                                 float distance, int32_t passes, int32_t done);

  // --- configuration dispatch (HelperConfig.cpp; each subsystem registers the keys of its
  //     own services in ConfigRegistry) ---

  // Runs, in the table's own order, the handler of every string key of the
  // game-configuration table (made on the first call), then passes the whole table to the
  // user settings. Keys without a handler are skipped; a value of the wrong kind is a warning
  // naming the key and changes nothing. A nil table is the error line
  // "param:LuaTable is null." and nothing else.
  static void SetGameConfig(const lua::LuaTable& table);
  // The same with the four resource-tuning keys; no settings pass-through.
  static void SetAppConfig(const lua::LuaTable& table);
  // Passes the table to the user settings only.
  static void SetSetting(const lua::LuaTable& table);
  // The current value of the user setting with that key; 0 when there is none.
  static int32_t GetSetting(const std::string& name);

  // --- reconnect entry points (HelperReconnect.cpp) ---

  // Start the entry's plain reconnect flow and its gate reconnect flow; without an entry
  // component, an error line and nothing else.
  static void StartReconnect();
  static void StartReconnectGate();

  // --- commands and script services (HelperCommands.cpp, HelperGC.cpp) ---

  // Runs the named command of the command table (ScriptCommands) with the scripts' parameter
  // table (nil for none); the first call builds the table. Unknown names do nothing.
  static void DoCmd(const std::string& name, const lua::Value& parameters);
  // Starts a staged collection on the shared routine host: GCMask::Full with `full`, else
  // GCMask::Small. Each stage is followed by the end of a frame; then `end` is called (one nil
  // argument, a script error reported, not raised). Without `end` nothing starts.
  static void DoGC(bool full, const lua::LuaFunction& end);
  // Calls the function after that many end-of-frame points (0 or less: at once).
  static void InvokeFrameDelay(int32_t frames, const lua::LuaFunction& function);
  // Calls the function after that many seconds of scaled game time.
  static void InvokeTimeDelay(float seconds, const lua::LuaFunction& function);

 private:
  // The text buffer shared by CombineStr, the template paths and the frame prefixes (main
  // thread only).
  static inline std::string sb_;
};

// Folder names of the resource build (read by the build tooling, never by the game).
struct CorvaneDef {
  static constexpr const char* ResourcesBuildDir = "BundleResources";
  static constexpr const char* ResourcesEditDir = "BundleEditing";
  static constexpr const char* ResourcesBuildCacheDir = "_ResourcesCache_";
  static constexpr const char* ResourcesBuildInfosDir = "ResourcesBuildInfos";
  static constexpr const char* RedundaciesDir = "_Redundancies_";
};

}  // namespace orvessa
