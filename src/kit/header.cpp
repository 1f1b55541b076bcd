#include "kit/header.h"

#include "text/text.h"

namespace tenarika {

std::string_view told_rule(OrderRule rule, const KitTexts& texts) {
  return rule == OrderRule::Free ? texts.free_order : std::string_view{};
}

void draw_header(Console& console, std::string_view title, std::string_view place, std::string_view rule) {
  console.set_cell_colour(kOrdinaryCellColour);
  console.clear_text();
  console.fill_box(0, 0, kScreenWidth - 1, kHeaderBottom, HeaderColour::Frame);
  console.fill_box(kHeaderBarInset, kHeaderBarInset, kScreenWidth - 1 - kHeaderBarInset,
                   kHeaderBottom - kHeaderBarInset, HeaderColour::Bar);
  console.draw_text(title, kHeaderTitleX, kHeaderTitleY, kHeaderTitleScale, kHeaderTitleScale,
                    HeaderColour::Title);
  if (!rule.empty())
    console.draw_text(rule, kHeaderPlaceRight - column_count(rule) * kCellWidth, kHeaderRuleY, 1, 1,
                      HeaderColour::Rule);
  if (place.empty()) return;
  const int place_x = kHeaderPlaceRight - column_count(place) * kCellWidth * kHeaderTitleScale;
  console.draw_text(place, place_x, kHeaderTitleY, kHeaderTitleScale, kHeaderTitleScale, HeaderColour::Title);
}

}  // namespace tenarika
