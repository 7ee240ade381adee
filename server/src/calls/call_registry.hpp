#pragma once
// The call sockets open on this server, by account and session. A socket must not outlive the session
// that opened it: closeEndedSessions checks every open socket's session against storage and closes those
// whose session ended (sign-out, revocation, password reset, erased or blocked account) with 4401, the
// code that tells the app its token is no longer good. It runs right after a request that may have ended
// a session here, and every few seconds for sessions ended elsewhere (another instance, an operator).
// Each account keeps at most `perUser` sockets: a new one closes the oldest with 4409, so a device that
// reconnects after a dropped network never finds itself locked out by its own half-dead socket.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "http/websocket.hpp"

namespace zelvo::server {
struct Context;
}

namespace zelvo::server::calls {

inline constexpr std::uint16_t kCloseSessionEnded = 4401;
inline constexpr std::uint16_t kCloseReplaced = 4409;

class CallRegistry {
 public:
  explicit CallRegistry(std::size_t perUser) : perUser_(perUser) {}

  // Registers an open socket; the account's oldest sockets beyond the cap are asked to close.
  std::uint64_t add(const std::string& userId, const std::string& sessionId, http::WsChannel& channel);
  // Called by the socket's own coroutine when it ends (before the channel goes away).
  void remove(std::uint64_t id);

  std::size_t size() const;
  // Closes (4401) every socket whose session is no longer valid. Storage errors leave sockets open.
  void closeEndedSessions(Context& ctx);
  // Closes (4401) the sockets of the given sessions; for callers that already know.
  void closeSessions(const std::vector<std::string>& sessionIds);

 private:
  struct Entry {
    std::string userId, sessionId;
    http::WsChannel* channel;
  };
  std::size_t perUser_;
  mutable std::mutex mutex_;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, Entry> sockets_;  // ids grow, so per account the lowest is the oldest
};

// Whether a successful request of this kind can end a session (so open sockets are checked at once).
bool mayEndSessions(std::string_view method, std::string_view path);

}  // namespace zelvo::server::calls
