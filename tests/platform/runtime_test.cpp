#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/keys.h"
#include "platform/scripted_device.h"
#include "platform/utf8.h"

namespace tenarika {
namespace {

// A runtime on a key script, with no function-key texts yet.
struct Scripted {
  explicit Scripted(std::string_view keys)
      : device(parse_keys(keys)), rt(std::make_unique<Runtime>(device)) {}
  ScriptedDevice device;
  std::unique_ptr<Runtime> rt;
};

std::string unassigned(int n) { return encode_utf8(kUnassignedFunctionKey + n); }

TEST(FunctionKeys, TypeTheirTextOneCharacterPerRead) {
  Scripted s("{F2}x");
  s.rt->PsKEY(2, "2\r");
  EXPECT_EQ(s.rt->PfINPUT241(1), "2");
  EXPECT_EQ(s.rt->PfINPUT241(1), ENTER);
  EXPECT_EQ(s.rt->PfINPUT241(1), "x");
}

TEST(FunctionKeys, TypeFullWidthText) {
  Scripted s("{F9}");
  s.rt->PsKEY(9, "テナ");
  EXPECT_EQ(s.rt->PfINPUT241(1), "テ");
  EXPECT_EQ(s.rt->PfINPUT241(1), "ナ");
}

TEST(FunctionKeys, WithoutATextReadAsAKeyNoScreenKnows) {
  Scripted s("{F10}{F12}{F3}{F1}");
  for (int key = 1; key <= 12; ++key) s.rt->PsKEY(key, key == 3 ? "" : "k");
  EXPECT_EQ(s.rt->PfINPUT241(1), unassigned(10));
  EXPECT_EQ(s.rt->PfINPUT241(1), unassigned(12));
  EXPECT_EQ(s.rt->PfINPUT241(1), unassigned(3));
  EXPECT_EQ(s.rt->PfINPUT241(1), "k");
  for (std::string_view known :
       {ENTER, BACKSPACE, ESCAPE, RIGHT, LEFT, UP, DOWN, std::string_view("\0", 1)}) {
    EXPECT_NE(unassigned(10), known);
  }
}

TEST(FunctionKeys, BeforeAnyTextAreUnassigned) {
  Scripted s("{F1}");
  EXPECT_EQ(s.rt->PfINPUT241(1), unassigned(1));
}

TEST(Input, ReturnsTheSpecialKeysAsTheirControlCodes) {
  Scripted s("{Enter}{BS}{Esc}{Right}{Left}{Up}{Down} 7+");
  for (std::string_view expected : {ENTER, BACKSPACE, ESCAPE, RIGHT, LEFT, UP, DOWN}) {
    EXPECT_EQ(s.rt->PfINPUT241(1), expected);
  }
  EXPECT_EQ(s.rt->PfINPUT241(1), " ");
  EXPECT_EQ(s.rt->PfINPUT241(1), "7");
  EXPECT_EQ(s.rt->PfINPUT241(1), "+");
}

TEST(Input, EndsTheRunWhenTheKeysRunOut) {
  Scripted s("a");
  EXPECT_EQ(s.rt->PfINPUT241(1), "a");
  EXPECT_THROW(s.rt->PfINPUT241(1), ProgramEnd);
}

TEST(StopKey, WhenOnBreakEndsTheProgram) {
  Scripted s("{Break}");
  s.rt->PsSTOP_ON_OFF(1);
  EXPECT_TRUE(s.rt->stop_key());
  EXPECT_THROW(s.rt->PfINPUT241(1), ProgramEnd);
  EXPECT_EQ(s.device.keys_left(), 0u);
}

TEST(StopKey, WhenOffBreakIsAnOrdinaryKey) {
  Scripted s("{Break}{Break}");
  EXPECT_EQ(s.rt->PfINPUT241(1), "\x03");
  s.rt->PsSTOP_ON_OFF(1);
  s.rt->PsSTOP_ON_OFF(0);
  EXPECT_EQ(s.rt->PfINPUT241(1), "\x03");
}

TEST(Runtime, EndThrowsProgramEnd) {
  Scripted s("");
  EXPECT_THROW(s.rt->PsEND(), ProgramEnd);
}

TEST(Runtime, CountsBeeps) {
  Scripted s("");
  s.rt->PsBEEP();
  s.rt->PsBEEP();
  EXPECT_EQ(s.rt->beep_count(), 2);
}

// A device that notes what the screen showed at each call.
class WatchingDevice : public Device {
 public:
  std::optional<DeviceKey> wait_key(const Screen& screen) override {
    shown.push_back(text_row(screen, 0));
    return DeviceKey{U'k', 0};
  }
  void beep() override { ++beeps; }
  void pause(const Screen& screen, std::chrono::milliseconds duration) override {
    shown.push_back(text_row(screen, 0) + " for " + std::to_string(duration.count()));
  }
  std::vector<std::string> shown;
  int beeps = 0;
};

TEST(Runtime, ShowsTheDeviceTheCurrentScreen) {
  WatchingDevice device;
  auto rt = std::make_unique<Runtime>(device);
  rt->PsPRINTs("one");
  rt->PfINPUT241(1);
  rt->PsPRINTs(" two");
  rt->pause(std::chrono::milliseconds(150));
  rt->PsBEEP();
  EXPECT_EQ(device.shown, (std::vector<std::string>{"one", "one two for 150"}));
  EXPECT_EQ(device.beeps, 1);
}

TEST(Runtime, PrintsAtTheCursorInTheColoursUntilChanged) {
  Scripted s("");
  Runtime& rt = *s.rt;
  rt.PsLOCATE(30, 22);
  rt.PsCOLOR(2);
  rt.PsPRINTs("数値が");
  rt.PsCOLOR(std::nullopt, 5);
  rt.PsPRINT5("x");
  rt.PsPRINTs("y");
  const Screen& screen = rt.screen();
  EXPECT_EQ(text_row(screen, 22), std::string(30, ' ') + "数値がx");
  EXPECT_EQ(screen.cell(30, 22).character_colour, 2);
  EXPECT_EQ(screen.cell(30, 22).cell_colour, 4);
  EXPECT_EQ(screen.cell(36, 22).character_colour, 2);
  EXPECT_EQ(screen.cell(36, 22).cell_colour, 5);
  EXPECT_EQ(text_row(screen, 23), "y");
}

TEST(Runtime, LocateOffTheTextLayerTakesTheNearestEdge) {
  Scripted s("");
  s.rt->PsLOCATE(-5, 99);
  s.rt->PsPRINTs("a");
  s.rt->PsLOCATE(200, -1);
  s.rt->PsPRINTs("b");
  EXPECT_EQ(text_row(s.rt->screen(), 24), "a");
  EXPECT_EQ(text_row(s.rt->screen(), 0), std::string(79, ' ') + "b");
}

TEST(Runtime, ClearingTheTextLeavesTheGraphicsAndHomesTheCursor) {
  Scripted s("");
  Runtime& rt = *s.rt;
  rt.PsLINE(0, 0, 10, 10, 3, LineKind::FilledBox);
  rt.PsLOCATE(5, 5);
  rt.PsPRINTs("text");
  rt.PsCLS(ClsMode::TextOnly);
  EXPECT_EQ(text_dump(rt.screen()), std::string(24, '\n'));
  EXPECT_EQ(rt.screen().graphics[5 * kScreenWidth + 5], 3);
  rt.PsPRINTs("a");
  EXPECT_EQ(text_row(rt.screen(), 0), "a");
  rt.PsCLS(ClsMode::All);
  EXPECT_TRUE(rt.screen().graphics == Image{});
  EXPECT_EQ(text_row(rt.screen(), 0), "");
}

TEST(Runtime, AFilledBoxTakesItsColourForANegativeBorder) {
  Scripted s("");
  s.rt->PsLINE(10, 10, 20, 20, 11, LineKind::FilledBox);
  s.rt->PsLINE(30, 10, 40, 20, 11, LineKind::FilledBox, 2);
  const Image& g = s.rt->screen().graphics;
  EXPECT_EQ(g[10 * kScreenWidth + 10], 11);
  EXPECT_EQ(g[10 * kScreenWidth + 30], 2);
  EXPECT_EQ(g[15 * kScreenWidth + 35], 11);
}

TEST(Runtime, EveryChangeOfTheScreenChangesTheRevision) {
  Scripted s("");
  Runtime& rt = *s.rt;
  const std::vector<std::function<void()>> changes = {
      [&] { rt.PsCLS(ClsMode::All); },
      [&] { rt.PsPRINTs("a"); },
      [&] { rt.PsPRINTend(); },
      [&] { rt.PsSYMBOL40("テ", 0, 0, 1, 1, 13); },
      [&] { rt.PsLINE(0, 0, 5, 5, 3, LineKind::Box); },
      [&] { rt.PsCIRCLE(50, 50, 5, 3); },
      [&] { rt.PsPAINT(50, 50, 3); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const std::uint64_t before = rt.screen().revision;
    changes[i]();
    EXPECT_NE(rt.screen().revision, before) << "change " << i;
  }
}

struct OffScreenCase {
  const char* name;
  std::function<void(Runtime&)> draw;
};

class FarOffScreen : public ::testing::TestWithParam<OffScreenCase> {};

TEST_P(FarOffScreen, IsHarmless) {
  Scripted s("");
  GetParam().draw(*s.rt);
  EXPECT_TRUE(s.rt->screen().graphics == Image{});
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FarOffScreen,
    ::testing::Values(
        OffScreenCase{"Line", [](Runtime& rt) { rt.PsLINE(-100000, -5, -90000, 300, 5, LineKind::Line); }},
        OffScreenCase{"LineBelow",
                      [](Runtime& rt) { rt.PsLINE(INT_MIN, 400, INT_MAX, INT_MAX, 5, LineKind::Line); }},
        OffScreenCase{"Box", [](Runtime& rt) { rt.PsLINE(700, 10, 9000, 300, 5, LineKind::Box); }},
        OffScreenCase{"BoxRoundTheScreen",
                      [](Runtime& rt) { rt.PsLINE(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 5, LineKind::Box); }},
        OffScreenCase{"FilledBox", [](Runtime& rt) { rt.PsLINE(-50, -50, -1, 399, 5, LineKind::FilledBox); }},
        OffScreenCase{"FilledBoxFarOff",
                      [](Runtime& rt) {
                        rt.PsLINE(INT_MAX, INT_MAX, INT_MAX - 9, INT_MAX - 9, 5, LineKind::FilledBox);
                      }},
        OffScreenCase{"Circle", [](Runtime& rt) { rt.PsCIRCLE(-1000, 200, 500, 5); }},
        OffScreenCase{"CircleAtTheLimits", [](Runtime& rt) { rt.PsCIRCLE(INT_MAX, INT_MIN, 1000, 5); }},
        OffScreenCase{"CircleAroundTheScreen", [](Runtime& rt) { rt.PsCIRCLE(320, 200, 1000, 5); }},
        OffScreenCase{"Paint", [](Runtime& rt) { rt.PsPAINT(-1, 200, 5); }},
        OffScreenCase{"PaintFarOff", [](Runtime& rt) { rt.PsPAINT(INT_MIN, INT_MAX, 5); }},
        OffScreenCase{"Symbols", [](Runtime& rt) { rt.PsSYMBOL40("テナリカ", -100000, 20, 3, 2, 11); }},
        OffScreenCase{"SymbolsHugeFactors",
                      [](Runtime& rt) { rt.PsSYMBOL40("テナ", 700, 0, INT_MAX, INT_MAX, 11, -1); }},
        OffScreenCase{"SymbolsBelow", [](Runtime& rt) { rt.PsSYMBOL40("⊿", 624, 400, 1, 1, 11, -1); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
