// Zip packages on Windows, read with zlib (Debian has no libarchive built for mingw-w64). Only what an update
// archive needs: the central directory, stored and deflated entries, no ZIP64, no encryption. Nothing is
// written to disk, so entry names cannot escape anywhere.
#include <zlib.h>

#include <cstring>

#include "error.hpp"
#include "http.hpp"
#include "package.hpp"

namespace zelvo::updater {

namespace {

// Little-endian reads without bounds checks; callers must call need first, except inside the
// 22-byte record found by the search below.
uint32_t le16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

[[noreturn]] void corrupt(const std::string& why) { throw UpdaterError("could not read the update archive: " + why); }

// at is compared first, so at + length is never computed and cannot overflow. With a 100-byte
// span, at 90 and length 20: 20 > 10 fails.
void need(std::span<const uint8_t> b, size_t at, size_t length) {
  if (at > b.size() || length > b.size() - at) corrupt("it is truncated");
}

std::vector<uint8_t> inflateEntry(std::span<const uint8_t> data, uint32_t method, uint32_t size,
                                  const std::string& name) {
  // The cap comes from a default-constructed TransferLimits, so it does not depend on the client's
  // limits.
  if (size > TransferLimits{}.maxPackageBytes) corrupt(name + " is larger than the most this program installs");
  // Method 0 means stored: the bytes are copied as they are and must match the recorded size.
  if (method == 0) {
    if (data.size() != size) corrupt(name + " has the wrong size");
    return {data.begin(), data.end()};
  }
  if (method != 8) corrupt(name + " uses a compression method other than deflate");
  std::vector<uint8_t> out(size);
  z_stream z{};
  // Negative window bits select raw deflate with no zlib header, as zip entries store it.
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) corrupt("the decompressor could not start");
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  // The output buffer is exactly the recorded size, so one call with Z_FINISH must end the stream
  // and fill it exactly.
  const int rc = inflate(&z, Z_FINISH);
  const bool whole = rc == Z_STREAM_END && z.total_out == size;
  inflateEnd(&z);
  if (!whole) corrupt(name + " does not decompress to its recorded size");
  return out;
}

}  // namespace

// Accepts the local-header, end-of-central-directory (empty archive) and spanning signatures.
bool looksLikeZip(std::span<const uint8_t> b) {
  return b.size() >= 4 && b[0] == 'P' && b[1] == 'K' &&
         ((b[2] == 3 && b[3] == 4) || (b[2] == 5 && b[3] == 6) || (b[2] == 7 && b[3] == 8));
}

ExtractedFile extractFromZip(std::span<const uint8_t> b, const std::function<bool(std::string_view)>& wanted) {
  // The end-of-central-directory record is in the last 22 + 65535 (comment) bytes.
  if (b.size() < 22) corrupt("it is truncated");
  // The search goes backwards from the last place the record can start. For a 100-byte file it
  // runs from 78 down to 0; for larger files it stops 65535 bytes further back.
  size_t end = b.size() - 22;
  const size_t lowest = b.size() > 22 + 65535 ? b.size() - 22 - 65535 : 0;
  while (le32(b, end) != 0x06054b50) {
    if (end == lowest) corrupt("it has no central directory");
    --end;
  }
  // Offset 10 holds the total entry count and offset 16 the start of the central directory.
  const uint32_t count = le16(b, end + 10);
  size_t at = le32(b, end + 16);
  for (uint32_t i = 0; i < count; ++i) {
    need(b, at, 46);
    if (le32(b, at) != 0x02014b50) corrupt("its central directory is damaged");
    const uint32_t flags = le16(b, at + 8), method = le16(b, at + 10), crc = le32(b, at + 16);
    const uint32_t packed = le32(b, at + 20), size = le32(b, at + 24);
    const uint32_t nameLength = le16(b, at + 28), extraLength = le16(b, at + 30), commentLength = le16(b, at + 32);
    const uint32_t local = le32(b, at + 42);
    need(b, at + 46, nameLength);
    const std::string name(reinterpret_cast<const char*>(b.data() + at + 46), nameLength);
    at += 46 + nameLength + extraLength + commentLength;
    // Directories and unwanted names are skipped; the first wanted file is returned.
    if (name.empty() || name.back() == '/' || !wanted(name)) continue;
    if (flags & 1) corrupt(name + " is encrypted");
    if (packed == 0xFFFFFFFF || size == 0xFFFFFFFF || local == 0xFFFFFFFF) corrupt(name + " needs ZIP64");
    need(b, local, 30);
    if (le32(b, local) != 0x04034b50) corrupt("the entry " + name + " is damaged");
    // The local header's own name and extra lengths are used, since they can differ from the
    // central directory's.
    const size_t dataAt = local + 30 + le16(b, local + 26) + le16(b, local + 28);
    need(b, dataAt, packed);
    ExtractedFile file{name, inflateEntry(b.subspan(dataAt, packed), method, size, name)};
    // The checksum recorded in the central directory must match the extracted bytes.
    if (crc32(0L, file.bytes.data(), static_cast<uInt>(file.bytes.size())) != crc)
      corrupt(name + " fails its checksum");
    return file;
  }
  // Reached when no entry matched wanted.
  throw UpdaterError("binary for the current target not found in the archive");
}

}  // namespace zelvo::updater
