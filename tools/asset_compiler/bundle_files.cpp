/*
 * Lists a bundle directory's regular files under sorted, slash-separated keys, reads files as raw
 * bytes, and writes outputs through a temporary file only when their content changed.
 */
#include "bundle_files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zelvo::tools {

std::vector<BundleFile> listBundleFiles(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(root))
    throw std::runtime_error("bundle directory not found: " + root.string() +
                             " (build the application bundle first; ./zelvo build does both)");
  std::vector<BundleFile> files;
  // Directory symlinks are followed, so linked folders are listed too. generic_string makes the
  // key separator '/' on every platform.
  for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    files.push_back({"/" + rel, entry.path()});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return files;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFileIfChanged(const std::filesystem::path& path, const std::string& content) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    try {
      // An existing file that cannot be read is treated as changed and rewritten.
      if (readFile(path) == content) return;
    } catch (const std::exception&) {}
  }
  // The content goes to a .tmp sibling first, and the rename then replaces the target with a
  // complete file. The inner block closes the stream before the rename.
  const auto tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + tmp);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp);
  }
  std::filesystem::rename(tmp, path);
}

}  // namespace zelvo::tools
