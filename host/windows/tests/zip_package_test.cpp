// Zip update packages on Windows, read with zlib: stored and deflated entries, the first wanted entry, and
// archives that must be refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include "error.hpp"
#include "package.hpp"

namespace zelvo::updater {
namespace {

// One archive member: its name, its uncompressed content, and whether it is written raw-deflated
// (method 8) or stored as-is (method 0).
struct Entry {
  std::string name;
  std::string content;
  bool deflate;
};

// Zip fields are little-endian: put16(b, 0x0403) appends 0x03 then 0x04.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// Negative window bits give raw deflate without a zlib header or trailer, which is what zip method
// 8 holds. deflateBound sizes the buffer so one Z_FINISH call completes, and the result is trimmed
// to total_out.
std::string rawDeflate(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// A minimal archive as zip tools write it: local headers with data, then the central directory.
std::vector<uint8_t> makeZip(const std::vector<Entry>& entries) {
  std::vector<uint8_t> zip, central;
  for (const auto& e : entries) {
    const std::string data = e.deflate ? rawDeflate(e.content) : e.content;
    // The CRC covers the uncompressed content, as zip requires, so a reader can only check it
    // after inflating.
    const uint32_t crc =
        crc32(0L, reinterpret_cast<const Bytef*>(e.content.data()), static_cast<uInt>(e.content.size()));
    // Offset of this local header, recorded in the central entry so a reader can reach the data
    // from the directory.
    const uint32_t offset = static_cast<uint32_t>(zip.size());
    put32(zip, 0x04034b50);
    put16(zip, 20);
    put16(zip, 0);
    put16(zip, e.deflate ? 8 : 0);
    // Version needed 20, no flags and the method are written above; this is the zeroed
    // modification time and date.
    put32(zip, 0);
    put32(zip, crc);
    // Compressed size, then uncompressed size; they are equal for stored entries.
    put32(zip, data.size());
    put32(zip, e.content.size());
    put16(zip, e.name.size());
    put16(zip, 0);
    zip.insert(zip.end(), e.name.begin(), e.name.end());
    zip.insert(zip.end(), data.begin(), data.end());
    // The central header repeats the local fields and adds the version made by, a comment length,
    // a disk number and attributes (all zero), and the local header offset.
    put32(central, 0x02014b50);
    put16(central, 20);
    put16(central, 20);
    put16(central, 0);
    put16(central, e.deflate ? 8 : 0);
    put32(central, 0);
    put32(central, crc);
    put32(central, data.size());
    put32(central, e.content.size());
    put16(central, e.name.size());
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put32(central, 0);
    put32(central, offset);
    central.insert(central.end(), e.name.begin(), e.name.end());
  }
  const uint32_t centralAt = static_cast<uint32_t>(zip.size());
  zip.insert(zip.end(), central.begin(), central.end());
  // End-of-central-directory record: both disk numbers are zero, followed by the entry counts, the
  // directory size and offset, and an empty comment; the counts are 16-bit fields.
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, entries.size());
  put16(zip, entries.size());
  put32(zip, central.size());
  put32(zip, centralAt);
  put16(zip, 0);
  return zip;
}

// Matches names ending in ".exe" with at least one character before the suffix, so ".exe" alone
// does not match.
auto wantsExe = [](std::string_view name) { return name.size() > 4 && name.substr(name.size() - 4) == ".exe"; };

TEST(ZipPackage, FirstWantedEntryIsExtractedStoredOrDeflated) {
  const std::string installer(5000, 'x');
  for (bool deflate : {false, true}) {
    const auto zip = makeZip(
        {{"notes.txt", "read me", deflate}, {"dir/", "", false}, {"Zelvo_1.4.0_x64-setup.exe", installer, deflate}});
    ASSERT_TRUE(looksLikeZip(zip));
    const ExtractedFile file = extractFromZip(zip, wantsExe);
    EXPECT_EQ(file.name, "Zelvo_1.4.0_x64-setup.exe");
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), installer);
  }
}

TEST(ZipPackage, ArchiveWithoutTheBinaryIsRefused) {
  const auto zip = makeZip({{"notes.txt", "read me", true}});
  try {
    extractFromZip(zip, wantsExe);
    FAIL() << "extracted something";
  } catch (const UpdaterError& e) { EXPECT_STREQ(e.what(), "binary for the current target not found in the archive"); }
}

TEST(ZipPackage, DamagedArchivesAreRefused) {
  auto flipped = makeZip({{"setup.exe", std::string(300, 'a'), false}});
  // The local header is 30 bytes and "setup.exe" is 9, so content starts at offset 39 and byte 40
  // is its second byte.
  flipped[40] ^= 0xFF;  // a byte of the stored content: the checksum no longer matches
  auto truncated = makeZip({{"setup.exe", std::string(300, 'a'), true}});
  // Half of the archive loses the central directory and the end record, so the archive cannot be
  // read as a whole.
  truncated.resize(truncated.size() / 2);
  for (const auto& zip : {flipped, truncated}) EXPECT_THROW(extractFromZip(zip, wantsExe), UpdaterError);
}

}  // namespace
}  // namespace zelvo::updater
