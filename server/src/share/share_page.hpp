#pragma once
// The small HTML page a shared listing link opens: what the listing is (for people and for link
// previews), and a button into the application at the same listing. Every value from a listing or a
// link is escaped; nothing private (phones, e-mail) is ever on it.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

#include "listings/kind.hpp"
#include "share/share_texts.hpp"

namespace zelvo::server::share {

// Text for an HTML text node or a double- or single-quoted attribute.
std::string escapeHtml(std::string_view text);

// The application's own link to the listing on the public web origin ("/s/job/<id>"), carrying the
// referral parameters of the shared link (ref, adType, adId, companyId) and nothing else.
std::string appLink(std::string_view webOrigin, listings::Kind kind, std::string_view id,
                    const std::map<std::string, std::string>& query);

struct ShareView {
  listings::Kind kind = listings::Kind::Job;
  Lang lang = Lang::ja;
  std::string appLink;
  bool ended = false;
};

// `listing` as a reader without any rights sees it.
std::string renderListingPage(const nlohmann::json& listing, const ShareView& view);
// For a listing that does not exist or was withdrawn; `homeLink` opens the application.
std::string renderMissingPage(listings::Kind kind, Lang lang, std::string_view homeLink);

}  // namespace zelvo::server::share
