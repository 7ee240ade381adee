/*
 * Publishes a signed update package into a release directory. publishRelease reads the package and
 * its minisign signature file, takes the version from the signed trusted comment, and verifies
 * both signatures when a public key is given. It then copies the package under packages/ and
 * writes the JSON manifests that point to it. runPublishRelease maps command-line options onto a
 * PublishRequest. Writes go through a temporary file and a rename, and the package is stored
 * before any manifest names it.
 */
#include "updates/release_publish.hpp"

#include <sodium.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "updates/update_feed.hpp"

namespace zelvo::server::updates {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path, const char* what) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file throws with the role of the file named in the message.
  if (!in) throw std::invalid_argument(std::string("cannot read the ") + what + " " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<std::string> decodeBase64(std::string_view text) {
  // The buffer has room for the largest decoded size. Whitespace inside the text is skipped, and
  // anything else that stops decoding before the end is refused.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  size_t len = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), " \t\r\n",
                        &len, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  out.resize(len);
  return out;
}

std::string encodeBase64(std::string_view raw) {
  std::string out(sodium_base64_encoded_len(raw.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // sodium_base64_encoded_len counts the terminating NUL, which is dropped here.
  out.resize(out.size() - 1);
  return out;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Lines ending in CR LF lose their CR, so files with Windows line endings parse the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

struct Signature {
  bool prehashed;
  std::string keyId, sig, trustedComment, globalSig;
};

// Expects exactly four lines: an untrusted comment, which is never checked, the signature blob,
// the "trusted comment: " line, and the global signature.
Signature parseSignature(const std::string& file) {
  auto l = lines(file);
  const std::string prefix = "trusted comment: ";
  if (l.size() != 4 || l[2].rfind(prefix, 0) != 0)
    throw std::invalid_argument("the signature file is not a minisign signature");
  auto blob = decodeBase64(l[1]);
  auto global = decodeBase64(l[3]);
  // As sliced below, the blob holds a 2-byte algorithm tag, an 8-byte key id and a 64-byte
  // signature. Tag "ED" marks a signature over a hash of the package, and "Ed" one over the
  // package itself.
  if (!blob || blob->size() != 74 || !global || global->size() != 64 || (*blob)[0] != 'E' ||
      ((*blob)[1] != 'd' && (*blob)[1] != 'D'))
    throw std::invalid_argument("the signature file is not a minisign Ed25519 signature");
  return {(*blob)[1] == 'D', blob->substr(2, 8), blob->substr(10, 64), l[2].substr(prefix.size()), *global};
}

// The key as configured in the desktop host: base64 of the public key file (or the bare key line).
std::pair<std::string, std::string> parsePublicKey(const std::string& configured) {
  // A decoded blob of 42 bytes is the bare key line. Anything else is taken as the whole key file,
  // whose second line holds the base64 key.
  auto outer = decodeBase64(configured);
  if (!outer) throw std::invalid_argument("the public key is not base64");
  std::string blob = *outer;
  if (blob.size() != 42) {
    auto l = lines(blob);
    auto inner = l.size() >= 2 ? decodeBase64(l[1]) : std::nullopt;
    if (!inner) throw std::invalid_argument("the public key file has no key line");
    blob = *inner;
  }
  if (blob.size() != 42 || blob.compare(0, 2, "Ed") != 0)
    throw std::invalid_argument("the public key is not a minisign key");
  // Returns the 8-byte key id and the 32-byte Ed25519 key that follow the 2-byte "Ed" tag.
  return {blob.substr(2, 8), blob.substr(10, 32)};
}

void verify(const Signature& s, const std::string& publicKey, const std::string& package) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  // The key ids are compared first, so a package signed with another key gets a clearer message
  // than a plain mismatch.
  auto [keyId, key] = parsePublicKey(publicKey);
  if (keyId != s.keyId) throw std::invalid_argument("the package was signed with another key");
  auto pk = reinterpret_cast<const unsigned char*>(key.data());
  auto sig = reinterpret_cast<const unsigned char*>(s.sig.data());
  int rc;
  if (s.prehashed) {
    // A prehashed signature covers the 64-byte BLAKE2b digest of the whole package, which
    // crypto_generichash gives with no key.
    unsigned char digest[crypto_generichash_BYTES_MAX];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(package.data()), package.size(),
                       nullptr, 0);
    rc = crypto_sign_verify_detached(sig, digest, sizeof digest, pk);
  } else {
    rc = crypto_sign_verify_detached(sig, reinterpret_cast<const unsigned char*>(package.data()), package.size(), pk);
  }
  if (rc != 0) throw std::invalid_argument("the signature does not match the package");
  // The global signature covers the package signature followed by the trusted comment, which binds
  // the version read from that comment to this package's signature.
  std::string global = s.sig + s.trustedComment;
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(s.globalSig.data()),
                                  reinterpret_cast<const unsigned char*>(global.data()), global.size(), pk) != 0)
    throw std::invalid_argument("the trusted comment of the signature does not verify");
}

std::optional<std::string> commentField(const std::string& comment, const std::string& name) {
  std::istringstream in(comment);
  for (std::string field; in >> field;)
    if (field.rfind(name + ":", 0) == 0 && field.size() > name.size() + 1) return field.substr(name.size() + 1);
  return std::nullopt;
}

std::string nowRfc3339() {
  // Produces UTC to whole seconds, in the form used as pub_date.
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// Permits only non-empty runs of lower-case letters, digits and '_'; these words become parts of
// file names and manifest keys.
bool isUrlWord(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

void writeAtomically(const fs::path& path, const std::string& content) {
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  // The content is complete in the temporary file before the rename puts it in place of any
  // earlier file.
  fs::rename(temp, path);
}

}  // namespace

bool isSafePackageName(const std::string& name) {
  // Names cannot start with '.' and cannot hold any separator, so they never reach outside the
  // packages directory; at most 200 characters.
  if (name.empty() || name.size() > 200 || name[0] == '.') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
          c == '_'))
      return false;
  return true;
}

std::optional<fs::path> publishedPackagePath(const fs::path& releaseDir, const std::string& name) {
  if (!isSafePackageName(name)) return std::nullopt;
  fs::path path = releaseDir / "packages" / name;
  std::error_code ec;
  // The error_code overload keeps a missing or unreadable path from throwing; it just gives
  // nullopt.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

PublishResult publishRelease(const fs::path& releaseDir, const PublishRequest& r) {
  const std::string package = readAll(r.package, "package");
  const std::string signatureFile = readAll(r.signature, "signature file");
  const Signature sig = parseSignature(signatureFile);

  auto version = commentField(sig.trustedComment, "version");
  // A version is required even when no public key is given, because the manifests are keyed on it.
  if (!version)
    throw std::invalid_argument("the signature's trusted comment names no version; sign with "
                                "minisign -S -t \"version:<version>\" so that hosts accept the package");
  if (!r.publicKey.empty()) {
    // Without a key, publishing still goes ahead, but only after this warning.
    verify(sig, r.publicKey, package);
  } else {
    std::cerr << "warning: no --public-key given, the signature was not checked against the hosts' key\n";
  }

  const std::string name = r.package.filename().string();
  if (!isSafePackageName(name))
    throw std::invalid_argument("the package file name may hold only letters, digits, '.', '-' and '_'");
  std::string url = r.url;
  if (url.empty()) {
    if (r.baseUrl.empty()) throw std::invalid_argument("--url or --base-url is required");
    std::string base = r.baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    url = base + "/downloads/packages/" + name;
  }
  if (url.rfind("https://", 0) != 0 && url.rfind("http://127.0.0.1", 0) != 0 && url.rfind("http://localhost", 0) != 0)
    throw std::invalid_argument("the package URL must use https (plain http only on loopback, for development)");
  // Giving either target or arch makes both required; installer stays optional.
  const bool perPlatform = !r.target.empty() || !r.arch.empty();
  if (perPlatform && (!isUrlWord(r.target) || !isUrlWord(r.arch) || (!r.installer.empty() && !isUrlWord(r.installer))))
    throw std::invalid_argument("--target, --arch and --installer are lower-case words such as windows, x86_64, nsis");
  const std::string pubDate = r.pubDate.empty() ? nowRfc3339() : r.pubDate;

  // The signature in the manifest is the whole signature file in base64, not just the decoded
  // signature blob.
  nlohmann::json entry = {{"url", url}, {"signature", encodeBase64(signatureFile)}};
  PublishResult result{*version, {}, releaseDir / "packages" / name};
  // The packages directory is created before the atomic write, which needs its parent directory to
  // exist.
  fs::create_directories(releaseDir / "packages");

  // The package goes in first: a manifest must never point at a file that is not there yet.
  writeAtomically(result.storedPackage, package);

  auto writeManifest = [&](const fs::path& file, bool platformForm) {
    nlohmann::json manifest = {{"version", *version}, {"notes", r.notes}, {"pub_date", pubDate}};
    if (platformForm) {
      // The platform key is "<target>-<arch>", with "-<installer>" added when one is given.
      const std::string key = r.target + "-" + r.arch + (r.installer.empty() ? "" : "-" + r.installer);
      // Installers of the same version for other platform keys stay listed.
      auto existing = readManifest(file.string());
      nlohmann::json platforms = nlohmann::json::object();
      // Entries are kept only from a manifest of the same version; a new version starts a fresh
      // platforms map.
      if (existing && (*existing)["version"] == *version && existing->contains("platforms") &&
          (*existing)["platforms"].is_object())
        platforms = (*existing)["platforms"];
      platforms[key] = entry;
      manifest["platforms"] = platforms;
    } else {
      manifest["url"] = entry["url"];
      manifest["signature"] = entry["signature"];
    }
    writeAtomically(file, manifest.dump(2) + "\n");
    // Manifests are listed in the order they were written.
    result.manifests.push_back(file);
  };
  // The per-platform manifest is "<target>-<arch>.json". latest.json is written in the platforms
  // form too when it is asked for alongside it.
  if (perPlatform) writeManifest(releaseDir / (r.target + "-" + r.arch + ".json"), true);
  if (!perPlatform || r.alsoLatest) writeManifest(releaseDir / "latest.json", perPlatform);
  return result;
}

// Option values are taken by name, and missing options read as empty strings. Failures propagate
// as exceptions; only success returns 0.
int runPublishRelease(const std::string& releaseDir, std::map<std::string, std::string> o) {
  auto take = [&](const char* name) {
    auto it = o.find(name);
    return it == o.end() ? std::string() : it->second;
  };
  PublishRequest r;
  r.package = take("package");
  r.signature = take("signature");
  if (r.package.empty()) throw std::invalid_argument("--package is required");
  // By default the signature sits next to the package with ".minisig" added.
  if (r.signature.empty()) r.signature = r.package.string() + ".minisig";
  r.url = take("url");
  r.baseUrl = take("base-url");
  r.target = take("target");
  r.arch = take("arch");
  r.installer = take("installer");
  r.notes = take("notes");
  // A notes file replaces any inline notes.
  if (auto file = take("notes-file"); !file.empty()) r.notes = readAll(file, "notes file");
  r.pubDate = take("pub-date");
  r.publicKey = take("public-key");
  // A public key file is encoded in base64 to match the configured form that parsePublicKey
  // decodes first.
  if (auto file = take("public-key-file"); !file.empty()) r.publicKey = encodeBase64(readAll(file, "public key file"));
  // "latest" is a flag: its presence counts, not its value.
  r.alsoLatest = o.count("latest") > 0;

  auto result = publishRelease(releaseDir, r);
  std::cout << "published version " << result.version << ": package " << result.storedPackage.string() << "\n";
  for (const auto& m : result.manifests) std::cout << "  manifest " << m.string() << "\n";
  return 0;
}

}  // namespace zelvo::server::updates
