// Reading the built bundle: every regular file under the bundle directory, keyed by its absolute path
// inside the bundle ("/assets/app.js"), sorted by key so that the output does not depend on the order
// the file system lists directories in.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace zelvo::tools {

struct BundleFile {
  std::string key;
  std::filesystem::path path;
};

std::vector<BundleFile> listBundleFiles(const std::filesystem::path& root);

std::string readFile(const std::filesystem::path& path);

// Writes only when the content differs, so that an unchanged output keeps its time stamp.
void writeFileIfChanged(const std::filesystem::path& path, const std::string& content);

}  // namespace zelvo::tools
