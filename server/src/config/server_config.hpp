#pragma once
// Everything the server can be told, from flags first and the environment second, with defaults that
// give a new user a working local backend without any set-up.
#include <cstdint>
#include <string>
#include <vector>

#include "http/address_range.hpp"

namespace zelvo::server {

// Loopback: a proxy on the same machine (the usual nginx in front).
std::vector<http::AddressRange> defaultTrustedProxies();

struct ServerConfig {
  std::string host = "127.0.0.1";
  std::uint16_t port = 8787;
  std::string databaseUrl;    // default sqlite:<dataDir>/zelvo.db
  std::string dataDir;        // default $XDG_DATA_HOME/zelvo or ~/.local/share/zelvo
  std::string mailOutbox;     // default <dataDir>/outbox
  std::string releaseDir;     // default <dataDir>/releases
  std::string contentFile;    // default <dataDir>/config.json
  std::string signingSecret;  // default: read or created in <dataDir>/signing.key
  std::string tlsCert, tlsKey;
  std::string accessLog = "-";  // "-" standard error, "off", or a file path
  std::vector<std::string> allowedOrigins{"zelvo-app://localhost", "http://zelvo.localhost", "http://localhost:5173"};
  // The public web origin of the application: shared listing pages send visitors to its links.
  std::string publicWebOrigin = "https://zelvo.jp";
  std::size_t maxBodyBytes = 4 * 1024 * 1024;
  std::int64_t accessTokenTtlSec = 30 * 60;
  std::int64_t refreshTokenTtlSec = 60LL * 24 * 3600;
  std::int64_t refreshGraceSec = 5;
  int threads = 0;          // 0: one per core
  bool trustProxy = false;  // take the client address from X-Forwarded-For (behind a load balancer)
  // The proxies whose X-Forwarded-For hops are believed; the client is the right-most hop not among them.
  std::vector<http::AddressRange> trustedProxies = defaultTrustedProxies();
  std::size_t maxConnections = 0;      // beyond it new connections wait in the backlog; 0: from the file limit
  std::size_t passwordQueue = 64;      // password checks waiting for a hashing worker; more get 503
  int storageThreads = 0;              // threads running storage work, 0: four per core (at least 8)
  std::size_t storageQueue = 2048;     // storage requests waiting for such a thread; more get 503
  std::size_t callSocketsPerUser = 5;  // a newer call socket closes the account's oldest beyond this
  bool fastPasswordHashing = false;    // lowest argon2id cost, for tests and benchmarks only
  bool rateLimitsOff = false;          // per-address request limits off, for load tests only
  std::string translateUrl;            // an outside translation service for listings (empty: the engine's rules only)
  std::string translateKey;            // its key; sent to that service only, never to clients or into logs
  // Benchmarks only, and only on a loopback address: GET /api/debug/slow-query holds a storage
  // connection this long, to measure how far one slow query holds up unrelated requests. 0: no route.
  int debugSlowQueryMs = 0;
};

// Parses flags (argv after any subcommand) over the environment. Throws std::invalid_argument with a
// message meant for the operator on unknown flags or bad values. Unconsumed positional words are
// returned in `rest`.
ServerConfig parseServerConfig(const std::vector<std::string>& args, std::vector<std::string>* rest = nullptr);

// The network threads and the storage threads the configuration asks for (0 resolved from the cores).
int networkThreadCount(const ServerConfig& config);
int storageThreadCount(const ServerConfig& config);

// Fills the defaults that depend on the data directory and creates the directories.
void resolveDirectories(ServerConfig& config);

// The signing secret: the configured one, else the contents of <dataDir>/signing.key, else a new
// 32-byte CSPRNG value written there with mode 0600.
std::string loadOrCreateSigningSecret(const ServerConfig& config);

std::string usageText();

}  // namespace zelvo::server
