#include "frame/link.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/list_fault_printer.h"

namespace tenarika {
namespace {

using Kind = ListFault::Kind;

const Puzzle k8383For24{{"8", "3", "8", "3"}, "24"};
const Puzzle k1199For10{{"1", "1", "9", "9"}, "10"};
const Puzzle k2224For10{{"2", "2", "2", "4"}, "10"};

// What a link sets up: its puzzles, the answers, the words, and the fault.
struct LinkCase {
  const char* query;
  std::vector<Puzzle> puzzles;
  Answers answers;
  WordSet words;
  std::optional<ListFault> fault;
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
constexpr WordSet kOrdinary = WordSet::Ordinary;
constexpr WordSet kEasy = WordSet::Easy;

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
        LinkCase{"?q=1,1,9,a", {}, kShown, kOrdinary, ListFault{Kind::NotANumber, 1, "a"}},
        LinkCase{"?q=1,2,3,4,5", {}, kShown, kOrdinary, ListFault{Kind::NumberCount, 1, "5"}},
        LinkCase{"?q=1234", {}, kShown, kOrdinary, ListFault{Kind::NumberCount, 1, "1"}},
        LinkCase{"?q=1111,2,3,4", {}, kShown, kOrdinary, ListFault{Kind::TooLong, 1, "1111"}},
        LinkCase{"?q=", {}, kShown, kOrdinary, ListFault{Kind::EmptyEntry, 1, ""}},
        LinkCase{"?q", {}, kShown, kOrdinary, ListFault{Kind::EmptyEntry, 1, ""}},
        LinkCase{"?q=1,1,9,9;;2,2,2,4", {}, kShown, kOrdinary, ListFault{Kind::EmptyEntry, 2, ""}},
        LinkCase{"?q=1,1,9,9;8,3,8,3=x", {}, kShown, kOrdinary, ListFault{Kind::NotANumber, 2, "x"}},
        LinkCase{"?q=1,1,9,9&t=", {}, kShown, kOrdinary, ListFault{Kind::EmptyTarget, 0, ""}},
        LinkCase{"?q=1,1,9,9&t=abc", {}, kShown, kOrdinary, ListFault{Kind::NotANumber, 0, "abc"}},
        LinkCase{"?q=1,%20,9,9", {}, kShown, kOrdinary, ListFault{Kind::EmptyNumber, 1, ""}},
        // A "+" a link reads as a blank.
        LinkCase{"?q=+5,1,1,1", {}, kShown, kOrdinary, ListFault{Kind::PlusInLink, 0, ""}},
        LinkCase{"?q=5,1,1,1&t=+5", {}, kShown, kOrdinary, ListFault{Kind::PlusInLink, 0, ""}},
        LinkCase{"?t=24", {}, kShown, kOrdinary, ListFault{Kind::TargetWithoutList, 0, ""}},
        LinkCase{"?q=1,1,9,9&q=2,2,2,4", {}, kShown, kOrdinary, ListFault{Kind::Repeated, 0, "q"}},
        LinkCase{"?q=1,1,9,9&t=5&t=6", {}, kShown, kOrdinary, ListFault{Kind::Repeated, 0, "t"}},
        // Each part is read on its own: a bad list leaves the answers kept
        // back and the easy words, a bad word set leaves the list.
        LinkCase{
            "?q=1,1,9,x&answers=off&words=easy", {}, kKeptBack, kEasy, ListFault{Kind::NotANumber, 1, "x"}},
        LinkCase{"?q=1,1,9,9&words=big", {k1199For10}, kShown, kOrdinary, ListFault{Kind::WordsValue, 0, ""}},
        // Answers that cannot be read are kept back, for a test in class.
        LinkCase{"?q=1,1,9,9&answers=no",
                 {k1199For10},
                 kKeptBack,
                 kOrdinary,
                 ListFault{Kind::AnswersValue, 0, ""}},
        LinkCase{"?answers", {}, kKeptBack, kOrdinary, ListFault{Kind::AnswersValue, 0, ""}},
        LinkCase{"?answers=on&answers=on", {}, kKeptBack, kOrdinary, ListFault{Kind::Repeated, 0, "answers"}},
        LinkCase{"?q=1,1,9,9&q=1,1,9,9&answers=maybe",
                 {},
                 kKeptBack,
                 kOrdinary,
                 ListFault{Kind::Repeated, 0, "q"}},
        // A "%" that starts no escape stays as it is.
        LinkCase{"?q=1,1,9,%9", {}, kShown, kOrdinary, ListFault{Kind::NotANumber, 1, "%9"}}));

}  // namespace
}  // namespace tenarika
