// The page's own texts (its on-screen keys and notices, in index.html) and
// the link maker's (teacher.html) stand in every set of words of the
// program, and in easy words have kanji of the first two school years
// only: a page as it shows in a set NAME leaves out every element of the
// other sets' data-words and names with data-NAME-label where an element
// has one instead of its aria-label.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "frame/texts.h"
#include "support/easy_words.h"
#include "support/kanji_grades.h"

namespace tenarika {
namespace {

using testing::easy_words_faults;
using testing::EasyPlace;
using testing::later_kanji;

constexpr std::string_view kPages[] = {"index.html", "teacher.html"};

std::string page_source(std::string_view page) {
  std::ifstream in(TENARIKA_SOURCE_DIR "/src/platform/web/site/" + std::string(page), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// The text from open up to the end of the next close, taken out.
void cut(std::string& html, std::string_view open, std::string_view close) {
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
    const std::size_t end = html.find(close, at);
    html.erase(at, end == std::string::npos ? std::string::npos : end + close.size() - at);
  }
}

// The value of an attribute of a tag ("name=\"...\""), or nothing.
std::string attribute(std::string_view tag, std::string_view name) {
  const std::string written = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(written);
  if (at == std::string_view::npos) return "";
  const std::size_t start = at + written.size();
  return std::string(tag.substr(start, tag.find('"', start) - start));
}

// The page's body without its comments and scripts.
std::string page_body(std::string_view page) {
  std::string html = page_source(page);
  cut(html, "<!--", "-->");
  html.erase(0, html.find("<body"));
  cut(html, "<script>", "</script>");
  return html;
}

// The values of an attribute in the page, each once.
std::set<std::string> values_of(std::string_view html, std::string_view name) {
  std::set<std::string> values;
  const std::string written = " " + std::string(name) + "=\"";
  for (std::size_t at = html.find(written); at != std::string_view::npos; at = html.find(written, at + 1)) {
    const std::size_t start = at + written.size();
    values.emplace(html.substr(start, html.find('"', start) - start));
  }
  return values;
}

// Whether the easy words' advice to the teacher, which opens with
// （先生へ）, is among the texts.
enum class Advice { Shown, LeftOut };

// The body's texts and names as the page shows them in the words given,
// each on a line.
std::string shown_texts(std::string_view page, std::string_view words, Advice advice = Advice::Shown) {
  std::string html = page_body(page);
  if (advice == Advice::LeftOut) cut(html, "<span data-words=\"easy\">（先生へ）", "</span>");
  for (const WordSet& other : kWordSets) {
    if (other.name == words) continue;
    const std::string marked = " data-words=\"" + std::string(other.name) + "\"";
    for (std::size_t at = html.find(marked); at != std::string::npos; at = html.find(marked)) {
      const std::size_t open = html.rfind('<', at);
      const std::string name = html.substr(open + 1, html.find_first_of(" >", open) - open - 1);
      const std::size_t close = html.find("</" + name + ">", at);
      html.erase(open, close + name.size() + 3 - open);
    }
  }
  std::string shown;
  for (std::size_t at = html.find('<'); at != std::string::npos;) {
    const std::size_t end = html.find('>', at);
    const std::string_view tag(html.data() + at, end - at);
    const std::string own_label = attribute(tag, "data-" + std::string(words) + "-label");
    shown += (own_label.empty() ? attribute(tag, "aria-label") : own_label) + "\n";
    at = html.find('<', end);
    shown += html.substr(end + 1, (at == std::string::npos ? html.size() : at) - end - 1) + "\n";
  }
  return shown;
}

constexpr std::string_view kEasy = kWordSets[*word_set_named("easy")].name;
constexpr std::string_view kFirst = kWordSets.front().name;

TEST(PageWords, EveryTextStandsInEverySetOfTheProgram) {
  for (const std::string_view page : kPages) {
    SCOPED_TRACE(page);
    const std::string html = page_body(page);
    std::set<std::string> names;
    for (const WordSet& set : kWordSets) {
      names.emplace(set.name);
      EXPECT_GT(count(html, " data-words=\"" + std::string(set.name) + "\""), 0u) << set.name;
      EXPECT_EQ(count(html, " data-words=\"" + std::string(set.name) + "\""),
                count(html, " data-words=\"" + std::string(kFirst) + "\""))
          << set.name;
    }
    EXPECT_EQ(values_of(html, "data-words"), names);
  }
  EXPECT_NE(shown_texts("index.html", kFirst).find("決定"), std::string::npos);
  EXPECT_NE(shown_texts("index.html", kEasy).find("きめる"), std::string::npos);
  EXPECT_NE(shown_texts("index.html", kEasy).find("テナリカのがめん"), std::string::npos);
}

TEST(PageWords, TheEasyOnesHaveKanjiOfTheFirstTwoSchoolYearsOnly) {
  for (const std::string_view page : kPages) {
    SCOPED_TRACE(page);
    const std::string shown = shown_texts(page, kEasy);
    EXPECT_EQ(later_kanji(shown), "") << shown;
    // Without them the check would see the ordinary texts.
    EXPECT_NE(later_kanji(shown_texts(page, kFirst)), "");
  }
  EXPECT_NE(shown_texts("index.html", kEasy).find("もどる"), std::string::npos);
}

// In easy words every text that a page shows, and every name, keeps the
// rule of the easy words (support/easy_words.h), but the advice to the
// teacher, which opens with （先生へ） (how to put the page up, which
// browser to use); the link maker's texts may name its own things.
TEST(PageWords, TheEasyOnesKeepTheRuleOfEasyWords) {
  for (const std::string_view page : kPages) {
    SCOPED_TRACE(page);
    const EasyPlace place = page == "teacher.html" ? EasyPlace::Maker : EasyPlace::Program;
    const std::string shown = shown_texts(page, kEasy, Advice::LeftOut);
    for (std::size_t start = 0, end; start < shown.size(); start = end + 1) {
      end = shown.find('\n', start);
      const std::string_view line = std::string_view(shown).substr(start, end - start);
      for (const std::string& fault : easy_words_faults(line, place)) ADD_FAILURE() << line << ": " << fault;
    }
    EXPECT_EQ(shown.find("（先生へ）"), std::string::npos);
  }
  EXPECT_NE(shown_texts("index.html", kEasy).find("（先生へ）"), std::string::npos) << "the advice left out";
}

}  // namespace
}  // namespace tenarika
