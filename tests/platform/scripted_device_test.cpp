#include "platform/scripted_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/keys.h"

namespace tenarika {
namespace {

constexpr Key ch(char32_t c) { return Key::typed(c); }
constexpr Key fn(int n) { return Key::function_key(n); }

struct ScriptCase {
  const char* name;
  const char* script;
  std::vector<Key> keys;
};

class KeyScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScript, ParsesIntoKeys) { EXPECT_EQ(parse_keys(GetParam().script), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScript,
    ::testing::Values(
        ScriptCase{"Empty", "", {}}, ScriptCase{"Characters", "12+-", {ch('1'), ch('2'), ch('+'), ch('-')}},
        ScriptCase{"BlanksAreKeys", " a \t", {ch(' '), ch('a'), ch(' '), ch('\t')}},
        // Full-width forms are the keys of their half-width ones, ー and −
        // the minus key and ・ the slash, as an input method types them, and
        // × and ÷ the keys of their operators.
        ScriptCase{"FullWidth", "テ１＋－ー−", {ch(U'テ'), ch('1'), ch('+'), ch('-'), ch('-'), ch('-')}},
        ScriptCase{
            "FullWidthSymbols",
            "＊×／÷・（）ａＺ＝",
            {ch('*'), ch('*'), ch('/'), ch('/'), ch('/'), ch('('), ch(')'), ch('a'), ch('Z'), ch('=')}},
        ScriptCase{"OtherCharactersStay", "　。ー＿", {ch(U'　'), ch(U'。'), ch('-'), ch('_')}},
        ScriptCase{"ControlCharactersAreCharacters", "\r\x1b\b", {ch('\r'), ch('\x1b'), ch('\b')}},
        ScriptCase{"Named",
                   "{Enter}{BS}{Esc}{Right}{Left}{Up}{Down}{Home}{End}{Break}{Other}",
                   {kEnter, kBackspace, kEscape, kRight, kLeft, kUp, kDown, kHome, kEnd, kBreak, kOtherKey}},
        ScriptCase{"FunctionKeys", "{F1}{F9}{F10}{F12}", {fn(1), fn(9), fn(10), fn(12)}},
        ScriptCase{"Mixed", "3{Down}{F2}0", {ch('3'), kDown, fn(2), ch('0')}},
        ScriptCase{"Taps", "{Tap 0,0}{Tap 639,399}", {Key::tap(0, 0), Key::tap(639, 399)}}),
    [](const auto& info) { return std::string(info.param.name); });

class BadKeyScript : public ::testing::TestWithParam<const char*> {};

TEST_P(BadKeyScript, Throws) { EXPECT_THROW(parse_keys(GetParam()), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(Scripts, BadKeyScript,
                         ::testing::Values("{Foo}", "{enter}", "{home}", "{}", "{F0}", "{F13}", "{F01}",
                                           "{F}", "{Enter", "a{", "{{Enter}}", "{Tap}", "{Tap 1}", "{Tap 1,}",
                                           "{Tap ,1}", "{Tap -1,2}", "{Tap 1,2,3}", "{Tap 12345,1}"));

TEST(ScriptedDevice, HandsOutTheKeysInOrderAndThenNothing) {
  ScriptedDevice device(parse_keys("a{F3}"));
  const auto screen = std::make_unique<Screen>();
  EXPECT_EQ(device.keys_left(), 2u);
  EXPECT_EQ(device.wait_key(*screen), ch('a'));
  EXPECT_EQ(device.wait_key(*screen), fn(3));
  EXPECT_EQ(device.wait_key(*screen), std::nullopt);
  EXPECT_EQ(device.wait_key(*screen), std::nullopt);
  EXPECT_EQ(device.keys_left(), 0u);
}

}  // namespace
}  // namespace tenarika
