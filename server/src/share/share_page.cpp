#include "share/share_page.hpp"

#include <cctype>
#include <cmath>
#include <vector>

#include "places/localize.hpp"
#include "places/strings.hpp"
#include "text/utf8.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::share {
namespace {

using nlohmann::json;

constexpr std::string_view kProduct = "Zelvo";
// Link previews show about this much; a longer text is cut at a character, never inside one.
constexpr std::size_t kMaxTitleChars = 120;
constexpr std::size_t kMaxDescriptionChars = 200;

std::string cutChars(std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars++ == maxChars) return std::string(text.substr(0, i)) + "…";
  }
  return std::string(text);
}

// Characters allowed unescaped in a path segment or query value.
bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string groupedYen(double amount) {
  std::string digits = std::to_string(static_cast<long long>(std::llround(amount)));
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return "¥" + out;
}

// The first non-empty text among the record's field and its `location` object's.
std::string placeField(const json& listing, std::string_view key) {
  std::string value = places::trim(textField(listing, key));
  if (value.empty())
    if (const json* location = memberOf(listing, "location")) value = places::trim(textField(*location, key));
  return value;
}

std::string locationText(const json& listing, Lang lang) {
  std::string prefecture = placeField(listing, "prefecture");
  std::string city = placeField(listing, "city");
  // A job hiring at its branches only is found where the first branch is.
  const json* branches = memberOf(listing, "branches");
  if (prefecture.empty() && city.empty() && branches && branches->is_array() && !branches->empty()) {
    const json& first = branches->front();
    prefecture = places::trim(textField(first, "prefecture"));
    city = places::trim(textField(first, "city"));
  }
  if (lang == Lang::ja) return prefecture + city;
  std::string out = prefecture.empty() ? "" : places::localizePrefecture(prefecture, lang);
  if (!city.empty()) out = places::localizeCity(city, lang) + (out.empty() ? "" : ", " + out);
  return out;
}

std::string salaryText(const json& listing) {
  const json* salary = memberOf(listing, "salary");
  if (salary && salary->is_string()) {
    std::string text = places::trim(salary->get_ref<const std::string&>());
    // "¥250,000 / oyiga": the month word of older Uzbek listings is not shown to other readers.
    if (const auto slash = text.rfind('/'); slash != std::string::npos) {
      std::string tail = places::trim(std::string_view(text).substr(slash + 1));
      for (auto& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (tail == "oyiga") text = places::trim(std::string_view(text).substr(0, slash));
    }
    return text;
  }
  if (salary && salary->is_number() && salary->get<double>() > 0) return groupedYen(salary->get<double>());
  if (salary && salary->is_object()) {
    const json* min = memberOf(*salary, "min");
    const json* max = memberOf(*salary, "max");
    if (min && min->is_number() && min->get<double>() > 0) {
      std::string out = groupedYen(min->get<double>());
      if (max && max->is_number() && max->get<double>() > min->get<double>())
        out += "〜" + groupedYen(max->get<double>());
      return out;
    }
  }
  return {};
}

std::string priceText(const json& school) {
  const json* price = memberOf(school, "price");
  if (price && price->is_number() && price->get<double>() > 0) return groupedYen(price->get<double>());
  if (price && price->is_string()) return places::trim(price->get_ref<const std::string&>());
  return {};
}

// Only pictures on the open web: inline images and plain http are left to the application.
std::string previewImage(const json& listing) {
  const std::string image = places::trim(textField(listing, "image"));
  return image.rfind("https://", 0) == 0 ? image : std::string();
}

constexpr std::string_view kStyle =
    "body{margin:0;font-family:system-ui,-apple-system,'Segoe UI','Hiragino Sans','Noto Sans JP',sans-serif;"
    "background:#f1f5f9;color:#0f172a}main{max-width:560px;margin:0 auto;padding:32px 20px}"
    ".brand{font-weight:700;color:#1d4ed8;margin:0 0 16px}h1{font-size:1.4rem;line-height:1.4;margin:0 0 6px}"
    ".company{color:#475569;margin:0 0 16px}dl{display:grid;grid-template-columns:auto 1fr;gap:6px 14px;margin:0 0 20px}"
    "dt{color:#64748b}dd{margin:0}.ended{background:#fef3c7;color:#92400e;padding:10px 12px;border-radius:8px}"
    ".open{display:block;text-align:center;background:#1d4ed8;color:#fff;text-decoration:none;font-weight:700;"
    "padding:14px;border-radius:10px;margin:20px 0 12px}.fallback{color:#64748b;font-size:.9rem}"
    ".fallback span{word-break:break-all;color:#0f172a}";

void meta(std::string& out, std::string_view attr, std::string_view name, std::string_view content) {
  out += "<meta ";
  out += attr;
  out += "=\"";
  out += name;
  out += "\" content=\"";
  out += escapeHtml(content);
  out += "\">\n";
}

std::string head(Lang lang, std::string_view title, std::string_view description, std::string_view url,
                 std::string_view image) {
  const auto& t = shareTexts(lang);
  std::string out = "<!doctype html>\n<html lang=\"";
  out += places::langCode(lang);
  out +=
      "\">\n<head>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += "<title>" + escapeHtml(title) + " | " + std::string(kProduct) + "</title>\n";
  meta(out, "name", "description", description);
  meta(out, "name", "robots", "noindex");
  meta(out, "property", "og:type", "website");
  meta(out, "property", "og:site_name", kProduct);
  meta(out, "property", "og:title", title);
  meta(out, "property", "og:description", description);
  meta(out, "property", "og:locale", t.ogLocale);
  if (!url.empty()) meta(out, "property", "og:url", url);
  if (!image.empty()) meta(out, "property", "og:image", image);
  meta(out, "name", "twitter:card", image.empty() ? "summary" : "summary_large_image");
  meta(out, "name", "twitter:title", title);
  meta(out, "name", "twitter:description", description);
  if (!image.empty()) meta(out, "name", "twitter:image", image);
  out += "<style>";
  out += kStyle;
  out += "</style>\n</head>\n";
  return out;
}

void openButton(std::string& out, const ShareTexts& t, std::string_view link, std::string_view label) {
  out += "<a class=\"open\" href=\"" + escapeHtml(link) + "\">" + escapeHtml(label) + "</a>\n";
  out += "<p class=\"fallback\">" + escapeHtml(t.fallback) + "<br><span>" + escapeHtml(link) + "</span></p>\n";
}

}  // namespace

std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string appLink(std::string_view webOrigin, listings::Kind kind, std::string_view id,
                    const std::map<std::string, std::string>& query) {
  std::string out(webOrigin);
  while (!out.empty() && out.back() == '/') out.pop_back();
  out += "/s/";
  out += listings::kindName(kind);
  out += "/";
  out += percentEncode(id);
  char separator = '?';
  for (const char* key : {"ref", "adType", "adId", "companyId"}) {
    const auto it = query.find(key);
    if (it == query.end() || it->second.empty()) continue;
    out += separator;
    out += key;
    out += '=';
    out += percentEncode(text::utf8Prefix(it->second, 200));
    separator = '&';
  }
  return out;
}

std::string renderListingPage(const json& listing, const ShareView& view) {
  const auto& t = shareTexts(view.lang);
  const bool job = view.kind == listings::Kind::Job;
  std::string title = places::trim(textField(listing, job ? "title" : "name"));
  if (title.empty()) title = places::trim(textField(listing, job ? "company" : "title"));
  if (title.empty()) title = std::string(kProduct);
  title = cutChars(title, kMaxTitleChars);
  const std::string company = cutChars(places::trim(textField(listing, "company")), kMaxTitleChars);
  const std::string pay = cutChars(job ? salaryText(listing) : priceText(listing), kMaxTitleChars);
  const std::string place = cutChars(locationText(listing, view.lang), kMaxTitleChars);

  std::vector<std::string> summary;
  for (const auto* part : {&company, &pay, &place})
    if (!part->empty() && *part != title) summary.push_back(*part);
  std::string description;
  for (const auto& part : summary) description += (description.empty() ? "" : " · ") + part;
  if (description.empty()) description = std::string(t.tagline);
  description = cutChars(description, kMaxDescriptionChars);

  std::string out = head(view.lang, title, description, view.appLink, previewImage(listing));
  out += "<body>\n<main>\n<p class=\"brand\">" + std::string(kProduct) + "</p>\n";
  out += "<h1>" + escapeHtml(title) + "</h1>\n";
  if (!company.empty() && company != title) out += "<p class=\"company\">" + escapeHtml(company) + "</p>\n";
  if (!pay.empty() || !place.empty()) {
    out += "<dl>\n";
    if (!pay.empty()) out += "<dt>" + escapeHtml(job ? t.salary : t.price) + "</dt><dd>" + escapeHtml(pay) + "</dd>\n";
    if (!place.empty())
      out += "<dt>" + escapeHtml(job ? t.workplace : t.schoolPlace) + "</dt><dd>" + escapeHtml(place) + "</dd>\n";
    out += "</dl>\n";
  }
  if (view.ended) out += "<p class=\"ended\" role=\"status\">" + escapeHtml(t.ended) + "</p>\n";
  openButton(out, t, view.appLink, t.openInApp);
  out += "</main>\n</body>\n</html>\n";
  return out;
}

std::string renderMissingPage(listings::Kind kind, Lang lang, std::string_view homeLink) {
  const auto& t = shareTexts(lang);
  const std::string_view title = kind == listings::Kind::Job ? t.jobNotFound : t.schoolNotFound;
  std::string out = head(lang, title, t.notFoundText, "", "");
  out += "<body>\n<main>\n<p class=\"brand\">" + std::string(kProduct) + "</p>\n";
  out += "<h1>" + escapeHtml(title) + "</h1>\n<p>" + escapeHtml(t.notFoundText) + "</p>\n";
  openButton(out, t, homeLink, t.openHome);
  out += "</main>\n</body>\n</html>\n";
  return out;
}

}  // namespace zelvo::server::share
