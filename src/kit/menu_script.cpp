/*
 * Turns a script that names menu items by their text into key presses, by reading the menus back
 * off the text layer. The constructor only cuts the script into steps: plain keys are parsed at
 * once, while a named item stays as text, since its place is known only when its menu is shown.
 * When next_key comes to such a step, it searches the screen it is given, works out the item's
 * keys in one go and queues them. Later calls empty that queue before they read another step,
 * without looking at the screen again.
 */
#include "kit/menu_script.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "kit/menu.h"
#include "kit/menu_layout.h"
#include "platform/scripted_device.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

// One table serves both item_key, which writes the names, and the constructor, which reads them.
// The colon belongs to the name: without it "Tap" would also match the start of "TapNumber:".
constexpr std::array<std::pair<ItemKeys, std::string_view>, 6> kItemKeyNames = {{
    {ItemKeys::Function, "F:"},
    {ItemKeys::Digit, "Digit:"},
    {ItemKeys::Down, "Down:"},
    {ItemKeys::Up, "Up:"},
    {ItemKeys::Tap, "Tap:"},
    {ItemKeys::TapNumber, "TapNumber:"},
}};

bool is_blank(char32_t c) { return c == U' ' || c == U'\u3000'; }

// A row's characters with the column each starts in.
std::vector<std::pair<int, char32_t>> row_characters(const Screen& screen, int row) {
  // A wide character fills two cells but gives one entry here, so an index into the result is not
  // a column; that is why the column is kept beside the character.
  std::vector<std::pair<int, char32_t>> characters;
  for (int column = 0; column < kTextColumns; ++column) {
    const TextCell& cell = screen.cell(column, row);
    if (cell.part != CellPart::WideRight) characters.emplace_back(column, cell.ch);
  }
  return characters;
}

// The item's text starts with the text, and nothing but a blank follows it.
bool shows(const ShownItem& item, std::string_view text) {
  // A script may give just the beginning of an item's text, cut at a blank: "AB" matches "AB C"
  // but not "ABC".
  return item.text.starts_with(text) &&
         (item.text.size() == text.size() || item.text[text.size()] == ' ' ||
          std::string_view(item.text).substr(text.size()).starts_with("\u3000"));
}

std::optional<ShownItem> current_of_menu(const std::vector<ShownItem>& items, int number_column) {
  for (const ShownItem& item : items)
    if (item.number_column == number_column && item.current) return item;
  return std::nullopt;
}

// The highest number shown, which keys_choosing uses as the length of the round the arrows make.
int count_of_menu(const std::vector<ShownItem>& items, int number_column) {
  int count = 0;
  for (const ShownItem& item : items)
    if (item.number_column == number_column) count = std::max(count, item.number);
  return count;
}

[[noreturn]] void no_item(std::string_view text, const std::vector<ShownItem>& items, std::string_view why) {
  std::string shown;
  for (const ShownItem& item : items) shown += " 「" + item.text + "」";
  throw std::invalid_argument("the item 「" + std::string(text) + "」 " + std::string(why) +
                              "; the menus show" + (shown.empty() ? " nothing" : shown));
}

}  // namespace

// Within a row the items come by number, not from left to right, because the row is searched once
// for each number.
std::vector<ShownItem> shown_items(const Screen& screen) {
  std::vector<ShownItem> items;
  for (int row = 0; row < kTextRows; ++row) {
    const auto characters = row_characters(screen, row);
    for (int number = 1; number <= static_cast<int>(kMostMenuItems); ++number) {
      const std::u32string mark = decode_utf8(menu_number(number));
      // Written as a sum because the sizes are unsigned: a difference would wrap round on a row
      // shorter than the mark.
      for (std::size_t at = 0; at + mark.size() <= characters.size(); ++at) {
        const bool found = std::equal(mark.begin(), mark.end(), characters.begin() + static_cast<long>(at),
                                      [](char32_t c, const auto& shown) { return c == shown.second; });
        if (!found) continue;
        const std::size_t start = at + mark.size();
        std::u32string text;
        // A single blank inside a text is kept, so "A B" followed by two blanks is read as "A B";
        // a lone blank at the end of the row is dropped.
        for (std::size_t i = start; i < characters.size(); ++i) {
          if (is_blank(characters[i].second) &&
              (i + 1 == characters.size() || is_blank(characters[i + 1].second)))
            break;
          text += characters[i].second;
        }
        // Counted from the number and not read from the next character, as there is none when the
        // mark ends the row; the column may then lie past the row, so it is checked before the
        // cell is read.
        const int column = characters[at].first + kMenuNumberColumns;
        items.push_back(
            {number, characters[at].first, column, row, encode_utf8(text),
             column < kTextColumns && screen.cell(column, row).cell_colour == kReverseCellColour});
      }
    }
  }
  return items;
}

std::string item_key(std::string_view text, ItemKeys how) {
  for (const auto& [keys, name] : kItemKeyNames)
    if (keys == how) return "{" + std::string(name) + std::string(text) + "}";
  return {};
}

std::vector<Key> keys_choosing(const Screen& screen, std::string_view text, ItemKeys how) {
  const std::vector<ShownItem> items = shown_items(screen);
  std::vector<ShownItem> candidates;
  for (const ShownItem& item : items)
    if (shows(item, text)) candidates.push_back(item);
  // A single match is taken even if its menu has no current item. Of several, those in menus
  // without one are dropped and exactly one must remain, so two matches in the same menu also
  // throw.
  if (candidates.size() > 1) {
    std::erase_if(candidates,
                  [&](const ShownItem& item) { return !current_of_menu(items, item.number_column); });
    if (candidates.size() != 1) no_item(text, items, "stands in more than one menu");
  }
  if (candidates.empty()) no_item(text, items, "is not on the screen");
  const ShownItem& item = candidates.front();
  switch (how) {
    case ItemKeys::Function:
      return {Key::function_key(item.number)};
    case ItemKeys::Digit:
      return {Key::typed(static_cast<char32_t>(U'0' + item.number)), kEnter};
    case ItemKeys::Down:
    case ItemKeys::Up: {
      const std::optional<ShownItem> current = current_of_menu(items, item.number_column);
      if (!current) no_item(text, items, "is in a menu without a current item");
      const int count = count_of_menu(items, item.number_column);
      const int moves = how == ItemKeys::Down ? item.number - current->number : current->number - item.number;
      // Adding the count keeps the remainder from going negative. With 5 items, the current one 4
      // and item 2 wanted, Down gives (-2 + 5) % 5 = 3 presses, by way of 5 and 1, and Up gives 2.
      // For the current item it is 0, leaving just Enter.
      std::vector<Key> keys(static_cast<std::size_t>((moves + count) % count),
                            how == ItemKeys::Down ? kDown : kUp);
      keys.push_back(kEnter);
      return keys;
    }
    case ItemKeys::Tap:
      return {Key::tap(item.column * kCellWidth + kCellWidth / 2, item.row * kCellHeight + kCellHeight / 2)};
    case ItemKeys::TapNumber:
      return {Key::tap(item.number_column * kCellWidth, item.row * kCellHeight + kCellHeight / 2)};
  }
  return {};
}

MenuScript::MenuScript(std::string_view script) {
  const std::u32string characters = decode_utf8(script);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::size_t close = characters[i] == U'{' ? characters.find(U'}', i) : i;
    const std::string piece = encode_utf8(
        std::u32string_view(characters).substr(i, close == std::u32string::npos ? close : close - i + 1));
    const bool named = close != i && close != std::u32string::npos;
    const std::string_view name = named ? std::string_view(piece).substr(1, piece.size() - 2) : "";
    // A name with nothing after its colon is not taken as an item and goes to parse_keys like a
    // plain key.
    const auto item = std::find_if(kItemKeyNames.begin(), kItemKeyNames.end(), [&](const auto& way) {
      return name.starts_with(way.second) && name.size() > way.second.size();
    });
    if (item == kItemKeyNames.end()) {
      steps_.push_back({parse_keys(piece).front(), piece});
    } else {
      steps_.push_back({Key{}, std::string(name.substr(item->second.size())), item->first});
    }
    // With no closing brace the rest of the script was this one piece. Going on would set i to
    // npos, which the loop's increment wraps to 0, starting the script over.
    if (close == std::u32string::npos) break;
    i = close;
  }
  // Room for every key played, so that a test that weighs the heap as the
  // program runs finds it as it was: an item's keys are at most the arrows
  // past all but one of the most items a menu holds, and Enter, none
  // written longer than {Enter}; or a single tap.
  const auto items = std::count_if(steps_.begin(), steps_.end(), [](const Step& step) { return step.item; });
  played_.reserve(script.size() + static_cast<std::size_t>(items) * kMostMenuItems * std::size("{Enter}"));
  pending_.reserve(kMostMenuItems);
}

std::optional<Key> MenuScript::next_key(const Screen& screen) {
  if (pending_.empty()) {
    if (next_ == steps_.size()) return std::nullopt;
    const Step& step = steps_[next_++];
    if (!step.item) {
      played_ += step.text;
      return step.key;
    }
    const std::vector<Key> keys = keys_choosing(screen, step.text, *step.item);
    played_ += script_of(keys);
    // Stored in reverse so that pop_back hands them out in order: Down, Down, Enter is kept as
    // Enter, Down, Down.
    pending_.assign(keys.rbegin(), keys.rend());
  }
  const Key key = pending_.back();
  pending_.pop_back();
  return key;
}

}  // namespace tenarika
