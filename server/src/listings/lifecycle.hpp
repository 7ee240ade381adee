#pragma once
// Where a listing stands between publication and deletion, as only the server decides it: active,
// pending review, rejected or hidden by moderation, trashed by its author, expired after its lifetime.
// A body never sets these; the routes and the operator's moderation command do.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::server::listings {

// A listing stays up this long after publication or its last renewal.
inline constexpr std::int64_t kListingLifetimeMs = 30LL * 24 * 60 * 60 * 1000;

// The payload without the fields of the lifecycle (status, moderation, resubmission, expiry, trash and
// withdrawal marks): what a client sends there is ignored.
nlohmann::json withoutLifecycleFields(nlohmann::json payload);

// What the author may ask for in a body: pausing or hiding the listing (and making it active again), and
// an end date earlier than the lifetime allows. Read before the lifecycle fields are dropped.
struct AuthorRequest {
  std::string status;                  // "active", "paused", "hidden" or ""
  std::optional<std::int64_t> endsAt;  // ms, only when before the lifetime's end
};
AuthorRequest authorRequest(const nlohmann::json& payload, std::int64_t nowMs);

// A new listing: active (or paused/hidden as asked), expiring one lifetime from now or earlier as asked.
void startLifecycle(nlohmann::json& record, const AuthorRequest& asked, std::int64_t nowMs);

// A saved edit keeps the stored state, with the author's pause or hide; a listing moderation stopped
// (rejected, pending, or hidden by an operator) goes back to review instead ("pending", resubmit,
// previousStatus, moderation {hidden, status "pending"}), whatever the body asks.
void carryLifecycle(nlohmann::json& record, const nlohmann::json& previous, const AuthorRequest& asked,
                    std::int64_t nowMs);

// Trash and restore by the author; the state before the trash comes back on restore.
void moveToTrash(nlohmann::json& record, std::int64_t nowMs);
void restoreFromTrash(nlohmann::json& record, std::int64_t nowMs);

// Another lifetime from now; an expired listing is active again.
void renew(nlohmann::json& record, std::int64_t nowMs);

// The operator's decision: "approve" makes the listing active and visible, "reject" hides it with a reason.
bool moderate(nlohmann::json& record, std::string_view decision, const std::string& reason, std::int64_t nowMs);

// Only the author sees it: withdrawn, paused, trashed, rejected, hidden, pending review, or expired.
bool hiddenFromPublic(const nlohmann::json& record, std::int64_t nowMs);

// expiresAt in ms, 0 when the listing has none.
std::int64_t expiresAtMs(const nlohmann::json& record);

}  // namespace zelvo::server::listings
