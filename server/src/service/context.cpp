#include "service/context.hpp"

#include "util/crypto.hpp"

namespace zelvo::server {

std::unique_ptr<Context> buildContext(ServerConfig config) {
  crypto::initialise();
  resolveDirectories(config);
  auto ctx = std::make_unique<Context>();
  // A connection for every thread that may hold one at once: storage threads, network threads (sockets
  // that touch storage), and the background jobs.
  ctx->db = store::openDatabase(config.databaseUrl, storageThreadCount(config) + networkThreadCount(config) + 1);
  store::migrate(*ctx->db);
  ctx->signer = std::make_unique<JwtSigner>(loadOrCreateSigningSecret(config));
  ctx->mail = std::make_unique<mail::OutboxSender>(config.mailOutbox, "Zelvo <no-reply@zelvo.local>");
  ctx->content = std::make_unique<RemoteContent>(config.contentFile);
  ctx->content->ensureFile();
  ctx->config = std::move(config);
  return ctx;
}

}  // namespace zelvo::server
