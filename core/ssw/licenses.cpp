/*
 * Reduces licence and skill-certificate ids written in many spellings to one normalised id each,
 * and infers the Japanese licence class and category from a candidate's facts. Two static alias
 * tables map the known spellings to their normal ids; normalizeLicenseId and
 * normalizeCertificateId trim, lower-case and look up, with a prefix strip as fallback.
 * licenseIdsOf gathers normalised ids from the driverLicenses and licenses lists, and
 * inferLicenseClass and inferLicenseCategory read them together with the stated class, category
 * and licence type text.
 */
#include "ssw/licenses.hpp"

#include <algorithm>
#include <unordered_map>

#include "ssw/facts.hpp"

namespace zelvo::ssw {
namespace {

// Trims spaces, tabs and line breaks at both ends and lower-cases; an all-whitespace id gives an
// empty string. Once a non-blank character is found, find_last_not_of finds one too, so the length
// is never negative.
std::string trimmedLower(std::string_view id) {
  const auto first = id.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return lowerAscii(id.substr(first, id.find_last_not_of(" \t\r\n") - first + 1));
}

const std::unordered_map<std::string_view, std::string_view>& licenseAliases() {
  // The table is built once on first use; keys and values view string literals, so they stay valid
  // for the program's lifetime. A std::string key is looked up through its conversion to
  // string_view.
  static const std::unordered_map<std::string_view, std::string_view> table = {
      {"lic_gentsuki", "gentsuki"},
      {"gentsuki", "gentsuki"},
      {"lic_futsu_nirin", "motorcycle"},
      {"futsu_nirin", "motorcycle"},
      {"motorcycle", "motorcycle"},
      {"nirin", "motorcycle"},
      {"lic_oogata_nirin", "oogata_nirin"},
      {"oogata_nirin", "oogata_nirin"},
      {"lic_oogata_motorcycle", "oogata_nirin"},
      {"oogata_motorcycle", "oogata_nirin"},
      {"lic_futsu", "futsu"},
      {"futsu", "futsu"},
      {"lic_junchugata", "junchugata"},
      {"junchugata", "junchugata"},
      {"lic_jun_chugata", "junchugata"},
      {"jun_chugata", "junchugata"},
      {"lic_chugata", "chugata"},
      {"chugata", "chugata"},
      {"lic_oogata", "oogata"},
      {"oogata", "oogata"},
      {"ogata", "oogata"},
      {"lic_kenin", "kenin"},
      {"kenin", "kenin"},
      {"kenbiki", "kenin"},
      {"lic_kenbiki", "kenin"},
      {"lic_oogata_tokushu", "oogata_tokushu"},
      {"oogata_tokushu", "oogata_tokushu"},
      {"ogata_tokushu", "oogata_tokushu"},
      {"lic_kogata_tokushu", "kogata_tokushu"},
      {"kogata_tokushu", "kogata_tokushu"},
      {"lic_dainishu", "dainishu"},
      {"dainishu", "dainishu"},
      {"lic_futsu_nishu", "futsu_nishu"},
      {"futsu_nishu", "futsu_nishu"},
      {"futsunishu", "futsu_nishu"},
      {"futsu2", "futsu_nishu"},
      {"lic_chugata_nishu", "chugata_nishu"},
      {"chugata_nishu", "chugata_nishu"},
      {"chugata2", "chugata_nishu"},
      {"lic_oogata_nishu", "oogata_nishu"},
      {"oogata_nishu", "oogata_nishu"},
      {"oogatanishu", "oogata_nishu"},
      {"ogata2", "oogata_nishu"}};
  return table;
}

const std::unordered_map<std::string_view, std::string_view>& certificateAliases() {
  static const std::unordered_map<std::string_view, std::string_view> table = {{"tech_forklift", "forklift"},
                                                                               {"forklift", "forklift"},
                                                                               {"tech_tamakake", "tamakake"},
                                                                               {"tamakake", "tamakake"},
                                                                               {"tech_kogata_kuren", "crane"},
                                                                               {"kogata_kuren", "crane"},
                                                                               {"crane", "crane"},
                                                                               {"tech_kurendai", "mobile_crane"},
                                                                               {"kurendai", "mobile_crane"},
                                                                               {"mobile_crane", "mobile_crane"},
                                                                               {"tech_sharyo_kensetsu", "excavator"},
                                                                               {"sharyo_kensetsu", "excavator"},
                                                                               {"excavator", "excavator"},
                                                                               {"tech_kojo_sagyo", "aerial_work"},
                                                                               {"kojo_sagyo", "aerial_work"},
                                                                               {"aerial_work", "aerial_work"},
                                                                               {"tech_gas_yousetsu", "welding"},
                                                                               {"gas_yousetsu", "welding"},
                                                                               {"tech_arc_yousetsu", "welding"},
                                                                               {"arc_yousetsu", "welding"},
                                                                               {"welding", "welding"},
                                                                               {"tech_kikenbutsu", "hazardous"},
                                                                               {"kikenbutsu", "hazardous"},
                                                                               {"hazardous", "hazardous"}};
  return table;
}

// Licence entries may be ids or objects carrying one (the call screen's and older records' form).
std::string entryText(const json::Value& v) {
  // For an object, the id, type and licenseId members are tried in that order and the first truthy
  // text wins; any other value is read as plain text.
  if (v.isObject()) return firstText(v, {"id", "type", "licenseId"});
  return textOf(&v);
}

}  // namespace

std::string normalizeLicenseId(std::string_view id) {
  const std::string key = trimmedLower(id);
  if (key.empty()) return key;
  const auto& aliases = licenseAliases();
  // The table lookup comes first; only on a miss is a leading lic_ removed, and the stripped form
  // is not looked up again. Example: " LIC_Oogata " becomes lic_oogata, which the table maps to
  // oogata; lic_xyz becomes xyz.
  if (auto it = aliases.find(key); it != aliases.end()) return std::string(it->second);
  return key.rfind("lic_", 0) == 0 ? key.substr(4) : key;
}

std::vector<std::string> normalizeLicenseIds(const json::Value& list) {
  std::vector<std::string> out;
  if (!list.isArray()) return out;
  for (const auto& item : list.items()) {
    std::string id = normalizeLicenseId(entryText(item));
    // Empty ids are dropped and duplicates are skipped by a linear search, which keeps the
    // first-seen order.
    if (!id.empty() && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(std::move(id));
  }
  return out;
}

std::string normalizeCertificateId(std::string_view id) {
  std::string key = trimmedLower(id);
  // cert_ is rewritten to tech_ so both prefixes share the tech_ entries. Example: CERT_Forklift
  // becomes cert_forklift, then tech_forklift, then forklift; an unknown cert_abc ends as abc, and
  // an empty input stays empty.
  if (key.rfind("cert_", 0) == 0) key = "tech_" + key.substr(5);
  const auto& aliases = certificateAliases();
  if (auto it = aliases.find(key); it != aliases.end()) return std::string(it->second);
  return key.rfind("tech_", 0) == 0 ? key.substr(5) : key;
}

namespace {

std::vector<std::string> licenseIdsOf(const json::Value& facts) {
  std::vector<std::string> ids;
  // driverLicenses is read before licenses, so its ids come first; an id found in both lists
  // appears once.
  for (auto key : {"driverLicenses", "licenses"})
    if (const json::Value* list = field(facts, key))
      for (auto& id : normalizeLicenseIds(*list))
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  return ids;
}

bool hasAny(const std::vector<std::string>& ids, std::initializer_list<std::string_view> wanted) {
  for (auto w : wanted)
    if (std::find(ids.begin(), ids.end(), w) != ids.end()) return true;
  return false;
}

}  // namespace

std::string inferLicenseClass(const json::Value& facts) {
  const std::string stated = firstText(facts, {"japaneseLicenseClass"});
  // A stated class other than none is returned as written, without being checked against the five
  // known classes.
  if (!stated.empty() && stated != "none") return stated;
  std::vector<std::string> ids = licenseIdsOf(facts);
  const std::string type = lowerAscii(firstText(facts, {"licenseType"}));
  // The licence type text also goes through the id normaliser, so a type such as lic_oogata counts
  // like a listed id.
  if (const std::string typeId = normalizeLicenseId(type); !typeId.empty()) ids.push_back(typeId);
  // Classes are tested from highest to lowest, so a candidate holding both a second-class and a
  // large licence is reported as class2.
  if (hasAny(ids, {"dainishu", "futsu_nishu", "chugata_nishu", "oogata_nishu"}) || contains(type, "nishu") ||
      contains(type, "二種"))
    return "class2";
  if (hasAny(ids, {"oogata"}) || contains(type, "大型")) return "class1_large";
  // 準中型 (semi-medium) is a lighter class than 中型 even though it contains the word.
  std::string withoutSemi = type;
  // Each 準中型 takes 9 bytes in UTF-8 (three characters of three bytes), and every occurrence is cut
  // out before the 中型 test. Example: type 準中型 leaves an empty text, fails the medium test, and is
  // then caught as class1_ordinary by the unmodified type below.
  for (std::size_t at; (at = withoutSemi.find("準中型")) != std::string::npos;) withoutSemi.erase(at, 9);
  if (hasAny(ids, {"chugata"}) || contains(withoutSemi, "中型")) return "class1_medium";
  if (hasAny(ids, {"futsu", "junchugata"}) || contains(type, "普通") || contains(type, "準中型"))
    return "class1_ordinary";
  return "none";
}

std::string inferLicenseCategory(const json::Value& facts) {
  const std::string stated = firstText(facts, {"licenseCategory"});
  if (!stated.empty()) return stated;
  const auto ids = licenseIdsOf(facts);
  // The non-empty check matters because all_of is true for an empty list, so no listed licences
  // gives ordinary_or_higher. The licence type text is not read here.
  const bool light = !ids.empty() && std::all_of(ids.begin(), ids.end(), [](const std::string& id) {
    return id == "motorcycle" || id == "gentsuki" || id == "kogata_tokushu";
  });
  return light ? "motorcycle_or_moped_only" : "ordinary_or_higher";
}

}  // namespace zelvo::ssw
