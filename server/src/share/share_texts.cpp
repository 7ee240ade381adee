/*
 * Holds the share page's words in seven languages and picks one set per visitor. supported()
 * reduces a language tag to its two-letter primary code and looks that code up in
 * places::kLangCodes. pickLanguage tries the link's parameter first, then scans Accept-Language
 * for the supported entry with the highest weight. shareTexts then returns the row for the chosen
 * Lang.
 */
#include "share/share_texts.hpp"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace zelvo::server::share {
namespace {

// In the column order of places::Lang: ja, uz, en, ru, zh, vi, ne.
constexpr std::array<ShareTexts, 7> kTexts = {{
    {"Zelvoで開く", "開かない場合は、次のリンクをコピーしてブラウザーで開いてください。", "給与", "勤務地", "所在地",
     "料金", "この掲載は終了しました。", "この求人は見つかりません", "この教習所は見つかりません",
     "掲載が終了したか、削除された可能性があります。", "日本で働くドライバーのための求人と教習所", "Zelvoを開く",
     "ja_JP"},
    {"Zelvo'da ochish", "Hech narsa bo'lmasa, quyidagi havolani nusxalab brauzerda oching.", "Maosh", "Ish joyi",
     "Manzil", "Narx", "Bu e'lon muddati tugagan.", "Bu ish o'rni topilmadi", "Bu avtomaktab topilmadi",
     "E'lon tugagan yoki o'chirilgan bo'lishi mumkin.",
     "Yaponiyadagi haydovchilar uchun ish o'rinlari va avtomaktablar", "Zelvo'ni ochish", "uz_UZ"},
    {"Open in Zelvo", "If nothing happens, copy this link and open it in your browser.", "Salary", "Workplace",
     "Location", "Price", "This listing has ended.", "This job could not be found",
     "This driving school could not be found", "It may have ended or been removed.",
     "Jobs and driving schools for drivers in Japan", "Open Zelvo", "en_US"},
    {"Открыть в Zelvo", "Если ничего не произошло, скопируйте ссылку и откройте её в браузере.", "Зарплата",
     "Место работы", "Адрес", "Стоимость", "Срок этого объявления истёк.", "Вакансия не найдена",
     "Автошкола не найдена", "Возможно, объявление снято или удалено.", "Работа и автошколы для водителей в Японии",
     "Открыть Zelvo", "ru_RU"},
    {"在 Zelvo 中打开", "如果没有反应，请复制以下链接并在浏览器中打开。", "薪资", "工作地点", "地址", "费用",
     "该信息已结束发布。", "找不到该职位", "找不到该驾校", "该信息可能已结束或已被删除。",
     "面向在日司机的招聘与驾校信息", "打开 Zelvo", "zh_CN"},
    {"Mở trong Zelvo", "Nếu không có gì xảy ra, hãy sao chép liên kết dưới đây và mở trong trình duyệt.", "Lương",
     "Nơi làm việc", "Địa chỉ", "Học phí", "Tin đăng này đã kết thúc.", "Không tìm thấy việc làm này",
     "Không tìm thấy trường lái xe này", "Tin có thể đã kết thúc hoặc đã bị xóa.",
     "Việc làm và trường lái xe cho tài xế tại Nhật Bản", "Mở Zelvo", "vi_VN"},
    {"Zelvo मा खोल्नुहोस्", "केही भएन भने, तलको लिङ्क प्रतिलिपि गरेर ब्राउजरमा खोल्नुहोस्।", "तलब", "कार्यस्थल", "ठेगाना", "शुल्क",
     "यो सूचना समाप्त भइसकेको छ।", "यो जागिर भेटिएन", "यो ड्राइभिङ स्कूल भेटिएन", "यो सूचना समाप्त वा हटाइएको हुन सक्छ।",
     "जापानमा चालकहरूका लागि जागिर र ड्राइभिङ स्कूल", "Zelvo खोल्नुहोस्", "ne_NP"},
}};

// One of the seven codes ("en", "en-GB", "ZH_hans"), or nothing.
std::optional<Lang> supported(std::string_view code) {
  while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
  while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
  // Only the primary subtag counts, so "en-GB" and "ZH_hans" become "en" and "ZH".
  const auto cut = code.find_first_of("-_");
  if (cut != std::string_view::npos) code = code.substr(0, cut);
  if (code.size() != 2) return std::nullopt;
  // OR with 0x20 lowers ASCII capitals, so "ZH" matches "zh". A wildcard "*" has already failed
  // the size check above.
  const char a = static_cast<char>(code[0] | 0x20), b = static_cast<char>(code[1] | 0x20);
  for (std::size_t i = 0; i < places::kLangCodes.size(); ++i)
    if (places::kLangCodes[i][0] == a && places::kLangCodes[i][1] == b) return places::kAllLangs[i];
  return std::nullopt;
}

}  // namespace

// The enum value is the row index, so kTexts must keep the order of places::Lang.
const ShareTexts& shareTexts(Lang lang) { return kTexts[static_cast<std::size_t>(lang)]; }

Lang pickLanguage(std::string_view queryLang, std::string_view acceptLanguage) {
  if (auto lang = supported(queryLang)) return *lang;
  // "ru-RU,ru;q=0.9,en;q=0.8": the supported language with the highest weight, the first on a tie.
  std::optional<Lang> best;
  // Because the best weight starts at zero, an entry with q=0 or an unreadable weight is never
  // chosen.
  double bestWeight = 0;
  std::size_t i = 0;
  // The <= lets an empty header still produce one empty item. When the last item ends at size, i
  // becomes size+1 and the loop stops.
  while (i <= acceptLanguage.size()) {
    auto end = acceptLanguage.find(',', i);
    if (end == std::string_view::npos) end = acceptLanguage.size();
    std::string_view item = acceptLanguage.substr(i, end - i);
    i = end + 1;
    double weight = 1;
    if (const auto semi = item.find(';'); semi != std::string_view::npos) {
      const auto params = item.substr(semi + 1);
      item = item.substr(0, semi);
      // The weight is read after the first "q=" among the parameters, and strtod stops at the
      // first character that cannot be part of a number.
      if (const auto q = params.find("q="); q != std::string_view::npos) {
        const std::string number(params.substr(q + 2));
        char* stop = nullptr;
        weight = std::strtod(number.c_str(), &stop);
        if (stop == number.c_str()) weight = 0;
      }
    }
    const auto lang = supported(item);
    // Strict > keeps the earlier entry on a tie. For the example above, ru-RU has weight 1 and
    // gives ru; ru at 0.9 and en at 0.8 are lower, so Russian wins.
    if (lang && weight > bestWeight) best = lang, bestWeight = weight;
  }
  // If no entry is supported, including when the header is empty, the answer is Japanese.
  return best.value_or(Lang::ja);
}

}  // namespace zelvo::server::share
