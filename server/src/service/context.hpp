#pragma once
// The long-lived services every handler reaches: configuration, storage, token signing, mail, limits,
// remote content. Built once at start-up and shared by all worker threads (each member is thread-safe).
#include <memory>

#include "config/server_config.hpp"
#include "content/remote_content.hpp"
#include "mail/outbox.hpp"
#include "store/database.hpp"
#include "util/jwt.hpp"
#include "util/rate_limiter.hpp"

namespace zelvo::server {

struct Context {
  ServerConfig config;
  std::unique_ptr<store::Database> db;
  std::unique_ptr<JwtSigner> signer;
  std::unique_ptr<mail::MailSender> mail;
  std::unique_ptr<RemoteContent> content;
  RateLimiter limiter;
};

// Opens storage (applying migrations), loads or creates the signing secret, prepares the outbox and the
// content file. Throws with an operator-readable message on failure.
std::unique_ptr<Context> buildContext(ServerConfig config);

}  // namespace zelvo::server
