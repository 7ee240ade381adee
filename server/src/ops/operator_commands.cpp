#include "ops/operator_commands.hpp"

#include <iostream>
#include <map>

#include "accounts/auth.hpp"
#include "accounts/registration_rules.hpp"
#include "listings/lifecycle.hpp"
#include "listings/listing_store.hpp"
#include "service/context.hpp"
#include "util/clock.hpp"
#include "util/crypto.hpp"
#include "updates/release_publish.hpp"

namespace zelvo::server::ops {
namespace {

// --name value pairs after the shared server flags were taken out.
std::map<std::string, std::string> options(const std::vector<std::string>& words) {
  std::map<std::string, std::string> out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].rfind("--", 0) != 0) throw std::invalid_argument("unexpected argument \"" + words[i] + "\"");
    std::string name = words[i].substr(2);
    const auto eq = name.find('=');
    if (eq != std::string::npos) {
      out[name.substr(0, eq)] = name.substr(eq + 1);
    } else if (i + 1 < words.size() && words[i + 1].rfind("--", 0) != 0) {
      out[name] = words[++i];
    } else {
      out[name] = "true";
    }
  }
  return out;
}

std::string required(std::map<std::string, std::string>& o, const std::string& name) {
  auto it = o.find(name);
  if (it == o.end() || it->second.empty()) throw std::invalid_argument("--" + name + " is required");
  return it->second;
}

accounts::User requireUser(Context& ctx, const std::string& email) {
  std::optional<accounts::User> u;
  ctx.db->run([&](store::Connection& c) { u = accounts::findUserByEmail(c, zelvo::accounts::canonicalEmail(email)); },
              false);
  if (!u) throw std::invalid_argument("no account uses " + email);
  return *u;
}

int createAccount(Context& ctx, std::map<std::string, std::string> o) {
  accounts::User u;
  u.email = zelvo::accounts::canonicalEmail(required(o, "email"));
  if (!zelvo::accounts::isPlausibleEmail(u.email)) throw std::invalid_argument("--email is not a valid address");
  std::string password = o.count("password") ? o["password"] : "";
  if (password.empty() && std::getenv("ZELVO_ACCOUNT_PASSWORD")) password = std::getenv("ZELVO_ACCOUNT_PASSWORD");
  if (!zelvo::accounts::isAcceptablePasswordLength(password))
    throw std::invalid_argument("a password of 8-128 characters is required (--password or ZELVO_ACCOUNT_PASSWORD)");
  u.role = o.count("role") ? o["role"] : "driver";
  if (u.role == "school") u.role = "company", u.companyType = "driving_school";
  if (u.role != "driver" && u.role != "company" && u.role != "agency")
    throw std::invalid_argument("--role must be driver, company or agency");
  if (u.role == "company") {
    if (o.count("company-type")) u.companyType = o["company-type"];
    if (u.companyType.empty()) u.companyType = "logistics";
    if (u.companyType != "logistics" && u.companyType != "driving_school" && u.companyType != "auto_service")
      throw std::invalid_argument("--company-type must be logistics, driving_school or auto_service");
  }
  u.fullName = o.count("name") ? o["name"] : u.email.substr(0, u.email.find('@'));
  if (u.role != "driver") u.companyName = u.fullName;
  if (u.role == "agency")
    u.agencyProfile = {{"agencyName", u.fullName}, {"verifiedByAdmin", false}, {"verificationStatus", "pending"}};
  u.id = "usr_" + crypto::randomHex(12);
  u.createdAt = nowMs();
  u.consents = {{"terms", true}, {"privacy", true}, {"version", "operator"}};
  u.passwordHash = crypto::hashPassword(
      password, ctx.config.fastPasswordHashing ? crypto::PasswordCost::Minimal : crypto::PasswordCost::Interactive);
  try {
    ctx.db->run([&](store::Connection& c) { accounts::insertUser(c, u); }, false);
  } catch (const store::UniqueViolation&) {
    throw std::invalid_argument("an account with " + u.email + " already exists");
  }
  std::cout << "created " << u.role << (u.companyType.empty() ? "" : "/" + u.companyType) << " account " << u.email
            << " (" << u.id << ")\n";
  return 0;
}

int verify(Context& ctx, std::map<std::string, std::string> o) {
  auto u = requireUser(ctx, required(o, "email"));
  const bool reject = o.count("reject") > 0;
  const auto now = nowMs();
  if (o.count("license")) {
    if (!u.license.is_object()) throw std::invalid_argument(u.email + " has not submitted a licence");
    u.license["status"] = reject ? "rejected" : "verified";
    if (o.count("note")) u.license["note"] = o["note"];
    ctx.db->transaction([&](store::Connection& c) {
      accounts::writeUserColumns(c, u, accounts::UserColumns::License);
      accounts::setLicensePhoto(c, u.id, std::nullopt);  // reviewed: the photo goes
    });
    std::cout << "licence of " << u.email << " " << (reject ? "rejected" : "verified") << "\n";
    return 0;
  }
  if (u.role == "driver") throw std::invalid_argument(u.email + " is a driver account; use --license for licences");
  // On the row as it is now, so a profile save running at the same moment neither loses its changes
  // nor puts back the status this decision replaces.
  accounts::modifyUser(*ctx.db, u.id, [&](accounts::User& fresh) -> unsigned {
    fresh.verificationStatus = reject ? "rejected" : "verified";
    fresh.verificationDecidedAt = now;
    fresh.profileData["isContractVerified"] = !reject;
    if (!reject) fresh.profileData["verifiedAt"] = isoTime(now);
    if (fresh.role == "agency") {
      if (!fresh.agencyProfile.is_object()) fresh.agencyProfile = nlohmann::json::object();
      fresh.agencyProfile["verifiedByAdmin"] = !reject;
      fresh.agencyProfile["verificationStatus"] = reject ? "rejected" : "verified";
    }
    return accounts::UserColumns::Profile | accounts::UserColumns::Verification;
  });
  accounts::audit(ctx, "operator", u.id, reject ? "verification-rejected" : "verification-granted", "");
  std::cout << u.email << " " << (reject ? "rejected" : "verified") << "\n";
  return 0;
}

int impersonate(Context& ctx, std::map<std::string, std::string> o) {
  auto u = requireUser(ctx, required(o, "email"));
  const std::int64_t minutes = o.count("minutes") ? std::stoll(o["minutes"]) : 15;
  if (minutes < 1 || minutes > 120) throw std::invalid_argument("--minutes must be between 1 and 120");
  accounts::audit(ctx, "operator", u.id, "impersonation-token", std::to_string(minutes) + " min");
  std::cout << accounts::issueImpersonationToken(ctx, u, minutes * 60) << "\n";
  return 0;
}

int outbox(Context& ctx, std::map<std::string, std::string>) {
  const auto entries = mail::listOutbox(ctx.config.mailOutbox);
  std::cout << entries.size() << " message(s) in " << ctx.config.mailOutbox << "\n";
  for (const auto& e : entries) std::cout << e.file << "  " << e.date << "  " << e.to << "  " << e.subject << "\n";
  return 0;
}

// moderate approve|reject <listing id> [reason…]: a job or school listing is made visible again, or
// hidden with the reason its author reads beside it.
int moderate(Context& ctx, const std::vector<std::string>& words) {
  if (words.size() < 2 || (words[0] != "approve" && words[0] != "reject"))
    throw std::invalid_argument("usage: moderate approve|reject <listing id> [reason]");
  std::string reason;
  for (std::size_t i = 2; i < words.size(); ++i) reason += (i > 2 ? " " : "") + words[i];
  const auto now = nowMs();
  std::optional<std::string> found;
  ctx.db->transaction([&](store::Connection& c) {
    for (auto kind : {listings::Kind::Job, listings::Kind::School}) {
      auto listing = listings::findListing(c, kind, words[1]);
      if (!listing) continue;
      listings::moderate(listing->record, words[0], reason, now);
      listing->record["updatedAt"] = isoTime(now);
      listing->updatedAt = std::max(now, listing->updatedAt + 1);
      listings::updateListing(c, kind, *listing);
      found = std::string(listings::kindName(kind));
      return;
    }
  });
  if (!found) throw std::invalid_argument("no listing has the id " + words[1]);
  accounts::audit(ctx, "operator", "", "listing-" + words[0], words[1]);
  std::cout << *found << " " << words[1] << " " << (words[0] == "approve" ? "approved" : "rejected") << "\n";
  return 0;
}

}  // namespace

bool isCommand(const std::string& word) {
  return word == "create-account" || word == "verify" || word == "impersonate" || word == "outbox" ||
         word == "publish-release" || word == "moderate";
}

int runCommand(const std::string& command, const std::vector<std::string>& args) {
  try {
    std::vector<std::string> rest;
    auto config = parseServerConfig(args, &rest);
    if (command == "moderate") {
      auto ctx = buildContext(std::move(config));
      return moderate(*ctx, rest);
    }
    auto o = options(rest);
    auto ctx = buildContext(std::move(config));
    if (command == "create-account") return createAccount(*ctx, o);
    if (command == "verify") return verify(*ctx, o);
    if (command == "impersonate") return impersonate(*ctx, o);
    if (command == "outbox") return outbox(*ctx, o);
    if (command == "publish-release") return updates::runPublishRelease(ctx->config.releaseDir, o);
    std::cerr << "unknown command " << command << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "zelvo-server " << command << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace zelvo::server::ops
