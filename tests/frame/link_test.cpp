#include "frame/link.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "support/list_fault_printer.h"
#include "support/number_length.h"

namespace tenarika {

// A fault as a failing test shows it.
void PrintTo(const LinkFault& fault, std::ostream* os) {
  *os << "{kind " << static_cast<int>(fault.kind) << ", \"" << fault.item << "\"";
  if (fault.list) {
    *os << ", ";
    PrintTo(*fault.list, os);
  }
  *os << "}";
}

namespace {

using Kind = ListFault::Kind;
using LinkKind = LinkFault::Kind;

// A fault of the link's list.
LinkFault in_list(Kind kind, int entry, std::string piece) {
  return {LinkKind::List, "", ListFault{kind, entry, std::move(piece)}};
}

using testing::kOneCharacterTooMany;

const Puzzle k8383For24{{"8", "3", "8", "3"}, "24"};
const Puzzle k1199For10{{"1", "1", "9", "9"}, "10"};
const Puzzle k2224For10{{"2", "2", "2", "4"}, "10"};

// What a link sets up: its puzzles, the answers, the words, and the fault.
struct LinkCase {
  std::string query;
  std::vector<Puzzle> puzzles;
  Answers answers;
  std::size_t words;  // a row of kWordSets
  std::optional<LinkFault> fault;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.query; }

class Link : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Link, SetsUpWhatCanBeReadAndSaysWhatCannot) {
  const RunOptions options = read_link(GetParam().query);
  EXPECT_EQ(options.puzzles, GetParam().puzzles);
  EXPECT_EQ(options.answers, GetParam().answers);
  EXPECT_EQ(options.words, GetParam().words);
  EXPECT_EQ(options.link_fault, GetParam().fault);
}

constexpr Answers kShown = Answers::Shown;
constexpr Answers kKeptBack = Answers::KeptBack;
constexpr std::size_t kOrdinary = *word_set_named("ordinary");
constexpr std::size_t kEasy = *word_set_named("easy");

INSTANTIATE_TEST_SUITE_P(
    Good, Link,
    ::testing::Values(
        LinkCase{"", {}, kShown, kOrdinary, std::nullopt}, LinkCase{"?", {}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?q=8,3,8,3&t=24", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?t=24&q=8,3,8,3", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"q=8,3,8,3=24", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?q=1,1,9,9;8,3,8,3=24;2,2,2,4",
                 {k1199For10, k8383For24, k2224For10},
                 kShown,
                 kOrdinary,
                 std::nullopt},
        // Percent-encoded, as a browser or a mail program may write it.
        LinkCase{"?q=1%2C1%2C9%2C9%3B8%2C3%2C8%2C3%3D24%3B2%2C2%2C2%2C4",
                 {k1199For10, k8383For24, k2224For10},
                 kShown,
                 kOrdinary,
                 std::nullopt},
        LinkCase{
            "?q=%2B5,%2d3,1,1&t=%2B7", {{{"+5", "-3", "1", "1"}, "+7"}}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?q=%EF%BC%98,3,8,3=24", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?q=1,1,9,9&answers=off", {k1199For10}, kKeptBack, kOrdinary, std::nullopt},
        LinkCase{"?answers=on", {}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?words=easy", {}, kShown, kEasy, std::nullopt},
        LinkCase{"?q=1,1,9,9&answers=off&words=easy", {k1199For10}, kKeptBack, kEasy, std::nullopt},
        // Parameters of others are left alone.
        LinkCase{"?utm_source=class&q=1,1,9,9&x", {k1199For10}, kShown, kOrdinary, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    Bad, Link,
    ::testing::Values(
        LinkCase{"?q=1,1,9,a", {}, kShown, kOrdinary, in_list(Kind::NotANumber, 1, "a")},
        LinkCase{"?q=1,2,3,4,5", {}, kShown, kOrdinary, in_list(Kind::NumberCount, 1, "5")},
        LinkCase{"?q=1234", {}, kShown, kOrdinary, in_list(Kind::NumberCount, 1, "1")},
        LinkCase{"?q=" + kOneCharacterTooMany + ",2,3,4",
                 {},
                 kShown,
                 kOrdinary,
                 in_list(Kind::TooLong, 1, kOneCharacterTooMany)},
        LinkCase{"?q=", {}, kShown, kOrdinary, in_list(Kind::EmptyEntry, 1, "")},
        LinkCase{"?q", {}, kShown, kOrdinary, in_list(Kind::EmptyEntry, 1, "")},
        LinkCase{"?q=1,1,9,9;;2,2,2,4", {}, kShown, kOrdinary, in_list(Kind::EmptyEntry, 2, "")},
        LinkCase{"?q=1,1,9,9;8,3,8,3=x", {}, kShown, kOrdinary, in_list(Kind::NotANumber, 2, "x")},
        LinkCase{"?q=1,1,9,9&t=", {}, kShown, kOrdinary, in_list(Kind::EmptyTarget, 0, "")},
        LinkCase{"?q=1,1,9,9&t=abc", {}, kShown, kOrdinary, in_list(Kind::NotANumber, 0, "abc")},
        LinkCase{"?q=1,%20,9,9", {}, kShown, kOrdinary, in_list(Kind::Blank, 1, "1, ,9,9")},
        // A "+" a link reads as a blank.
        LinkCase{"?q=+5,1,1,1", {}, kShown, kOrdinary, LinkFault{LinkKind::PlusInLink}},
        LinkCase{"?q=5,1,1,1&t=+5", {}, kShown, kOrdinary, LinkFault{LinkKind::PlusInLink}},
        LinkCase{"?t=24", {}, kShown, kOrdinary, LinkFault{LinkKind::TargetWithoutList}},
        LinkCase{"?q=1,1,9,9&q=2,2,2,4", {}, kShown, kOrdinary, LinkFault{LinkKind::Repeated, "q"}},
        LinkCase{"?q=1,1,9,9&t=5&t=6", {}, kShown, kOrdinary, LinkFault{LinkKind::Repeated, "t"}},
        // Each part is read on its own: a bad list leaves the answers kept
        // back and the easy words, a bad word set leaves the list.
        LinkCase{
            "?q=1,1,9,x&answers=off&words=easy", {}, kKeptBack, kEasy, in_list(Kind::NotANumber, 1, "x")},
        LinkCase{
            "?q=1,1,9,9&words=big", {k1199For10}, kShown, kOrdinary, LinkFault{LinkKind::Value, "words"}},
        // The first set of words is had by naming none.
        LinkCase{"?words=ordinary", {}, kShown, kOrdinary, LinkFault{LinkKind::Value, "words"}},
        LinkCase{"?words=easy&words=easy", {}, kShown, kOrdinary, LinkFault{LinkKind::Repeated, "words"}},
        LinkCase{"?t=5&t=6", {}, kShown, kOrdinary, LinkFault{LinkKind::Repeated, "t"}},
        // Answers that cannot be read are kept back, for a test in class.
        LinkCase{"?q=1,1,9,9&answers=no",
                 {k1199For10},
                 kKeptBack,
                 kOrdinary,
                 LinkFault{LinkKind::Value, "answers"}},
        LinkCase{"?answers", {}, kKeptBack, kOrdinary, LinkFault{LinkKind::Value, "answers"}},
        LinkCase{
            "?answers=on&answers=on", {}, kKeptBack, kOrdinary, LinkFault{LinkKind::Repeated, "answers"}},
        LinkCase{"?q=1,1,9,9&q=1,1,9,9&answers=maybe",
                 {},
                 kKeptBack,
                 kOrdinary,
                 LinkFault{LinkKind::Repeated, "q"}},
        // A "%" that starts no escape stays as it is.
        LinkCase{"?q=1,1,9,%9", {}, kShown, kOrdinary, in_list(Kind::NotANumber, 1, "%9")}));

// The line under the title's "リンクの問題が読めませんでした：" for each fault
// of the link's own; the list's faults are read in entry/.
struct FaultTextCase {
  const char* query;
  const char* text;
};

class LinkFaultText : public ::testing::TestWithParam<FaultTextCase> {};

TEST_P(LinkFaultText, SaysWhatIsWrong) {
  const std::optional<LinkFault> fault = read_link(GetParam().query).link_fault;
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault_text(texts::kLink, *fault), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Ordinary, LinkFaultText,
                         ::testing::Values(FaultTextCase{"?q=1,1,9,a", "１問目の「a」は数ではありません"},
                                           FaultTextCase{"?q=1,1,9,9&t=", "t= が空です"},
                                           FaultTextCase{"?q=+5,1,1,1", "＋は %2B と書きます"},
                                           FaultTextCase{"?t=24", "t= だけで q= がありません"},
                                           FaultTextCase{"?answers=no", "answers= には off か on と書きます"},
                                           FaultTextCase{"?q=1,1,9,9&q=1,1,9,9", "「q=」が２つあります"}));

// words= names the sets it takes: every set of words but the first.
TEST(LinkFaultText, NamesTheSetsOfWordsThatWordsTakes) {
  const std::string text = fault_text(texts::kLink, *read_link("?words=big").link_fault);
  EXPECT_TRUE(text.starts_with("words= には ")) << text;
  for (std::size_t set = 1; set < kWordSets.size(); ++set) {
    EXPECT_NE(text.find(" " + std::string(kWordSets[set].name) + " "), std::string::npos) << text;
  }
  EXPECT_EQ(text.find(kWordSets.front().name), std::string::npos) << text;
}

}  // namespace
}  // namespace tenarika
