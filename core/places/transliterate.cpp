#include "places/transliterate.hpp"

#include <array>
#include <utility>

#include "places/registry.hpp"
#include "places/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::places {
namespace {

bool isVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Macron vowels read as plain vowels (Tōkyō -> tokyo).
std::string foldMacrons(std::string_view word) {
  std::string out;
  for (char32_t cp : text::CodePoints(word)) {
    switch (cp) {
      case U'ā':
      case U'â': out += 'a'; break;
      case U'ī':
      case U'î': out += 'i'; break;
      case U'ū':
      case U'û': out += 'u'; break;
      case U'ē':
      case U'ê': out += 'e'; break;
      case U'ō':
      case U'ô': out += 'o'; break;
      default: text::appendUtf8(out, cp);
    }
  }
  return out;
}

using Pair = std::pair<std::string_view, std::string_view>;

// Longest entries first within the lookup (the lookup tries 3, 2, then 1 letters).
constexpr Pair kCyrillic[] = {
    {"shi", "си"}, {"sha", "ся"}, {"shu", "сю"}, {"sho", "сё"}, {"she", "сэ"}, {"chi", "ти"}, {"cha", "тя"},
    {"chu", "тю"}, {"cho", "тё"}, {"che", "тэ"}, {"tsu", "цу"}, {"kya", "кя"}, {"kyu", "кю"}, {"kyo", "кё"},
    {"gya", "гя"}, {"gyu", "гю"}, {"gyo", "гё"}, {"nya", "ня"}, {"nyu", "ню"}, {"nyo", "нё"}, {"hya", "хя"},
    {"hyu", "хю"}, {"hyo", "хё"}, {"mya", "мя"}, {"myu", "мю"}, {"myo", "мё"}, {"rya", "ря"}, {"ryu", "рю"},
    {"ryo", "рё"}, {"bya", "бя"}, {"byu", "бю"}, {"byo", "бё"}, {"pya", "пя"}, {"pyu", "пю"}, {"pyo", "пё"},
    {"ja", "дзя"}, {"ju", "дзю"}, {"jo", "дзё"}, {"ji", "дзи"}, {"je", "дзэ"}, {"za", "дза"}, {"zu", "дзу"},
    {"ze", "дзэ"}, {"zo", "дзо"}, {"zi", "дзи"}, {"ka", "ка"},  {"ki", "ки"},  {"ku", "ку"},  {"ke", "кэ"},
    {"ko", "ко"},  {"sa", "са"},  {"si", "си"},  {"su", "су"},  {"se", "сэ"},  {"so", "со"},  {"ta", "та"},
    {"ti", "ти"},  {"tu", "ту"},  {"te", "тэ"},  {"to", "то"},  {"na", "на"},  {"ni", "ни"},  {"nu", "ну"},
    {"ne", "нэ"},  {"no", "но"},  {"ha", "ха"},  {"hi", "хи"},  {"fu", "фу"},  {"he", "хэ"},  {"ho", "хо"},
    {"ma", "ма"},  {"mi", "ми"},  {"mu", "му"},  {"me", "мэ"},  {"mo", "мо"},  {"ya", "я"},   {"yu", "ю"},
    {"yo", "ё"},   {"ye", "е"},   {"ra", "ра"},  {"ri", "ри"},  {"ru", "ру"},  {"re", "рэ"},  {"ro", "ро"},
    {"wa", "ва"},  {"wo", "о"},   {"ga", "га"},  {"gi", "ги"},  {"gu", "гу"},  {"ge", "гэ"},  {"go", "го"},
    {"da", "да"},  {"di", "ди"},  {"du", "ду"},  {"de", "дэ"},  {"do", "до"},  {"ba", "ба"},  {"bi", "би"},
    {"bu", "бу"},  {"be", "бэ"},  {"bo", "бо"},  {"pa", "па"},  {"pi", "пи"},  {"pu", "пу"},  {"pe", "пэ"},
    {"po", "по"},  {"va", "ва"},  {"vi", "ви"},  {"vu", "ву"},  {"ve", "вэ"},  {"vo", "во"},  {"a", "а"},
    {"i", "и"},    {"u", "у"},    {"e", "э"},    {"o", "о"},    {"y", "й"},    {"n", "н"},    {"m", "м"},
    {"k", "к"},    {"g", "г"},    {"s", "с"},    {"z", "дз"},   {"j", "дз"},   {"t", "т"},    {"d", "д"},
    {"h", "х"},    {"f", "ф"},    {"b", "б"},    {"p", "п"},    {"r", "р"},    {"w", "в"},    {"v", "в"},
    {"l", "л"},    {"c", "к"},    {"q", "к"},    {"x", "кс"},
};

std::string_view lookupCyrillic(std::string_view s, std::size_t& len) {
  for (std::size_t n = 3; n >= 1; --n) {
    if (s.size() < n) continue;
    for (const auto& [from, to] : kCyrillic)
      if (from.size() == n && s.substr(0, n) == from) return len = n, to;
  }
  return len = 0, std::string_view();
}

std::string cyrillicWord(const std::string& w) {
  std::string out;
  for (std::size_t i = 0; i < w.size();) {
    const char c = w[i];
    if (!isAsciiLetter(c)) {
      out += c;
      ++i;
      continue;
    }
    // Doubled consonant (kk, pp, tt, ss; tch): keep the first as a consonant.
    if (i + 1 < w.size() && !isVowel(c) && c != 'n' && (w[i + 1] == c || (c == 't' && w[i + 1] == 'c'))) {
      std::size_t len;
      out += lookupCyrillic(std::string_view(&w[i], 1), len);
      ++i;
      continue;
    }
    if (c == 'n' && i + 1 < w.size() && (w[i + 1] == 'b' || w[i + 1] == 'p' || w[i + 1] == 'm')) {
      out += "м";
      ++i;
      continue;
    }
    // i after a vowel is the glide й (Saitama -> Сайтама).
    if (c == 'i' && i > 0 && isVowel(w[i - 1])) {
      out += "й";
      ++i;
      continue;
    }
    std::size_t len;
    const auto to = lookupCyrillic(std::string_view(w).substr(i), len);
    out += to;
    i += len ? len : 1;
  }
  return out;
}

// Devanagari: consonant units with their letters; vowels as independent letters and as signs.
constexpr Pair kDevConsonants[] = {
    {"sh", "श"}, {"ch", "च"}, {"ts", "त्स"}, {"k", "क"}, {"g", "ग"}, {"s", "स"}, {"z", "ज"}, {"j", "ज"},
    {"t", "ट"},  {"d", "ड"},  {"n", "न"},   {"h", "ह"}, {"f", "फ"}, {"b", "ब"}, {"p", "प"}, {"m", "म"},
    {"y", "य"},  {"r", "र"},  {"w", "व"},   {"v", "भ"}, {"l", "ल"}, {"c", "क"}, {"q", "क"}, {"x", "क्स"},
};
// Japanese a is long in Nepali spellings (ओसाका, हिरोशिमा), so it takes the ā forms.
constexpr std::array<std::string_view, 5> kDevVowels = {"आ", "इ", "उ", "ए", "ओ"};
constexpr std::array<std::string_view, 5> kDevSigns = {"ा", "ि", "ु", "े", "ो"};

int vowelIndex(char c) {
  switch (c) {
    case 'a': return 0;
    case 'i': return 1;
    case 'u': return 2;
    case 'e': return 3;
    case 'o': return 4;
    default: return -1;
  }
}

std::string devanagariWord(const std::string& w) {
  std::string out;
  for (std::size_t i = 0; i < w.size();) {
    const char c = w[i];
    if (!isAsciiLetter(c)) {
      out += c;
      ++i;
      continue;
    }
    if (const int v = vowelIndex(c); v >= 0) {
      out += kDevVowels[v];
      ++i;
      continue;
    }
    std::string_view consonant;
    std::size_t len = 0;
    for (const auto& [from, to] : kDevConsonants)
      if (std::string_view(w).substr(i, from.size()) == from) {
        consonant = to, len = from.size();
        break;
      }
    if (!len) {
      ++i;
      continue;
    }
    out += consonant;
    i += len;
    if (i < w.size() && vowelIndex(w[i]) >= 0) {
      out += kDevSigns[vowelIndex(w[i])];
      ++i;
    } else {
      out += "्";  // halant: consonant without a vowel
    }
  }
  if (endsWith(out, "न्")) out.resize(out.size() - std::string_view("्").size());
  return out;
}

template <typename WordFn>
std::string transliterate(std::string_view input, const std::unordered_map<std::string, std::string>& exceptions,
                          WordFn wordFn) {
  std::string out;
  std::string word;
  auto flush = [&] {
    if (word.empty()) return;
    const std::string key = lower(foldMacrons(word));
    if (key == "jr" || key == "ir") {
      out += key == "jr" ? "JR" : "IR";
    } else if (auto it = exceptions.find(key); it != exceptions.end()) {
      out += it->second;
    } else {
      bool numeric = true;
      for (char c : key) numeric = numeric && c >= '0' && c <= '9';
      out += numeric ? word : wordFn(key);
    }
    word.clear();
  };
  for (char c : input) {
    if (c == ' ' || c == '-') {
      flush();
      out += c;
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

// Upper-cases the first Cyrillic or Latin letter of the text.
std::string capitalizeCyrillic(std::string s) {
  if (s.empty()) return s;
  const auto d = text::decodeAt(s, 0);
  char32_t cp = d.value;
  if (cp >= U'а' && cp <= U'я') cp -= 32;
  else if (cp == U'ё') cp = U'Ё';
  else if (cp >= U'a' && cp <= U'z') cp -= 32;
  std::string out;
  text::appendUtf8(out, cp);
  out.append(s, d.size, std::string::npos);
  return out;
}

}  // namespace

std::string toCyrillic(std::string_view romaji, const Registry& reg) {
  return transliterate(romaji, reg.ruExceptions,
                       [](const std::string& w) { return capitalizeCyrillic(cyrillicWord(w)); });
}
std::string toCyrillic(std::string_view romaji) { return toCyrillic(romaji, registry()); }

std::string devanagariDigits(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') text::appendUtf8(out, U'०' + (c - '0'));
    else out += c;
  }
  return out;
}

std::string toDevanagari(std::string_view romaji, const Registry& reg) {
  return devanagariDigits(transliterate(romaji, reg.neExceptions, devanagariWord));
}
std::string toDevanagari(std::string_view romaji) { return toDevanagari(romaji, registry()); }

std::string toChineseForms(std::string_view input) { return toChineseForms(input, registry()); }

std::string toChineseForms(std::string_view input, const Registry& reg) {
  const std::string whole = trim(input);
  for (const auto& [from, to] : reg.zhWhole)
    if (whole == from) return to;
  std::string out(input);
  for (const auto& [from, to] : reg.zhSub)
    if (out.find(from) != std::string::npos) out = replaceAll(std::move(out), from, to);
  return out;
}

}  // namespace zelvo::places
