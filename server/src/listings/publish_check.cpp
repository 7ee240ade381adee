#include "listings/publish_check.hpp"

#include <string_view>
#include <utility>

#include "listings/engine_bridge.hpp"

namespace zelvo::server::listings {
namespace {

using nlohmann::json;

// The editor's Japanese defaults for the rules a stored listing can break.
std::string_view messageOf(std::string_view rule) {
  static const std::pair<std::string_view, std::string_view> kMessages[] = {
      {"reqTitle", "タイトルを入力してください"},
      {"reqSalary", "給与を入力してください"},
      {"invalidPostalCode", "郵便番号は123-4567の形式で入力してください"},
      {"reqPrefecture", "都道府県を選択してください"},
      {"reqCourses", "取得可能な免許・コースを1つ以上選択してください"},
      {"invalidPhone", "正しい電話番号を入力してください（例：03-1234-5678）"},
      {"invalidEmail", "正しいメールアドレスを入力してください"},
      {"reqShoukaiSum", "紹介報酬の金額を入力してください"},
      {"minShoukaiSum", "紹介報酬は1,000円以上で入力してください"},
      {"reqBranches", "募集する支店・営業所を1件以上追加してください"},
      {"invalidBranch", "支店の入力内容に不備があります。編集して修正してください"},
  };
  for (const auto& [key, text] : kMessages)
    if (key == rule) return text;
  return "入力内容に不備があります";
}

}  // namespace

std::optional<http::Response> refuseBrokenRules(Kind kind, const json& record) {
  json problems = engine::publishProblems(kind, record);
  if (!problems.is_array() || problems.empty()) return std::nullopt;
  for (auto& p : problems) p["message"] = std::string(messageOf(p.value("rule", "")));
  json body = {{"code", "VALIDATION_ERROR"},
               {"error", "Bad Request"},
               {"isValid", false},
               {"message", problems.front()["message"]},
               {"errors", problems}};
  return http::Response::json(400, body);
}

}  // namespace zelvo::server::listings
