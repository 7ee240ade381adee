#pragma once
#include "service/context.hpp"

namespace zelvo::server::accounts {

// Erases the accounts whose 30-day deletion grace has passed (their sessions go with them). Returns the
// number erased. Run at start-up and hourly.
int eraseDueAccounts(Context& ctx);

// Forgets one-time codes, used verification tokens and rotated refresh tokens nobody can use any more.
void pruneExpiredRecords(Context& ctx);

}  // namespace zelvo::server::accounts
