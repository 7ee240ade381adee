#include "package.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

#include "error.hpp"

namespace zelvo::updater {

bool looksLikeZip(std::span<const uint8_t> b) {
  return b.size() >= 4 && b[0] == 'P' && b[1] == 'K' &&
         ((b[2] == 3 && b[3] == 4) || (b[2] == 5 && b[3] == 6) || (b[2] == 7 && b[3] == 8));
}

ExtractedFile extractFromZip(std::span<const uint8_t> data, const std::function<bool(std::string_view)>& wanted) {
  std::unique_ptr<struct archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
  if (!reader) throw UpdaterError("could not open the update archive");
  archive_read_support_format_zip(reader.get());
  if (archive_read_open_memory(reader.get(), data.data(), data.size()) != ARCHIVE_OK)
    throw UpdaterError(std::string("could not open the update archive: ") + archive_error_string(reader.get()));

  struct archive_entry* entry = nullptr;
  int rc;
  while ((rc = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    const char* path = archive_entry_pathname(entry);
    if (archive_entry_filetype(entry) != AE_IFREG || !path || !wanted(path)) continue;
    ExtractedFile file{path, {}};
    uint8_t buffer[64 * 1024];
    la_ssize_t n;
    while ((n = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0)
      file.bytes.insert(file.bytes.end(), buffer, buffer + n);
    if (n < 0)
      throw UpdaterError(std::string("could not extract ") + path +
                         " from the update archive: " + archive_error_string(reader.get()));
    return file;
  }
  if (rc != ARCHIVE_EOF)
    throw UpdaterError(std::string("could not read the update archive: ") + archive_error_string(reader.get()));
  throw UpdaterError("binary for the current target not found in the archive");
}

}  // namespace zelvo::updater
