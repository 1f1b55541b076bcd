#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rule of the easy words, what a pupil of six understands read aloud,
// which every easy text keeps (the program's, the page's, and each line of
// every screen read out in easy words):
//  1. Kanji of the first school year only (KANJIDIC2's grade 1), and 数 and
//     作, the words of the two headings 「数を入れよう」「しきを作ろう」.
//  2. Katakana only in the words of kKatakanaWords: the names テナリカ and
//     ユノハ, the keys and touch (キー, エンターキー, エスケープキー, タッチ),
//     ページ, テスト, and the on-screen keys' names プラス and マイナス; on the
//     link maker, its own things too (リンク, コピー, QRコード).
//  3. No Latin letters but the credit's Ver, a teacher's link items as they
//     are written (q=, t=, %2B) and, on the link maker, QR.
//  4. 、 and 。 as the marks, never ， ､ ｡; ください, never 下さい; a text that
//     ends as a sentence (です, ます, ません, ました, でした, ください) ends
//     with 。 or ？ (or … while something goes on).
//  5. None of the ordinary words' jargon read as kana, where a plain word
//     says it (kJargon: とりけす for けす, かいとう for こたえ, いちらん,
//     けっか, ていせい, せってい, ひょうじ, にゅうりょく, メインメニュー by
//     rule 2, ...).
// Values put into a pattern ({1}) and what stands in 「」 (a symbol or what
// was typed, quoted) are left to the texts they come from.
namespace tenarika::testing {

// Where a text stands: the link maker's page allows the words of its own
// things.
enum class EasyPlace { Program, Maker };

// What breaks the rule in the text, a line each; empty when nothing does.
std::vector<std::string> easy_words_faults(std::string_view text, EasyPlace place = EasyPlace::Program);

}  // namespace tenarika::testing
