// Policy hash sources computed at build time: "'sha256-<Base64 of the SHA-256 digest>'".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::tools {

std::string policyHash(std::string_view content);

// Bodies of the page's inline <script> elements (those without a src attribute), in document order.
std::vector<std::string> inlineScripts(std::string_view html);

bool isScriptFile(std::string_view key);

}  // namespace zelvo::tools
