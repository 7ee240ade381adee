#include "config/server_config.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <stdexcept>

#include "translation/translation_service.hpp"
#include "util/crypto.hpp"

namespace fs = std::filesystem;

namespace zelvo::server {
namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) {
    auto b = item.find_first_not_of(" \t"), e = item.find_last_not_of(" \t");
    if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
  }
  return out;
}

std::int64_t toInteger(const std::string& flag, const std::string& v, std::int64_t min, std::int64_t max) {
  std::size_t used = 0;
  std::int64_t n = 0;
  try {
    n = std::stoll(v, &used);
  } catch (...) { used = 0; }
  if (used != v.size() || v.empty() || n < min || n > max)
    throw std::invalid_argument(flag + " needs a whole number between " + std::to_string(min) + " and " +
                                std::to_string(max) + ", got \"" + v + "\"");
  return n;
}

void setListen(ServerConfig& c, const std::string& v) {
  const auto colon = v.rfind(':');
  if (colon == std::string::npos) throw std::invalid_argument("--listen needs HOST:PORT, got \"" + v + "\"");
  std::string host = v.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty()) throw std::invalid_argument("--listen needs a host before the port");
  c.host = host;
  c.port = static_cast<std::uint16_t>(toInteger("--listen", v.substr(colon + 1), 0, 65535));
}

std::vector<http::AddressRange> parseRanges(const std::string& flag, const std::string& v) {
  std::vector<http::AddressRange> out;
  for (const auto& item : splitList(v)) {
    auto range = http::parseAddressRange(item);
    if (!range) throw std::invalid_argument(flag + ": \"" + item + "\" is not an address or CIDR range");
    out.push_back(*range);
  }
  return out;
}

// "https://host[:port]" without a trailing slash: links are built by appending paths to it.
std::string webOrigin(std::string v) {
  while (!v.empty() && v.back() == '/') v.pop_back();
  const auto scheme = v.find("://");
  if ((v.rfind("https://", 0) != 0 && v.rfind("http://", 0) != 0) || v.size() == scheme + 3 ||
      v.find_first_of("/?#\"<> ", scheme + 3) != std::string::npos)
    throw std::invalid_argument("--public-web-origin needs an origin such as https://zelvo.jp, got \"" + v + "\"");
  return v;
}

void apply(ServerConfig& c, const std::string& name, const std::string& v) {
  if (name == "listen") setListen(c, v);
  else if (name == "database") c.databaseUrl = v;
  else if (name == "data-dir") c.dataDir = v;
  else if (name == "mail-outbox") c.mailOutbox = v;
  else if (name == "release-dir") c.releaseDir = v;
  else if (name == "config") c.contentFile = v;
  else if (name == "signing-secret") c.signingSecret = v;
  else if (name == "tls-cert") c.tlsCert = v;
  else if (name == "tls-key") c.tlsKey = v;
  else if (name == "access-log") c.accessLog = v;
  else if (name == "allowed-origins") c.allowedOrigins = splitList(v);
  else if (name == "public-web-origin") c.publicWebOrigin = webOrigin(v);
  else if (name == "max-body-bytes")
    c.maxBodyBytes = static_cast<std::size_t>(toInteger("--max-body-bytes", v, 1024, 1LL << 30));
  else if (name == "access-token-ttl") c.accessTokenTtlSec = toInteger("--access-token-ttl", v, 360, 86400);
  else if (name == "refresh-token-ttl") c.refreshTokenTtlSec = toInteger("--refresh-token-ttl", v, 3600, 400LL * 86400);
  else if (name == "refresh-grace") c.refreshGraceSec = toInteger("--refresh-grace", v, 0, 60);
  else if (name == "threads") c.threads = static_cast<int>(toInteger("--threads", v, 0, 256));
  else if (name == "trust-proxy") c.trustProxy = v == "1" || v == "true" || v == "yes";
  else if (name == "trusted-proxies") c.trustedProxies = parseRanges("--trusted-proxies", v);
  else if (name == "max-connections")
    c.maxConnections = static_cast<std::size_t>(toInteger("--max-connections", v, 0, 1000000));
  else if (name == "password-queue")
    c.passwordQueue = static_cast<std::size_t>(toInteger("--password-queue", v, 0, 100000));
  else if (name == "storage-threads") c.storageThreads = static_cast<int>(toInteger("--storage-threads", v, 0, 1024));
  else if (name == "storage-queue")
    c.storageQueue = static_cast<std::size_t>(toInteger("--storage-queue", v, 0, 1000000));
  else if (name == "call-sockets-per-user")
    c.callSocketsPerUser = static_cast<std::size_t>(toInteger("--call-sockets-per-user", v, 1, 100));
  else if (name == "fast-password-hashing") c.fastPasswordHashing = v == "1" || v == "true" || v == "yes";
  else if (name == "no-rate-limits") c.rateLimitsOff = v == "1" || v == "true" || v == "yes";
  else if (name == "translate-url") {
    translation::parseServiceUrl(v);  // refuses a malformed URL, or plain http off this machine, at start-up
    c.translateUrl = v;
  } else if (name == "translate-key") c.translateKey = v;
  else if (name == "debug-slow-query-ms")
    c.debugSlowQueryMs = static_cast<int>(toInteger("--debug-slow-query-ms", v, 0, 60000));
  else throw std::invalid_argument("unknown option --" + name + " (see zelvo-server --help)");
}

// Flag name -> environment variable.
const std::map<std::string, const char*>& environmentNames() {
  static const std::map<std::string, const char*> names = {
      {"listen", "ZELVO_LISTEN"},
      {"database", "ZELVO_DATABASE_URL"},
      {"data-dir", "ZELVO_DATA_DIR"},
      {"mail-outbox", "ZELVO_MAIL_OUTBOX"},
      {"release-dir", "ZELVO_RELEASE_DIR"},
      {"config", "ZELVO_CONFIG"},
      {"signing-secret", "ZELVO_SIGNING_SECRET"},
      {"tls-cert", "ZELVO_TLS_CERT"},
      {"tls-key", "ZELVO_TLS_KEY"},
      {"access-log", "ZELVO_ACCESS_LOG"},
      {"allowed-origins", "ZELVO_ALLOWED_ORIGINS"},
      {"public-web-origin", "ZELVO_PUBLIC_WEB_ORIGIN"},
      {"max-body-bytes", "ZELVO_MAX_BODY_BYTES"},
      {"access-token-ttl", "ZELVO_ACCESS_TOKEN_TTL"},
      {"refresh-token-ttl", "ZELVO_REFRESH_TOKEN_TTL"},
      {"refresh-grace", "ZELVO_REFRESH_GRACE"},
      {"threads", "ZELVO_THREADS"},
      {"trust-proxy", "ZELVO_TRUST_PROXY"},
      {"trusted-proxies", "ZELVO_TRUSTED_PROXIES"},
      {"max-connections", "ZELVO_MAX_CONNECTIONS"},
      {"password-queue", "ZELVO_PASSWORD_QUEUE"},
      {"storage-threads", "ZELVO_STORAGE_THREADS"},
      {"storage-queue", "ZELVO_STORAGE_QUEUE"},
      {"call-sockets-per-user", "ZELVO_CALL_SOCKETS_PER_USER"},
      {"fast-password-hashing", "ZELVO_FAST_PASSWORD_HASHING"},
      {"no-rate-limits", "ZELVO_NO_RATE_LIMITS"},
      {"translate-url", "ZELVO_TRANSLATE_URL"},
      {"translate-key", "ZELVO_TRANSLATE_KEY"},
      {"debug-slow-query-ms", "ZELVO_DEBUG_SLOW_QUERY_MS"},
  };
  return names;
}

const std::vector<std::string> kBooleanFlags{"trust-proxy", "fast-password-hashing", "no-rate-limits"};

}  // namespace

std::vector<http::AddressRange> defaultTrustedProxies() { return parseRanges("--trusted-proxies", "127.0.0.0/8,::1"); }

int networkThreadCount(const ServerConfig& config) {
  return config.threads > 0 ? config.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int storageThreadCount(const ServerConfig& config) {
  if (config.storageThreads > 0) return config.storageThreads;
  // Storage threads mostly wait (on the database, on a lock), so there are more of them than cores.
  return static_cast<int>(std::max(8u, 4 * std::max(1u, std::thread::hardware_concurrency())));
}

ServerConfig parseServerConfig(const std::vector<std::string>& args, std::vector<std::string>* rest) {
  ServerConfig c;
  for (const auto& [flag, var] : environmentNames()) {
    const std::string v = env(var);
    if (!v.empty()) apply(c, flag, v);
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      if (!rest) throw std::invalid_argument("unexpected argument \"" + a + "\"");
      rest->push_back(a);
      continue;
    }
    std::string name = a.substr(2), value;
    const auto eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    } else if (std::find(kBooleanFlags.begin(), kBooleanFlags.end(), name) != kBooleanFlags.end()) {
      value = "true";
    } else if (!environmentNames().count(name)) {
      // Unknown here: maybe a subcommand's own option; hand it over with its value.
      if (!rest) throw std::invalid_argument("unknown option --" + name + " (see zelvo-server --help)");
      rest->push_back(a);
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) rest->push_back(args[++i]);
      continue;
    } else {
      if (i + 1 >= args.size()) throw std::invalid_argument("--" + name + " needs a value");
      value = args[++i];
    }
    apply(c, name, value);
  }
  if (c.tlsCert.empty() != c.tlsKey.empty())
    throw std::invalid_argument("--tls-cert and --tls-key go together: give both or neither");
  // A route that ties up storage on purpose must never be reachable from outside this machine.
  if (c.debugSlowQueryMs > 0 && c.host != "127.0.0.1" && c.host != "::1" && c.host != "localhost")
    throw std::invalid_argument("--debug-slow-query-ms is for benchmarks on a loopback address only");
  return c;
}

void resolveDirectories(ServerConfig& c) {
  if (c.dataDir.empty()) {
    const std::string xdg = env("XDG_DATA_HOME");
    const std::string home = env("HOME");
    if (!xdg.empty()) c.dataDir = xdg + "/zelvo";
    else if (!home.empty()) c.dataDir = home + "/.local/share/zelvo";
    else c.dataDir = "zelvo-data";
  }
  fs::create_directories(c.dataDir);
  ::chmod(c.dataDir.c_str(), 0700);
  if (c.databaseUrl.empty()) c.databaseUrl = "sqlite:" + (fs::path(c.dataDir) / "zelvo.db").string();
  if (c.mailOutbox.empty()) c.mailOutbox = (fs::path(c.dataDir) / "outbox").string();
  if (c.releaseDir.empty()) c.releaseDir = (fs::path(c.dataDir) / "releases").string();
  if (c.contentFile.empty()) c.contentFile = (fs::path(c.dataDir) / "config.json").string();
  fs::create_directories(c.mailOutbox);
}

std::string loadOrCreateSigningSecret(const ServerConfig& c) {
  if (!c.signingSecret.empty()) {
    if (c.signingSecret.size() < 32)
      throw std::invalid_argument("the signing secret must be at least 32 characters long");
    return c.signingSecret;
  }
  const auto path = fs::path(c.dataDir) / "signing.key";
  {
    std::ifstream in(path);
    std::string secret;
    if (in && std::getline(in, secret) && secret.size() >= 32) return secret;
  }
  const std::string secret = crypto::randomHex(32);
  // O_EXCL: when two instances start on one data directory, only one writes; the other reads it back.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) {
    std::ifstream in(path);
    std::string existing;
    if (in && std::getline(in, existing) && existing.size() >= 32) return existing;
    throw std::runtime_error("cannot create " + path.string());
  }
  const std::string line = secret + "\n";
  const bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write " + path.string());
  return secret;
}

std::string usageText() {
  return R"(usage: zelvo-server [OPTIONS]             run the backend
       zelvo-server create-account OPTIONS    create an account (--email, --password, --role, ...)
       zelvo-server verify OPTIONS            mark a company or agency verified (--email [--reject])
       zelvo-server impersonate OPTIONS       print a read-only token for an account (--email)
       zelvo-server outbox [OPTIONS]          list the mails in the outbox
       zelvo-server publish-release OPTIONS   publish a signed desktop release (--package, --signature,
                                              --target, --arch, --base-url, ...)

options (environment variable in brackets):
  --listen HOST:PORT        address to listen on, port 0 picks a free one (ZELVO_LISTEN) [127.0.0.1:8787]
  --database URL            sqlite:PATH or postgresql://... (ZELVO_DATABASE_URL) [sqlite:DATA_DIR/zelvo.db]
  --data-dir DIR            data directory (ZELVO_DATA_DIR) [$XDG_DATA_HOME/zelvo or ~/.local/share/zelvo]
  --mail-outbox DIR         where mails are written, one file each (ZELVO_MAIL_OUTBOX) [DATA_DIR/outbox]
  --release-dir DIR         update manifests for the desktop update feed (ZELVO_RELEASE_DIR) [DATA_DIR/releases]
  --config FILE             feature flags, announcement, app configuration (ZELVO_CONFIG) [DATA_DIR/config.json]
  --allowed-origins LIST    comma-separated app origins for CORS (ZELVO_ALLOWED_ORIGINS)
  --public-web-origin URL   the application's public web origin, target of shared listing pages
                            (ZELVO_PUBLIC_WEB_ORIGIN) [https://zelvo.jp]
  --signing-secret TEXT     access-token signing secret, >= 32 chars (ZELVO_SIGNING_SECRET) [DATA_DIR/signing.key]
  --tls-cert FILE --tls-key FILE   serve https with this certificate chain and key (ZELVO_TLS_CERT, ZELVO_TLS_KEY)
  --access-log PATH|-|off   access log destination (ZELVO_ACCESS_LOG) [- = standard error]
  --max-body-bytes N        largest request body accepted (ZELVO_MAX_BODY_BYTES) [4194304]
  --access-token-ttl SEC    access token lifetime (ZELVO_ACCESS_TOKEN_TTL) [1800]
  --refresh-token-ttl SEC   refresh token lifetime (ZELVO_REFRESH_TOKEN_TTL) [5184000]
  --refresh-grace SEC       grace for the previous refresh token after a rotation (ZELVO_REFRESH_GRACE) [5]
  --threads N               worker threads, 0 = one per core (ZELVO_THREADS) [0]
  --trust-proxy             take client addresses from X-Forwarded-For (ZELVO_TRUST_PROXY)
  --trusted-proxies LIST    addresses/CIDR ranges of those proxies (ZELVO_TRUSTED_PROXIES) [127.0.0.0/8,::1]
  --max-connections N       open connections at most; more wait to be accepted, 0 = from the open-file
                            limit (ZELVO_MAX_CONNECTIONS) [0]
  --password-queue N        sign-ins waiting for a hashing worker before 503 (ZELVO_PASSWORD_QUEUE) [64]
  --storage-threads N       threads for requests that use the database, 0 = four per core, at least 8
                            (ZELVO_STORAGE_THREADS) [0]
  --storage-queue N         such requests waiting for a thread before 503 (ZELVO_STORAGE_QUEUE) [2048]
  --call-sockets-per-user N call sockets per account; a newer one closes the oldest (ZELVO_CALL_SOCKETS_PER_USER) [5]
  --translate-url URL       outside listing translation service, LibreTranslate form; https, or http to loopback (ZELVO_TRANSLATE_URL) [none: rules only]
  --translate-key KEY       that service's key (ZELVO_TRANSLATE_KEY)
)";
}

}  // namespace zelvo::server
