/*
 * Tracks open call sockets in one map under a mutex and closes them when an account has too many
 * or their session has ended. add enforces the per-account cap. closeEndedSessions collects
 * session ids under the lock, checks them against storage without holding it, then passes the
 * ended ones to closeSessions, which takes the lock again.
 */
#include "calls/call_registry.hpp"

#include <iostream>
#include <set>

#include "accounts/auth.hpp"
#include "accounts/session_store.hpp"
#include "service/context.hpp"
#include "util/clock.hpp"

namespace zelvo::server::calls {

std::uint64_t CallRegistry::add(const std::string& userId, const std::string& sessionId, http::WsChannel& channel) {
  std::lock_guard lock(mutex_);
  const std::uint64_t id = nextId_++;
  sockets_[id] = Entry{userId, sessionId, &channel};
  std::vector<std::uint64_t> mine;
  for (const auto& [sid, e] : sockets_)
    if (e.userId == userId) mine.push_back(sid);
  // mine is in ascending id order, oldest first; with perUser 2 and three sockets, only mine[0] is
  // closed.
  for (std::size_t i = 0; i + perUser_ < mine.size(); ++i) {
    auto it = sockets_.find(mine[i]);
    // Only a close is requested; when the socket later calls remove, its id is already gone and
    // the erase does nothing.
    it->second.channel->requestClose(kCloseReplaced, "a newer connection of this account replaced this one");
    sockets_.erase(it);
  }
  return id;
}

void CallRegistry::remove(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  sockets_.erase(id);
}

std::size_t CallRegistry::size() const {
  std::lock_guard lock(mutex_);
  return sockets_.size();
}

void CallRegistry::closeSessions(const std::vector<std::string>& sessionIds) {
  const std::set<std::string> ended(sessionIds.begin(), sessionIds.end());
  std::lock_guard lock(mutex_);
  for (auto it = sockets_.begin(); it != sockets_.end();) {
    if (ended.count(it->second.sessionId)) {
      it->second.channel->requestClose(kCloseSessionEnded, "session ended");
      it = sockets_.erase(it);
    } else {
      ++it;
    }
  }
}

void CallRegistry::closeEndedSessions(Context& ctx) {
  std::set<std::string> open;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, e] : sockets_) open.insert(e.sessionId);
  }
  if (open.empty()) return;
  std::set<std::string> valid;
  const auto now = nowMs();
  try {
    ctx.db->run(
        [&](store::Connection& c) {
          for (const auto& [sessionId, user] :
               accounts::liveSessionsWithUsers(c, std::vector<std::string>(open.begin(), open.end())))
            if (!accounts::accountBlocked(user, now)) valid.insert(sessionId);
        },
        false);
  } catch (const std::exception& e) {
    std::cerr << "call sockets: cannot check sessions: " << e.what() << "\n";
    // On a storage error nothing is closed.
    return;
  }
  std::vector<std::string> ended;
  for (const auto& s : open)
    if (!valid.count(s)) ended.push_back(s);
  // closeSessions matches by session id, so a socket added after the first lock section is closed
  // too if its session is in ended.
  if (!ended.empty()) closeSessions(ended);
}

bool mayEndSessions(std::string_view method, std::string_view path) {
  // Exact paths only, except that any DELETE under /api/auth/sessions/ counts.
  if (method == "POST") return path == "/api/auth/logout" || path == "/api/auth/reset-password";
  if (method == "DELETE") return path.rfind("/api/auth/sessions/", 0) == 0;
  return false;
}

}  // namespace zelvo::server::calls
