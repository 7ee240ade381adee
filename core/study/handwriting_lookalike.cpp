// Characters that differ from a look-alike only in proportions (土/士, 未/末, 牛/午, 日/曰, 入/人) or in
// stroke order (右/左): checked on the bounding boxes of the drawn strokes.
#include <algorithm>
#include <functional>

#include "study/handwriting.hpp"

namespace zelvo::study {
namespace {

// Checks whether a drawing of one of a fixed set of characters shows the proportion or
// stroke-direction trait that separates it from its look-alike. lookAlikeIssue finds the first
// table entry for the requested character and reduces each drawn stroke to a bounding box that
// also keeps the stroke's first and last point. It then runs that entry's predicate on the boxes
// in drawing order. A failing predicate yields the entry's TopologyIssue; an unknown character,
// too few strokes or an empty stroke yields none.
struct Box {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  Point start, end;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
  double middleY() const { return (minY + maxY) / 2; }
};

// Seeds all four bounds from the first point, so no sentinel values are needed. The stroke must
// not be empty because front() and back() are read. start and end keep the drawing direction,
// which the 入/人 and 右/左 predicates compare.
Box boxOf(const Points& s) {
  Box b{s.front().x, s.front().y, s.front().x, s.front().y, s.front(), s.back()};
  for (const auto& p : s) {
    b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

struct Check {
  std::string_view character;
  // Each predicate indexes only strokes below this count, except 日, which loops over all of them.
  // The count check in lookAlikeIssue is therefore what keeps every b[i] in range.
  std::size_t minStrokes;
  std::function<bool(const std::vector<Box>&)> passes;  // boxes of strokes 1, 2, ... at 0, 1, ...
  TopologyIssue issue;
};

const std::vector<Check>& checks() {
  static const std::vector<Check> table = {
      {"土",
       3,
       [](const auto& b) { return b[2].width() > 1.06 * b[0].width(); },
       {"topology_tsuchi_shi", 28, "「土」は下の横画を上の横画より長く書きましょう（士と区別）",
        "Make the bottom bar wider than the top bar for 土 (not 士)."}},
      {"士",
       3,
       [](const auto& b) { return b[0].width() > 1.06 * b[2].width(); },
       {"topology_shi_tsuchi", 28, "「士」は上の横画を下の横画より長く書きましょう（土と区別）",
        "Make the top bar wider than the bottom bar for 士 (not 土)."}},
      {"未",
       2,
       [](const auto& b) { return b[1].width() > 1.05 * b[0].width(); },
       {"topology_mi_matsu", 26, "「未」は2画目の横画を1画目より長く書きましょう（末と区別）",
        "Make the second horizontal bar longer than the first for 未 (not 末)."}},
      {"末",
       2,
       [](const auto& b) { return b[0].width() > 1.05 * b[1].width(); },
       {"topology_matsu_mi", 26, "「末」は1画目の横画を2画目より長く書きましょう（未と区別）",
        "Make the first horizontal bar longer than the second for 末 (not 未)."}},
      {"牛",
       4,
       [](const auto& b) { return b[3].minY < b[1].middleY() - 3.5; },
       {"topology_ushi_uma", 26, "「牛」は縦画を上の横画より突き出しましょう（午と区別）",
        "Extend the vertical stroke clearly above the top horizontal bar for 牛 (not 午)."}},
      {"午",
       4,
       [](const auto& b) { return b[3].minY >= b[1].middleY() - 4; },
       {"topology_uma_ushi", 26, "「午」は縦画を上の横画より突き出さないようにしましょう（牛と区別）",
        "Do not pierce the vertical stroke above the top horizontal bar for 午 (not 牛)."}},
      {"日",
       4,
       [](const auto& b) {
         // Starts from stroke 1's box and widens it over every stroke, giving the box of the whole
         // character.
         Box u = b[0];
         for (const auto& x : b)
           u.minX = std::min(u.minX, x.minX), u.maxX = std::max(u.maxX, x.maxX), u.minY = std::min(u.minY, x.minY),
           u.maxY = std::max(u.maxY, x.maxY);
         // The max(1.0, ...) keeps a flat drawing from dividing by zero. For example, width 60
         // over height 50 is 1.2, which is above 1.18, so 日 reports its issue.
         return u.width() / std::max(1.0, u.height()) <= 1.18;
       },
       {"topology_hi_iwaku", 22, "「日」は縦長の形に書きましょう（横長の「曰」と区別）",
        "Keep 日 taller than wide so it does not look flat like 曰."}},
      {"入",
       2,
       [](const auto& b) { return b[0].start.y > b[1].start.y + 3; },
       {"topology_iru_hito", 26, "「入」は2画目の右払いを1画目より上から書き始めましょう（人と区別）",
        "Start stroke 1 lower than stroke 2 for 入 (not 人)."}},
      {"人",
       2,
       [](const auto& b) { return b[0].start.y <= b[1].start.y + 6; },
       {"topology_hito_iru", 26, "「人」は1画目の左払いを2画目より上から書き始めましょう（入と区別）",
        "Start stroke 1 at or above stroke 2 for 人 (not 入)."}},
      {"右",
       2,
       [](const auto& b) {
         // The first stroke must be at least 0.55 as tall as it is wide and more than 1.4 times
         // the second stroke's height. It must also end left of where it began.
         return b[0].height() / std::max(1.0, b[0].width()) >= 0.55 && b[0].height() > 1.4 * b[1].height() &&
                b[0].end.x < b[0].start.x;
       },
       {"topology_migi_hidari", 26, "「右」は1画目に斜めの「ノ」、2画目に横画を書きましょう（左と書き順が逆）",
        "For 右, write the steep diagonal stroke ノ first and the horizontal bar second (opposite of 左)."}},
      {"左",
       2,
       [](const auto& b) {
         // The first stroke must be more than 1.6 times wider than tall and drawn rightward. The
         // second stroke must be more than 1.4 times taller than the first.
         return b[0].width() > 1.6 * b[0].height() && b[0].end.x > b[0].start.x && b[1].height() > 1.4 * b[0].height();
       },
       {"topology_hidari_migi", 26, "「左」は1画目に横画「一」、2画目に斜めの「ノ」を書きましょう（右と書き順が逆）",
        "For 左, write the horizontal bar first and the steep diagonal ノ second (opposite of 右)."}},
  };
  return table;
}

}  // namespace

// Only the first table entry for the character is evaluated, since every path inside the loop
// returns. Strokes beyond minStrokes still get boxes. An empty stroke anywhere skips the check
// rather than reporting an issue.
std::optional<TopologyIssue> lookAlikeIssue(std::string_view character, const std::vector<Points>& drawn) {
  for (const auto& check : checks()) {
    if (check.character != character) continue;
    if (drawn.size() < check.minStrokes) return std::nullopt;
    std::vector<Box> boxes;
    for (const auto& s : drawn) {
      if (s.empty()) return std::nullopt;
      boxes.push_back(boxOf(s));
    }
    return check.passes(boxes) ? std::nullopt : std::optional<TopologyIssue>(check.issue);
  }
  return std::nullopt;
}

}  // namespace zelvo::study
