// Content type of a served asset: ".svg" by extension, otherwise magic numbers, otherwise the extension
// of the path the page asked for (not of the key finally served, so a fallback to the start page for
// "/assets/missing.js" is still sniffed as HTML).
#pragma once
#include <optional>
#include <string_view>

namespace zelvo::host {

// Sniffed type, or nullopt when nothing (or only plain text) was recognised.
std::optional<std::string_view> sniffContentType(std::string_view body);

// The extension table; a path without extension (or ending in ".bin") is binary, an unknown one HTML.
std::string_view contentTypeForExtension(std::string_view requestedPath);

std::string_view contentTypeFor(std::string_view requestedPath, std::string_view body);

}  // namespace zelvo::host
