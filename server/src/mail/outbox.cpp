#include "mail/outbox.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace fs = std::filesystem;

namespace zelvo::server::mail {
namespace {

// Header values must never carry a line break (that would let a value add headers of its own).
std::string singleLine(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(c == '\r' || c == '\n' ? ' ' : c);
  return out;
}

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// RFC 2047 encoded word for non-ASCII subjects.
std::string encodeHeader(std::string_view s) {
  if (isAscii(s)) return std::string(s);
  std::string raw(s);
  std::string b64;
  static const char* tbl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < raw.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(raw[i]) << 16;
    if (i + 1 < raw.size()) v |= static_cast<unsigned char>(raw[i + 1]) << 8;
    if (i + 2 < raw.size()) v |= static_cast<unsigned char>(raw[i + 2]);
    b64.push_back(tbl[(v >> 18) & 63]);
    b64.push_back(tbl[(v >> 12) & 63]);
    b64.push_back(i + 1 < raw.size() ? tbl[(v >> 6) & 63] : '=');
    b64.push_back(i + 2 < raw.size() ? tbl[v & 63] : '=');
  }
  return "=?UTF-8?B?" + b64 + "?=";
}

std::string rfc5322Date(long long unixMs) {
  std::time_t t = static_cast<std::time_t>(unixMs / 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S +0000", &tm);
  return buf;
}

std::string headerValue(const std::string& text, std::string_view name) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = text.find("\r\n", pos);
    if (end == std::string::npos || end == pos) break;
    std::string_view line(text.data() + pos, end - pos);
    if (line.size() > name.size() + 1 && line.substr(0, name.size()) == name && line[name.size()] == ':')
      return std::string(line.substr(name.size() + 2));
    pos = end + 2;
  }
  return "";
}

}  // namespace

std::string formatMessage(const Message& m, const std::string& from, long long unixMs, const std::string& messageId) {
  std::string body;
  for (char c : m.body) {
    if (c == '\n') body += "\r\n";
    else if (c != '\r') body.push_back(c);
  }
  std::string out;
  out += "From: " + singleLine(from) + "\r\n";
  out += "To: " + singleLine(m.to) + "\r\n";
  out += "Subject: " + encodeHeader(singleLine(m.subject)) + "\r\n";
  out += "Date: " + rfc5322Date(unixMs) + "\r\n";
  out += "Message-ID: <" + messageId + ">\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: text/plain; charset=utf-8\r\n";
  out += "Content-Transfer-Encoding: 8bit\r\n\r\n";
  out += body;
  if (!body.empty() && body.back() != '\n') out += "\r\n";
  return out;
}

OutboxSender::OutboxSender(std::string directory, std::string fromAddress)
    : directory_(std::move(directory)), from_(std::move(fromAddress)) {}

bool OutboxSender::send(const Message& m) {
  const auto ms = nowMs();
  const std::string id = crypto::randomHex(8);
  const std::string text = formatMessage(m, from_, ms, id + "@zelvo.local");
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%013lld", static_cast<long long>(ms));
  const fs::path finalPath = fs::path(directory_) / (std::string(stamp) + "-" + id + ".eml");
  const fs::path tmpPath = fs::path(directory_) / ("." + id + ".tmp");
  // Written aside and renamed, so a reader never sees half a message.
  const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = ::close(fd) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(tmpPath, finalPath, ec);
  if (!ok || ec) {
    fs::remove(tmpPath, ec);
    return false;
  }
  return true;
}

std::vector<OutboxEntry> listOutbox(const std::string& directory) {
  std::vector<OutboxEntry> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(directory, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".eml") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    out.push_back({e.path().filename().string(), headerValue(text, "Date"), headerValue(text, "To"),
                   headerValue(text, "Subject")});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  return out;
}

}  // namespace zelvo::server::mail
