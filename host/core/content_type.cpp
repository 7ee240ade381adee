/*
 * Guesses the media type of an asset body from its leading bytes and falls back to the extension
 * of the requested path. sniffContentType tests signatures in a fixed order (images, audio and
 * video, fonts, archives, executables, then text markers), using sniffFtyp and looksLikeHtml as
 * helpers. contentTypeFor puts an SVG extension check ahead of sniffing. The functions keep no
 * state and return views of string literals, so their results stay valid for the whole program.
 */
#include "content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace zelvo::host {
namespace {

// substr clamps to the body's length, so a body shorter than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Bounds-checked match at an offset; false when the body ends before offset + bytes.size().
bool at(std::string_view s, std::size_t offset, std::string_view bytes) {
  return s.size() >= offset + bytes.size() && s.substr(offset, bytes.size()) == bytes;
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// ISO base media files ("....ftypXXXX"): the brand tells audio, video and images apart.
std::optional<std::string_view> sniffFtyp(std::string_view b) {
  // at() already ensures 8 bytes, but the brand needs bytes 8 to 11, hence the separate 12-byte
  // check.
  if (!at(b, 4, "ftyp") || b.size() < 12) return std::nullopt;
  const std::string_view brand = b.substr(8, 4);
  if (brand == "M4A " || brand == "M4B " || brand == "M4P ") return "audio/m4a";
  if (brand == "avif" || brand == "avis") return "image/avif";
  if (brand == "heic" || brand == "heix" || brand == "mif1") return "image/heif";
  if (brand == "qt  ") return "video/quicktime";
  // Any brand beginning "3gp", e.g. "3gp5", counts as 3GPP video.
  if (brand.substr(0, 3) == "3gp") return "video/3gpp";
  if (brand == "M4V " || brand == "M4VH" || brand == "M4VP") return "video/x-m4v";
  // Unrecognised brands, e.g. "isom", default to MP4 video.
  return "video/mp4";
}

// The markup openers a browser accepts as the start of an HTML document (after white space),
// each followed by a space or ">".
bool looksLikeHtml(std::string_view b) {
  std::size_t i = 0;
  // When the three leading marker bytes are present they are skipped before the white space.
  if (startsWith(b, "\xEF\xBB\xBF")) i = 3;
  while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\n' || b[i] == '\r' || b[i] == '\f')) ++i;
  // Only 16 characters are lowercased, which is enough for the longest opener plus the character
  // after it; "<HTML>" becomes "<html>" and matches.
  const std::string head = lower(b.substr(i, 16));
  static constexpr std::array<std::string_view, 17> tags{
      "<!doctype html", "<html",  "<head", "<script", "<iframe", "<h1", "<div", "<font", "<table", "<a",
      "<style",         "<title", "<b",    "<body",   "<br",     "<p",  "<!--"};
  for (std::string_view t : tags) {
    if (!startsWith(head, t)) continue;
    if (t == "<!--") return true;
    // An opener with nothing after it inside the window does not count, and "<abbr" does not match
    // "<a" because 'b' is not a separator.
    if (head.size() > t.size()) {
      const char next = head[t.size()];
      if (next == ' ' || next == '>' || next == '\t' || next == '\n' || next == '\r') return true;
    }
  }
  return false;
}

}  // namespace

// The order matters: RIFF bodies are told apart by bytes 8 to 11 across several checks, and the
// text markers come last so that any binary signature wins.
std::optional<std::string_view> sniffContentType(std::string_view b) {
  // images
  if (startsWith(b, "\x89PNG\r\n\x1A\n")) return "image/png";
  if (startsWith(b, "\xFF\xD8\xFF")) return "image/jpeg";
  if (startsWith(b, "GIF87a") || startsWith(b, "GIF89a")) return "image/gif";
  if (startsWith(b, "RIFF") && at(b, 8, "WEBP")) return "image/webp";
  if (startsWith(b, "BM") && b.size() > 18 && b.substr(15, 3) == std::string_view("\x00\x00\x00", 3) &&
      std::string_view("\x0C\x28\x34\x38\x6C\x7C").find(b[14]) != std::string_view::npos)
    return "image/bmp";
  if (startsWith(b, std::string_view("\x00\x00\x01\x00", 4))) return "image/vnd.microsoft.icon";
  if (startsWith(b, "II*") || startsWith(b, std::string_view("MM\x00*", 4))) return "image/tiff";
  if (auto t = sniffFtyp(b)) return t;
  // audio and video
  if (startsWith(b, "ID3") ||
      (b.size() > 1 && static_cast<unsigned char>(b[0]) == 0xFF && (static_cast<unsigned char>(b[1]) & 0xE6) == 0xE2))
    return "audio/mpeg";
  if (startsWith(b, "OggS")) return "audio/ogg";
  if (startsWith(b, "fLaC")) return "audio/x-flac";
  if (startsWith(b, "RIFF") && at(b, 8, "WAVE")) return "audio/x-wav";
  if (startsWith(b, "RIFF") && at(b, 8, "AVI ")) return "video/x-msvideo";
  if (startsWith(b, "MThd")) return "audio/midi";
  // npos is never below 64, so a body without "webm" in its first 64 bytes is typed as Matroska.
  if (startsWith(b, "\x1A\x45\xDF\xA3")) return b.find("webm") < 64 ? "video/webm" : "video/x-matroska";
  // fonts
  if (startsWith(b, std::string_view("\x00\x01\x00\x00\x00", 5)) || startsWith(b, "OTTO"))
    return "application/font-sfnt";
  if (startsWith(b, "wOFF")) return "application/font-woff";
  if (startsWith(b, "wOF2")) return "application/font-woff2";
  // archives
  if (startsWith(b, "PK\x03\x04")) return "application/zip";
  if (startsWith(b, "\x1F\x8B")) return "application/gzip";
  if (startsWith(b, "BZh")) return "application/x-bzip2";
  if (startsWith(b, "7z\xBC\xAF\x27\x1C")) return "application/x-7z-compressed";
  if (startsWith(b, "Rar!\x1A\x07")) return "application/vnd.rar";
  if (startsWith(b, "\xFD"
                    "7zXZ"))
    return "application/x-xz";
  // Needs at least 262 bytes; a shorter body fails the bounds check.
  if (at(b, 257, "ustar")) return "application/x-tar";
  if (startsWith(b, "%PDF")) return "application/pdf";
  // executables
  if (startsWith(b, std::string_view("\x00"
                                     "asm",
                                     4)))
    return "application/wasm";
  if (startsWith(b, "\x7F"
                    "ELF"))
    return "application/x-executable";
  if (startsWith(b, "MZ")) return "application/vnd.microsoft.portable-executable";
  if (startsWith(b, "\xCF\xFA\xED\xFE") || startsWith(b, "\xCE\xFA\xED\xFE")) return "application/x-mach-binary";
  // text kinds
  if (looksLikeHtml(b)) return "text/html";
  if (startsWith(b, "<?xml")) return "text/xml";
  if (startsWith(b, "#!")) return "text/x-shellscript";
  // Plain text and unknown data give nullopt, leaving the decision to the extension.
  return std::nullopt;
}

// Only the last path segment is examined, so "/v1.2/readme" has no extension and is binary, while
// "/app.JS" lowercases to "js" and is text/javascript.
std::string_view contentTypeForExtension(std::string_view requestedPath) {
  std::string_view name = requestedPath;
  if (auto slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  const std::string ext = lower(name.substr(dot + 1));
  if (ext == "css" || ext == "less" || ext == "sass" || ext == "styl") return "text/css";
  if (ext == "csv") return "text/csv";
  if (ext == "html") return "text/html";
  if (ext == "ico") return "image/vnd.microsoft.icon";
  if (ext == "js" || ext == "mjs") return "text/javascript";
  if (ext == "json") return "application/json";
  if (ext == "jsonld") return "application/ld+json";
  if (ext == "mp4") return "video/mp4";
  if (ext == "rtf") return "application/rtf";
  if (ext == "svg") return "image/svg+xml";
  if (ext == "txt") return "text/plain";
  if (ext == "bin") return "application/octet-stream";
  // Unknown extensions, e.g. ".png", are typed as HTML.
  return "text/html";
}

std::string_view contentTypeFor(std::string_view requestedPath, std::string_view body) {
  std::string_view path = requestedPath;
  // Runs before sniffing because an SVG beginning "<?xml" would otherwise be typed text/xml; the
  // comparison ignores case, so "/logo.SVG" qualifies.
  if (path.size() >= 4 && lower(path.substr(path.size() - 4)) == ".svg") return "image/svg+xml";
  if (auto sniffed = sniffContentType(body)) return *sniffed;
  return contentTypeForExtension(path);
}

}  // namespace zelvo::host
