// The screen read out as text, for those who cannot see it: the texts and
// the labelled shapes of the graphics layer and the runs of the text layer,
// top to bottom, the rows of a list together, the highlighted item marked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/flow.h"
#include "frame/program.h"
#include "platform/screen_text.h"
#include "support/key_scripts.h"
#include "support/scripted_program.h"

namespace tenarika {
namespace {

using testing::completing_keys;
using testing::insert_keys;
using testing::ScriptedProgram;

const std::string kNumbers = "{F1}1{Enter}2{Enter}3{Enter}4{Enter}";
// The numbers accepted and the target typed; the value hidden, or shown.
std::string palette(const char* target, bool shown = false) {
  return kNumbers + "{F1}" + target + "{Enter}{F1}" + (shown ? "{F2}" : "{F1}");
}

const std::vector<std::string> kPaletteMenu = {
    "１ ＋", "２ －", "３ ×", "４ ÷", "５ （", "６ ）", "７ 取消", "８ 完成", "９ メインメニューへ"};
const std::vector<std::string> kPaletteBoxes = {
    "＋", "－", "×", "÷", "（", "）", "取消", "完成", "メインメニューへ"};
const std::vector<std::string> kOutcomeMenu = {
    "１ もう一度行う（選択中）", "２ 計算結果の変更", "３ 最初から行う",
    "４ メインメニューへ",       "５ 解答を見る",     "６ 計算の順番を見る"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

const std::vector<std::string> kTenPrompt = {"式設定", "４つの値で，１０となる式を作って下さい。"};

struct ReadingCase {
  const char* name;
  std::string keys;
  std::vector<std::string> lines;
};

class ScreenReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ScreenReading, ReadsTheScreenLineByLine) {
  ScriptedProgram p(GetParam().keys);
  run_program(p.program);
  EXPECT_EQ(screen_text(p.program.console.screen()), GetParam().lines)
      << text_dump(p.program.console.screen());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenReading,
    ::testing::Values(
        ReadingCase{
            "Title",
            "",
            {"テナリカ", "勉強することを　↑↓で選び，エンターキーを押しましょう｡", "１ テナリカ（選択中）",
             "２ 終わり", "３ おまかせ問題", "ユノハ工房 98年10月15日作成 Ver2.00"}},
        ReadingCase{"TitleAfterAnArrow",
                    "{Down}",
                    {"テナリカ", "勉強することを　↑↓で選び，エンターキーを押しましょう｡", "１ テナリカ",
                     "２ 終わり（選択中）", "３ おまかせ問題", "ユノハ工房 98年10月15日作成 Ver2.00"}},
        ReadingCase{"NumberEntry", "{F1}", {"数値データ入力", "１つ目の数値を入力して下さい。"}},
        ReadingCase{"TargetEntry",
                    kNumbers + "{F1}",
                    {"数値データ入力", "計算結果の値を入力して下さい。", "１つ目の数値＝１",
                     "２つ目の数値＝２", "３つ目の数値＝３", "４つ目の数値＝４"}},
        ReadingCase{"Palette", palette("10"),
                    joined({kTenPrompt,
                            {"１２３４", "１ ＋（選択中）", "２ －", "３ ×", "４ ÷", "５ （", "６ ）",
                             "７ 取消", "８ 完成", "９ メインメニューへ"},
                            kPaletteBoxes})},
        ReadingCase{"JudgedRight", palette("10") + completing_keys("#+#+#+#"),
                    joined({kTenPrompt, {"１＋２＋３＋４", "＝１０", "正解"}, kPaletteMenu, kOutcomeMenu})},
        ReadingCase{"JudgedWrongWithTheValue", palette("11", true) + completing_keys("#+#+#+#"),
                    joined({{"式設定", "４つの値で，１１となる式を作って下さい。", "１＋２＋３＋４", "＝１０",
                             "不正解"},
                            kPaletteMenu,
                            kOutcomeMenu})},
        ReadingCase{
            "JudgedWrongWithoutTheValue", palette("11") + completing_keys("#+#+#+#"),
            joined({{"式設定", "４つの値で，１１となる式を作って下さい。", "１＋２＋３＋４", "不正解"},
                    kPaletteMenu,
                    kOutcomeMenu})},
        ReadingCase{"ListingWaitingForAKey", palette("2") + completing_keys("#+#+#+#") + "{F5}",
                    joined({{"式設定", "４つの値で，２となる式を作って下さい。", "１＋２＋３＋４", "不正解"},
                            kPaletteMenu,
                            {"２になる式（１７通り）", "（（１＋２）＋３）－４", "１＋（２＋（３－４））",
                             "（１＋（２＋３））－４", "１＋（（２＋３）－４）", "（１＋２）＋（３－４）",
                             "－（（（１－２）＋３）－４）", "－（（１－２）＋（３－４））",
                             "－（１－（（２－３）＋４））", "－（１－（２－（３－４）））",
                             "－（（１－（２－３））－４）", "（（１×２）×３）－４",
                             "続きがあります。何かキーを押して下さい。"}})},
        ReadingCase{"TheWorking", palette("10") + completing_keys("#+#+#+#") + "{F6}",
                    joined({kTenPrompt,
                            {"１＋２＋３＋４", "＝１０", "正解"},
                            kPaletteMenu,
                            {"計算の順番", "１＋２＝３", "３＋３＝６", "６＋４＝１０"}})},
        ReadingCase{"InsertionCursor", palette("10") + "{F1}{Right}{Right}",
                    joined({kTenPrompt, {"１２｜３４"}, kPaletteMenu, kPaletteBoxes})},
        ReadingCase{"DeleteHighlight", palette("10") + insert_keys(1, 2) + "{F7}{Right}",
                    joined({kTenPrompt, {"１［＋］２３４"}, kPaletteMenu, kPaletteBoxes})},
        ReadingCase{
            "NumberRefused", palette("10") + "{F7}{Enter}",
            joined({kTenPrompt, {"１２３４"}, kPaletteMenu, {"数値は取り消せません｡"}, kPaletteBoxes})},
        ReadingCase{"SyntaxError", palette("10") + completing_keys("#+#+#+#+"),
                    joined({kTenPrompt, {"１＋２＋３＋４＋"}, kPaletteMenu, {"式が不適切です。"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes that erase the prompt and the typed characters reach x 300,
// the left column of the list lines, whose labels stay with their pixels.
TEST(ScreenReading, TheNumberScreenReadsAllFourListLines) {
  ScriptedProgram p(kNumbers);
  run_program(p.program);
  EXPECT_EQ(screen_text(p.program.console.screen()),
            (std::vector<std::string>{"数値データ入力", "これでいいですか？", "１ 訂正しない（選択中）",
                                      "２ １つ目を訂正する", "３ ２つ目を訂正する", "４ ３つ目を訂正する",
                                      "５ ４つ目を訂正する", "６ メインメニューへ", "１つ目の数値＝１",
                                      "２つ目の数値＝２", "３つ目の数値＝３", "４つ目の数値＝４"}));
}

}  // namespace
}  // namespace tenarika
