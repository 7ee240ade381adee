// zelvo-server: the Zelvo backend. Without arguments it serves on 127.0.0.1:8787 with an embedded
// database in the per-user data directory; subcommands help an operator (see --help).
#include <iostream>
#include <thread>

#include "accounts/deletion.hpp"
#include "service/application.hpp"
#include "http/http_server.hpp"
#include "ops/operator_commands.hpp"

using namespace zelvo::server;

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    std::cout << usageText();
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::cout << "zelvo-server " << ZELVO_SERVER_VERSION << "\n";
    return 0;
  }
  if (!args.empty() && ops::isCommand(args[0]))
    return ops::runCommand(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
  try {
    auto ctx = buildContext(parseServerConfig(args));
    Application app(*ctx);
    http::HttpServer server(app, ctx->config, networkThreadCount(ctx->config));
    server.listen();
    server.every(std::chrono::hours(1), [&] {
      accounts::eraseDueAccounts(*ctx);
      accounts::pruneExpiredRecords(*ctx);
    });
    // Sessions also end where this server cannot see it happen (another instance, an operator command,
    // an account erased above): call sockets are checked against storage every few seconds.
    server.every(std::chrono::seconds(2), [&] { app.checkCallSockets(); });
    std::cerr << "data directory " << ctx->config.dataDir << ", database " << ctx->db->engine() << "\n";
    std::cout << "listening on " << server.url() << std::endl;
    server.run();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "zelvo-server: " << e.what() << "\n";
    return 1;
  }
}
