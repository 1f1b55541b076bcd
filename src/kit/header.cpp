#include "kit/header.h"

#include "text/text.h"

namespace tenarika {

void draw_header(Console& console, std::string_view title, OrderRule rule, const KitTexts& texts) {
  console.set_cell_colour(kOrdinaryCellColour);
  console.clear_text();
  console.fill_box(0, 0, kScreenWidth - 1, kHeaderBottom, HeaderColour::Frame);
  console.fill_box(kHeaderBarInset, kHeaderBarInset, kScreenWidth - 1 - kHeaderBarInset,
                   kHeaderBottom - kHeaderBarInset, HeaderColour::Bar);
  console.draw_text(title, kHeaderTitleX, kHeaderTitleY, kHeaderTitleScale, kHeaderTitleScale,
                    HeaderColour::Title);
  if (rule == OrderRule::Typed) return;
  const int width = column_count(texts.free_order) * kCellWidth * kHeaderRuleScaleX;
  console.draw_text(texts.free_order, kScreenWidth - kHeaderBarInset - kHeaderRuleGap - width, kHeaderTitleY,
                    kHeaderRuleScaleX, kHeaderTitleScale, HeaderColour::Rule);
}

}  // namespace tenarika
