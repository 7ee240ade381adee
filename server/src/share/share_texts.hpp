#pragma once
// The words of the share page in the seven languages, and which of them a visitor reads: the link's
// own ?lang= first, then the browser's Accept-Language in order of preference, else Japanese.
#include <string_view>

#include "places/language.hpp"

namespace zelvo::server::share {

using places::Lang;

struct ShareTexts {
  std::string_view openInApp;
  std::string_view fallback;  // above the plain link, for when the button does nothing
  std::string_view salary;
  std::string_view workplace;    // a job's location
  std::string_view schoolPlace;  // a driving school's location
  std::string_view price;
  std::string_view ended;
  std::string_view jobNotFound;
  std::string_view schoolNotFound;
  std::string_view notFoundText;
  std::string_view tagline;  // what the product is, for previews of pages without a listing
  std::string_view openHome;
  std::string_view ogLocale;  // e.g. "ja_JP"
};

const ShareTexts& shareTexts(Lang lang);

// `queryLang` is the link's lang parameter (may be empty); `acceptLanguage` the request header.
Lang pickLanguage(std::string_view queryLang, std::string_view acceptLanguage);

}  // namespace zelvo::server::share
