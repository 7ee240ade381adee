#include "service/context.hpp"

#include <thread>

#include "util/crypto.hpp"

namespace zelvo::server {

std::unique_ptr<Context> buildContext(ServerConfig config) {
  crypto::initialise();
  resolveDirectories(config);
  auto ctx = std::make_unique<Context>();
  const int threads =
      config.threads > 0 ? config.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  ctx->db = store::openDatabase(config.databaseUrl, threads + 1);
  store::migrate(*ctx->db);
  ctx->signer = std::make_unique<JwtSigner>(loadOrCreateSigningSecret(config));
  ctx->mail = std::make_unique<mail::OutboxSender>(config.mailOutbox, "Zelvo <no-reply@zelvo.local>");
  ctx->content = std::make_unique<RemoteContent>(config.contentFile);
  ctx->content->ensureFile();
  ctx->config = std::move(config);
  return ctx;
}

}  // namespace zelvo::server
