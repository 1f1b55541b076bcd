#include "frame/link.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frame/flow.h"
#include "frame/program.h"
#include "frame/title_screen.h"
#include "support/list_fault_printer.h"
#include "support/number_length.h"
#include "support/scripted_program.h"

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
        LinkCase{"?&q=1,1,9,9&", {k1199For10}, kShown, kOrdinary, std::nullopt},
        // As a teacher types it, the input method on or off, and as a
        // browser encodes that: commas of the input method, blanks,
        // full-width digits, the minus sign, → for =, full-width names and
        // words, capitals.
        LinkCase{
            "?q=8%E3%80%813%E3%80%818%E3%80%813%E2%86%9224", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?q=%EF%BC%98%EF%BC%8C%EF%BC%93%EF%BC%8C%EF%BC%98%EF%BC%8C%EF%BC%93&t=%EF%BC%92%EF%BC%94",
                 {k8383For24},
                 kShown,
                 kOrdinary,
                 std::nullopt},
        LinkCase{"?q=8,%203,%208,%203%20=%2024", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?q=8%203%208%203=24", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?q=%E2%88%925,1,1,1=%E2%88%924",
                 {{{"-5", "1", "1", "1"}, "-4"}},
                 kShown,
                 kOrdinary,
                 std::nullopt},
        LinkCase{"?%EF%BD%91=8,3,8,3=24", {k8383For24}, kShown, kOrdinary, std::nullopt},
        LinkCase{"?%EF%BD%91%EF%BC%9D8,3,8,3=24&%EF%BD%94%EF%BC%9D5",
                 {k8383For24},
                 kShown,
                 kOrdinary,
                 std::nullopt},
        LinkCase{"?Q=1,1,9,9&Answers=OFF&words=%EF%BD%85%EF%BD%81%EF%BD%93%EF%BD%99",
                 {k1199For10},
                 kKeptBack,
                 kEasy,
                 std::nullopt}));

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
        LinkCase{"?q=1,%20,9,9", {}, kShown, kOrdinary, in_list(Kind::EmptyNumber, 1, "")},
        // A "+" a link reads as a blank.
        LinkCase{"?q=+5,1,1,1", {}, kShown, kOrdinary, LinkFault{LinkKind::PlusInLink}},
        LinkCase{"?q=5,1,1,1&t=+5", {}, kShown, kOrdinary, LinkFault{LinkKind::PlusInLink}},
        LinkCase{"?t=24", {}, kShown, kOrdinary, LinkFault{LinkKind::TargetWithoutList}},
        LinkCase{"?q=1,1,9,9&q=2,2,2,4", {}, kShown, kOrdinary, LinkFault{LinkKind::Repeated, "q"}},
        LinkCase{"?q=1,1,9,9&t=5&t=6", {}, kShown, kOrdinary, LinkFault{LinkKind::Repeated, "t"}},
        // Each part is read on its own: a bad list leaves the answers kept
        // back and the easy words; but any fault sets up no puzzle.
        LinkCase{
            "?q=1,1,9,x&answers=off&words=easy", {}, kKeptBack, kEasy, in_list(Kind::NotANumber, 1, "x")},
        LinkCase{"?q=1,1,9,9&words=big", {}, kShown, kOrdinary, LinkFault{LinkKind::Value, "words"}},
        LinkCase{"?q=1,1,9,9&words=easy&words=easy",
                 {},
                 kShown,
                 kOrdinary,
                 LinkFault{LinkKind::Repeated, "words"}},
        LinkCase{"?q=1,1,9,9&words=easy&%EF%BD%97%EF%BD%8F%EF%BD%92%EF%BD%84%EF%BD%93=easy",
                 {},
                 kShown,
                 kOrdinary,
                 LinkFault{LinkKind::Repeated, "words"}},
        // The first set of words is had by naming none.
        LinkCase{"?words=ordinary", {}, kShown, kOrdinary, LinkFault{LinkKind::Value, "words"}},
        LinkCase{"?t=5&t=6", {}, kShown, kOrdinary, LinkFault{LinkKind::Repeated, "t"}},
        // Answers that cannot be read are kept back, for a test in class.
        LinkCase{"?q=1,1,9,9&answers=no", {}, kKeptBack, kOrdinary, LinkFault{LinkKind::Value, "answers"}},
        // A parameter that the program does not read: misspelt, or of
        // another's.
        LinkCase{"?q=8,3,8,3=24&answer=off", {}, kShown, kOrdinary, LinkFault{LinkKind::Unknown, "answer"}},
        LinkCase{"?utm_source=class&q=1,1,9,9&x",
                 {},
                 kShown,
                 kOrdinary,
                 LinkFault{LinkKind::Unknown, "utm_sour..."}},
        LinkCase{"?q=1,1,9,9&%E3%81%82=1", {}, kShown, kOrdinary, LinkFault{LinkKind::Unknown, "?"}},
        LinkCase{"?=5&q=1,1,9,9", {}, kShown, kOrdinary, LinkFault{LinkKind::Unknown, ""}},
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

struct OrderCase {
  const char* query;
  OrderRule rule;
  std::optional<LinkFault> fault;
};

class OrderLink : public ::testing::TestWithParam<OrderCase> {};

// order=free lets the pupil take the numbers in any order, order=typed (as
// no order= at all) keeps them as typed; another value is a fault and
// leaves them as typed. It is written as the other items are.
TEST_P(OrderLink, SetsTheRuleOfTheNumbersOrder) {
  const RunOptions options = read_link(GetParam().query);
  EXPECT_EQ(options.rule, GetParam().rule);
  EXPECT_EQ(options.link_fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Values, OrderLink,
                         ::testing::Values(OrderCase{"?q=1,1,5,8&order=free", OrderRule::Free, std::nullopt},
                                           OrderCase{"?order=free", OrderRule::Free, std::nullopt},
                                           OrderCase{"?q=1,1,5,8&order=typed", OrderRule::Typed,
                                                     std::nullopt},
                                           OrderCase{"?q=1,1,5,8", OrderRule::Typed, std::nullopt},
                                           OrderCase{"?q=1,1,5,8&ORDER=Free", OrderRule::Free, std::nullopt},
                                           OrderCase{"?q=1,1,5,8&order=%EF%BD%86%EF%BD%92%EF%BD%85%EF%BD%85",
                                                     OrderRule::Free, std::nullopt},
                                           OrderCase{"?q=1,1,5,8&order=any", OrderRule::Typed,
                                                     LinkFault{LinkKind::Value, "order"}},
                                           OrderCase{"?q=1,1,5,8&order=free&order=free", OrderRule::Typed,
                                                     LinkFault{LinkKind::Repeated, "order"}}));

TEST(OrderLink, SaysTheValuesItTakes) {
  EXPECT_EQ(fault_text(texts::kLink, *read_link("?order=any").link_fault),
            "order= には typed か free と書きます");
}

// The link maker's query gives the free rule back, and says nothing of the
// typed one.
TEST(OrderLink, IsWrittenForTheFreeRuleAlone) {
  RunOptions options = read_link("?q=1,1,5,8;8,3,8,3=24");
  ASSERT_FALSE(options.link_fault);
  EXPECT_EQ(link_query(options).find("order"), std::string::npos);
  options.rule = OrderRule::Free;
  EXPECT_TRUE(link_query(options).ends_with("&order=free")) << link_query(options);
  EXPECT_EQ(read_link(link_query(options)), options);
}

// words= names the sets it takes: every set of words but the first.
TEST(LinkFaultText, NamesTheSetsOfWordsThatWordsTakes) {
  const std::string text = fault_text(texts::kLink, *read_link("?words=big").link_fault);
  EXPECT_TRUE(text.starts_with("words= には ")) << text;
  for (std::size_t set = 1; set < kWordSets.size(); ++set) {
    EXPECT_NE(text.find(" " + std::string(kWordSets[set].name) + " "), std::string::npos) << text;
  }
  EXPECT_EQ(text.find(kWordSets.front().name), std::string::npos) << text;
}

// What a link opens, as a teacher would try it: the first puzzle, or the
// title screen with the line that names the fault, before any puzzle.
struct OpenedCase {
  const char* link;
  ScreenId first;
  const char* message;  // the title's second notice line; none for a puzzle
};

void PrintTo(const OpenedCase& c, std::ostream* os) { *os << c.link; }

class Opened : public ::testing::TestWithParam<OpenedCase> {};

TEST_P(Opened, IsThePuzzleOrTheTitleWithTheFault) {
  const OpenedCase& c = GetParam();
  testing::ScriptedProgram p("", 1, read_link(c.link));
  std::optional<ScreenId> first;
  run_program(p.program, [&](ScreenId screen) {
    if (!first) first = screen;
  });
  EXPECT_EQ(first, c.first);
  const std::string notice = p.line(kNoticeRow + 1);
  EXPECT_EQ(notice.empty() ? notice : notice.substr(kNoticeColumn), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    AsTyped, Opened,
    ::testing::Values(
        OpenedCase{"?q=1%E3%80%812%E3%80%813%E3%80%814", ScreenId::LessonPuzzle, ""},
        OpenedCase{"?q=%EF%BC%98%EF%BC%8C%EF%BC%93%EF%BC%8C%EF%BC%98%EF%BC%8C%EF%BC%93&t=24",
                   ScreenId::LessonPuzzle, ""},
        OpenedCase{"?q=8,%203,%208,%203%20=%2024", ScreenId::LessonPuzzle, ""},
        OpenedCase{"?q=8,3,8,3%E2%86%9224", ScreenId::LessonPuzzle, ""},
        OpenedCase{"?q=%E2%88%925,1,1,1", ScreenId::LessonPuzzle, ""},
        OpenedCase{"?%EF%BD%91=1,2,3,4", ScreenId::LessonPuzzle, ""},
        OpenedCase{"?q=1,2,3,4&answer=off", ScreenId::Title, "「answer=」という項目はありません"},
        OpenedCase{"?q=1,2,3,4&answers=no", ScreenId::Title, "answers= には off か on と書きます"},
        OpenedCase{"?q=1,2,3,4&words=easy&words=easy", ScreenId::Title, "「words=」が２つあります"},
        OpenedCase{"?q=1,2,3", ScreenId::Title, "１問目の数が３つあります（４つです）"},
        OpenedCase{"?q=1,2,3,4;1,2,x,4", ScreenId::Title, "２問目の「x」は数ではありません"},
        OpenedCase{"?q=+1,2,3,4", ScreenId::Title, "＋は %2B と書きます"}));

}  // namespace
}  // namespace tenarika
