#include "platform/terminal_console.h"

#define NCURSES_NOMACROS  // curses' macros would rewrite names like clear() below
#include <curses.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/signals.h"

namespace costos {
namespace {

using terminal::InputEvent;
using terminal::MouseReport;

Key ext(int scan) {
  return keys::extended(scan);
}
Key chr(int c) {
  return keys::plain(static_cast<char>(c));
}

TEST(TerminalKeys, KeyCodesGiveTheDosKeys) {
  struct Case {
    int code;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {KEY_F(1), ext(59)},
      {KEY_F(5), ext(63)},
      {KEY_F(10), ext(68)},
      {KEY_F(11), std::nullopt},
      {KEY_F(13), std::nullopt},
      {KEY_UP, ext(72)},
      {KEY_DOWN, ext(80)},
      {KEY_LEFT, ext(75)},
      {KEY_RIGHT, ext(77)},
      {KEY_HOME, ext(71)},
      {KEY_END, ext(79)},
      {KEY_PPAGE, ext(73)},
      {KEY_NPAGE, ext(81)},
      {KEY_IC, ext(82)},
      {KEY_DC, ext(83)},
      {KEY_A1, ext(71)},
      {KEY_A3, ext(73)},
      {KEY_C1, ext(79)},
      {KEY_C3, ext(81)},
      {KEY_FIND, ext(71)},
      {KEY_SELECT, ext(79)},
      {KEY_BACKSPACE, chr(8)},
      {KEY_ENTER, chr(13)},
      {KEY_B2, std::nullopt},
      {KEY_RESIZE, std::nullopt},
      {KEY_MOUSE, std::nullopt},
      {KEY_BTAB, std::nullopt},
      {KEY_MAX + 30, std::nullopt},  // a modified cursor key terminfo names (kUP5)
  };
  for (const auto& c : cases) {
    EXPECT_EQ(terminal::keyOfKeyCode(c.code), c.key) << keyname(c.code);
  }
}

TEST(TerminalKeys, CharactersArriveAsCp437) {
  struct Case {
    char32_t ch;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {U'a', chr('a')},      {U'Z', chr('Z')},
      {U' ', chr(' ')},      {U'~', chr('~')},
      {U'\u00E1', chr(160)}, {U'\u00E9', chr(130)},
      {U'\u00ED', chr(161)}, {U'\u00F3', chr(162)},
      {U'\u00FA', chr(163)}, {U'\u00F1', chr(164)},
      {U'\u00D1', chr(165)}, {U'\u00FC', chr(129)},
      {U'\u00BF', chr(168)}, {U'\u00A1', chr(173)},
      {U'\r', chr(13)},      {U'\n', chr(13)},
      {U'\t', chr(9)},       {0x7F, chr(8)},
      {0x08, chr(8)},        {0x03, chr(3)},
      {0, std::nullopt},     {U'\u20AC', std::nullopt},  // the euro sign: not in CP437
      {0x85, std::nullopt},  {U'\U0001F600', std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(terminal::keyOfCharacter(c.ch), c.key) << static_cast<unsigned>(c.ch);
  }
}

InputEvent code(int c) {
  return {true, static_cast<char32_t>(c)};
}
std::vector<InputEvent> text(std::u32string_view s) {
  std::vector<InputEvent> out;
  for (char32_t c : s) out.push_back({false, c});
  return out;
}
std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Feeds the events through the decoder as the console does, and collects the keys.
std::vector<Key> decodeAll(const std::vector<InputEvent>& events, MouseReport mouse) {
  std::deque<InputEvent> queue(events.begin(), events.end());
  terminal::ReadMore more = [&]() -> std::optional<InputEvent> {
    if (queue.empty()) return std::nullopt;
    auto e = queue.front();
    queue.pop_front();
    return e;
  };
  std::vector<Key> keys;
  while (auto e = more()) {
    if (auto k = terminal::decodeInput(*e, more, queue, mouse)) keys.push_back(*k);
  }
  return keys;
}

TEST(TerminalKeys, EscapeSequencesGiveOneKeyOrNone) {
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    std::vector<Key> keys;
    MouseReport mouse = MouseReport::X10;
  };
  const Case cases[] = {
      {"Esc alone", text(U"\x1b"), {chr(27)}},
      {"Esc typed twice", text(U"\x1b\x1b"), {chr(27), chr(27)}},
      {"Esc ahead of F1", text(U"\x1b") + std::vector{code(KEY_F(1))}, {chr(27), ext(59)}},
      {"Alt chord", text(U"\x1bx"), {}},
      {"Alt chord, then a letter", text(U"\x1bxa"), {chr('a')}},
      {"Ctrl+Up, unknown", text(U"\x1b[1;5Ab"), {chr('b')}},
      {"Shift+Del, unknown", text(U"\x1b[3;2~"), {}},
      {"Up, not in terminfo", text(U"\x1b[A"), {ext(72)}},
      {"Home as CSI 1 H", text(U"\x1b[1H"), {ext(71)}},
      {"End as SS3", text(U"\x1bOF"), {ext(79)}},
      {"Del as CSI 3 ~", text(U"\x1b[3~"), {ext(83)}},
      {"PgDn as CSI 6 ~", text(U"\x1b[6~"), {ext(81)}},
      {"F5 as CSI 15 ~", text(U"\x1b[15~"), {ext(63)}},
      {"F6 as CSI 17 ~", text(U"\x1b[17~"), {ext(64)}},
      {"F10 as CSI 21 ~", text(U"\x1b[21~"), {ext(68)}},
      {"F12, no DOS key", text(U"\x1b[24~"), {}},
      {"F1 of the Linux console", text(U"\x1b[[A"), {ext(59)}},
      {"F5 of the Linux console", text(U"\x1b[[E"), {ext(63)}},
      {"F1 as SS3", text(U"\x1bOP"), {ext(59)}},
      {"F4 as SS3", text(U"\x1bOS"), {ext(62)}},
      {"keypad 0 in application mode", text(U"\x1bOp"), {chr('0')}},
      {"keypad 9 in application mode", text(U"\x1bOy"), {chr('9')}},
      {"keypad Enter in application mode", text(U"\x1bOM"), {chr(13)}},
      {"keypad minus in application mode", text(U"\x1bOm"), {chr('-')}},
      {"sequence cut short by Enter", text(U"\x1b[\r"), {chr(13)}},
      {"sequence cut short by a key", text(U"\x1b[1") + std::vector{code(KEY_F(2))}, {ext(60)}},
      {"SS3 cut short by a key", text(U"\x1bO") + std::vector{code(KEY_UP)}, {ext(72)}},
      {"old mouse report, raw", text(U"\x1b[M !!y"), {chr('y')}},
      {"SGR mouse report, raw", text(U"\x1b[<0;10;5Mz"), {chr('z')}},
      {"endless sequence", text(U"\x1b[" + std::u32string(100, U'1') + U"~"), {}},
      {"mouse key, old report",
       std::vector{code(KEY_MOUSE)} + text(U" !!z"),
       {chr('z')},
       MouseReport::X10},
      {"mouse key, SGR report press",
       std::vector{code(KEY_MOUSE)} + text(U"0;10;5Mz"),
       {chr('z')},
       MouseReport::Sgr},
      {"mouse key, SGR report release",
       std::vector{code(KEY_MOUSE)} + text(U"0;10;5mz"),
       {chr('z')},
       MouseReport::Sgr},
      {"resize between keys", std::vector{code(KEY_RESIZE)} + text(U"a"), {chr('a')}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeAll(c.events, c.mouse), c.keys) << c.name;
  }
}

TEST(TerminalColours, PaletteFollowsWhatTheTerminalOffers) {
  using terminal::ColourDepth;
  struct Case {
    bool hasColours;
    int colours, pairs;
    ColourDepth depth;
  };
  const Case cases[] = {
      {false, 0, 0, ColourDepth::Mono},   {true, 8, 64, ColourDepth::Eight},
      {true, 8, 32, ColourDepth::Mono},   {true, 16, 256, ColourDepth::Sixteen},
      {true, 16, 64, ColourDepth::Eight}, {true, 256, 65536, ColourDepth::Sixteen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(terminal::choosePalette(c.hasColours, c.colours, c.pairs, true).depth, c.depth)
        << c.colours << " colours, " << c.pairs << " pairs";
  }
}

TEST(TerminalColours, AttributesShowInTheirDosColours) {
  using terminal::ColourDepth;
  using terminal::Palette;
  const Palette sixteen{ColourDepth::Sixteen, true};
  const Palette sixteenNoBlink{ColourDepth::Sixteen, false};
  const Palette eight{ColourDepth::Eight, true};
  const Palette mono{ColourDepth::Mono, true};
  struct Case {
    const char* name;
    std::uint8_t attribute;
    Palette palette;
    terminal::PairColours colours;
    bool bold, blink, reverse;
  };
  const Case cases[] = {
      {"7 on 0", 0x07, sixteen, {COLOR_WHITE, COLOR_BLACK}, false, false, false},
      {"15 on 1", 0x1F, sixteen, {COLOR_WHITE + 8, COLOR_BLUE}, false, false, false},
      {"14 on 1 (yellow)", 0x1E, sixteen, {COLOR_YELLOW + 8, COLOR_BLUE}, false, false, false},
      {"6 on 0 (brown)", 0x06, sixteen, {COLOR_YELLOW, COLOR_BLACK}, false, false, false},
      {"0 on 7", 0x70, sixteen, {COLOR_BLACK, COLOR_WHITE}, false, false, false},
      {"4 on 3", 0x34, sixteen, {COLOR_RED, COLOR_CYAN}, false, false, false},
      {"8 on 5", 0x58, sixteen, {COLOR_BLACK + 8, COLOR_MAGENTA}, false, false, false},
      {"blinking 12 on 2", 0xAC, sixteen, {COLOR_RED + 8, COLOR_GREEN}, false, true, false},
      {"blinking 12 on 2 without blink",
       0xAC,
       sixteenNoBlink,
       {COLOR_RED + 8, COLOR_GREEN + 8},
       false,
       false,
       false},
      {"15 on 1, eight colours", 0x1F, eight, {COLOR_WHITE, COLOR_BLUE}, true, false, false},
      {"3 on 4, eight colours", 0x43, eight, {COLOR_CYAN, COLOR_RED}, false, false, false},
      {"blinking 7 on 0, eight colours",
       0x87,
       eight,
       {COLOR_WHITE, COLOR_BLACK},
       false,
       true,
       false},
      {"0 on 7, mono", 0x70, mono, {COLOR_WHITE, COLOR_BLACK}, false, false, true},
      {"15 on 0, mono", 0x0F, mono, {COLOR_WHITE, COLOR_BLACK}, true, false, false},
  };
  for (const auto& c : cases) {
    auto look = terminal::lookOf(c.attribute, c.palette);
    EXPECT_EQ(terminal::pairColours(look.pair, c.palette), c.colours) << c.name;
    EXPECT_EQ(look.bold, c.bold) << c.name;
    EXPECT_EQ(look.blink, c.blink) << c.name;
    EXPECT_EQ(look.reverse, c.reverse) << c.name;
  }
}

TEST(TerminalColours, PairsStayWithinTheTerminalsAndDifferByColour) {
  using terminal::ColourDepth;
  for (auto palette : {terminal::Palette{ColourDepth::Sixteen, false},
                       terminal::Palette{ColourDepth::Sixteen, true},
                       terminal::Palette{ColourDepth::Eight, true}}) {
    int n = terminal::pairsUsed(palette);
    EXPECT_EQ(terminal::lookOf(0x07, palette).pair, 0);  // curses' own white on black
    std::vector<int> owner(n, -1);
    for (int a = 0; a < 256; ++a) {
      int pair = terminal::lookOf(static_cast<std::uint8_t>(a), palette).pair;
      ASSERT_GE(pair, 0);
      ASSERT_LT(pair, n);
      auto colours = terminal::pairColours(pair, palette);
      ASSERT_GE(colours.foreground, 0);
      ASSERT_LT(colours.foreground, palette.depth == ColourDepth::Sixteen ? 16 : 8);
      ASSERT_LT(colours.background, palette.depth == ColourDepth::Sixteen ? 16 : 8);
    }
    // Every pair shows a different pair of colours.
    for (int p = 0; p < n; ++p) {
      for (int q = p + 1; q < n; ++q) {
        ASSERT_NE(terminal::pairColours(p, palette), terminal::pairColours(q, palette));
      }
    }
  }
}

TEST(TerminalScreen, ChangedCellsAreExactlyTheOnesThatDiffer) {
  Screen a;
  Screen b;
  EXPECT_TRUE(terminal::changedCells(a.cells, b.cells).empty());
  b.put(1, 1, 'x', 0x07);
  b.put(3, 10, ' ', 0x1F);  // same character, new colour
  b.put(25, 80, '\xDA', 0x07);
  EXPECT_THAT(terminal::changedCells(a.cells, b.cells),
              testing::ElementsAre(0, 2 * 80 + 9, 25 * 80 - 1));
}

TEST(TerminalScreen, PlainTextLeavesOffTrailingBlanks) {
  Screen s;
  writeText(s, 1, 1, "\xDA\xC4\xBF", 0x1F);
  writeText(s, 3, 5,
            utf8ToCp437("\xC3\x91"
                        "and\xC3\xBA ") +
                "\x18",
            0x07);
  EXPECT_EQ(terminal::plainText(s.cells),
            "\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90\n\n    \xC3\x91"
            "and\xC3\xBA \xE2\x86\x91\n");
  EXPECT_EQ(terminal::plainText(Screen().cells), "");
}

// A console on a file (what it writes) and a pipe (what it reads), for a named terminal type.
struct Wired {
  explicit Wired(const char* type) {
    out = std::tmpfile();
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    in = fdopen(fds[0], "r");
    writeEnd = fds[1];
    console = std::make_unique<TerminalConsole>(TerminalStreams{out, in, type});
  }
  ~Wired() {
    console.reset();
    if (writeEnd >= 0) close(writeEnd);
    std::fclose(in);
    std::fclose(out);
  }
  void type(std::string_view bytes) const {
    ASSERT_EQ(write(writeEnd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void closeInput() {
    close(writeEnd);
    writeEnd = -1;
  }
  std::string written() const {
    std::fflush(out);
    struct stat st {};
    fstat(fileno(out), &st);
    std::string s(static_cast<std::size_t>(st.st_size), '\0');
    if (pread(fileno(out), s.data(), s.size(), 0) != static_cast<ssize_t>(s.size())) s.clear();
    return s;
  }

  std::FILE* out = nullptr;
  std::FILE* in = nullptr;
  int writeEnd = -1;
  std::unique_ptr<TerminalConsole> console;
};

TEST(TerminalConsoleOutput, SendsOnlyWhatChanged) {
  Wired w("xterm-256color");
  Screen s;
  writeText(s, 2, 3, "Nombre:", 0x1F);
  clearArea(s, 2, 11, 2, 40, 0x70);
  s.cursor = {2, 11, true, false};
  w.console->present(s);
  std::size_t afterFirst = w.written().size();
  EXPECT_GT(afterFirst, 0u);

  w.console->present(s);
  EXPECT_EQ(w.written().size(), afterFirst) << "nothing changed, nothing sent";

  s.put(2, 11, 'A', 0x70);
  s.cursor.col = 12;
  w.console->present(s);
  std::string typed = w.written().substr(afterFirst);
  EXPECT_LE(typed.size(), 64u);
  EXPECT_THAT(typed, testing::HasSubstr("A"));
}

TEST(TerminalConsoleOutput, ShowsEveryCp437GlyphAsItsUnicode) {
  Wired w("xterm-256color");
  Screen s;
  for (int b = 1; b < 256; ++b) s.put(1 + b / 80, 1 + b % 80, static_cast<std::uint8_t>(b), 0x07);
  w.console->present(s);
  std::string out = w.written();
  for (int b = 1; b < 256; ++b) {
    if (b == ' ') continue;
    std::string glyph;
    appendUtf8(glyph, cp437ToUnicode(static_cast<std::uint8_t>(b)));
    EXPECT_THAT(out, testing::HasSubstr(glyph)) << "CP437 " << b;
  }
}

TEST(TerminalConsoleOutput, RingsOneBellPerBellWritten) {
  Wired w("xterm-256color");
  Screen s;
  w.console->present(s);
  std::size_t before = w.written().size();
  s.bells += 2;
  w.console->present(s);
  w.console->present(s);
  EXPECT_EQ(w.written().substr(before), "\a\a");
}

TEST(TerminalConsoleOutput, HidesTheCursorWhenTheProgramDoes) {
  Wired w("xterm-256color");
  Screen s;
  s.cursor.shown = false;
  w.console->present(s);
  EXPECT_THAT(w.written(), testing::HasSubstr("\x1b[?25l"));
}

TEST(TerminalConsoleOutput, LeavesTheLastScreenReadableAtTheEnd) {
  Wired w("xterm-256color");
  Screen s;
  writeText(s, 1, 1, utf8ToCp437("Men\xC3\xBA principal"), 0x1F);
  writeText(s, 3, 1, "\xC9\xCD\xBB", 0x07);
  w.console->present(s);
  w.console.reset();
  std::string out = w.written();
  std::string expected = "Men\xC3\xBA principal\n\n\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\n";
  ASSERT_GE(out.size(), expected.size());
  EXPECT_EQ(out.substr(out.size() - expected.size()), expected);
}

TEST(TerminalConsoleInput, DecodesTheTerminalsKeys) {
  struct Case {
    const char* type;
    std::string bytes;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"xterm-256color", "\x1bOP", {ext(59)}},
      {"xterm-256color", "\x1b[21~", {ext(68)}},
      {"xterm-256color", "\x1bOA\x1bOB\x1bOD\x1bOC", {ext(72), ext(80), ext(75), ext(77)}},
      {"xterm-256color", "\x1b[3~\x1b[2~\x1b[5~\x1b[6~", {ext(83), ext(82), ext(73), ext(81)}},
      {"xterm-256color", "\x1bOH\x1bOF", {ext(71), ext(79)}},
      {"xterm-256color", "\r\t\x7f", {chr(13), chr(9), chr(8)}},
      {"xterm-256color",
       "\xC3\xB1\xC3\x91\xC2\xBF\xC2\xA1\xC3\xBC",
       {chr(164), chr(165), chr(168), chr(173), chr(129)}},
      {"xterm-256color",
       "\xE2\x82\xAC"
       "a",
       {chr('a')}},                                                 // euro sign dropped
      {"xterm-256color", "\x1bxb", {chr('b')}},                     // Alt+x dropped
      {"xterm-256color", "\x1b[<0;3;4M\x1b[<0;3;4mc", {chr('c')}},  // mouse reports dropped
      {"xterm-256color", "\x1b[1;5Ad", {chr('d')}},                 // Ctrl+Up dropped
      {"linux", "\x1b[[A\x1b[[J\x1b[A\x1b[1~", {ext(59), ext(72), ext(71)}},
      {"tmux-256color", "\x1bOP\x1b[M !!e", {ext(59), chr('e')}},
  };
  for (const auto& c : cases) {
    Wired w(c.type);
    Screen s;
    w.type(c.bytes);
    std::vector<Key> got;
    while (auto k = w.console->poll(s, false)) got.push_back(*k);
    EXPECT_EQ(got, c.keys) << c.type << " " << testing::PrintToString(c.bytes);
  }
}

TEST(TerminalConsoleInput, EscAloneArrivesWithoutTheLongDelay) {
  Wired w("xterm-256color");
  Screen s;
  w.type("\x1b");
  auto start = std::chrono::steady_clock::now();
  auto k = w.console->waitFor(s, 4000);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(k, chr(27));
  EXPECT_LT(took, std::chrono::milliseconds(500));
}

TEST(TerminalConsoleInput, BoundedWaitsRunOut) {
  Wired w("xterm-256color");
  Screen s;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(w.console->waitFor(s, 200), std::nullopt);  // 50 ms
  EXPECT_EQ(w.console->poll(s, true), std::nullopt);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(50));
  EXPECT_LT(took, std::chrono::milliseconds(1000));
  w.type("z");
  EXPECT_EQ(w.console->wait(s), chr('z'));
  // Step counts beyond reason neither overflow nor wait when a key is there.
  w.type("y");
  EXPECT_EQ(w.console->waitFor(s, LONG_MAX), chr('y'));
  w.console->delay(-5);
  w.console->delay(LONG_MIN);
}

TEST(TerminalConsoleInput, ClosedInputEndsTheRun) {
  Wired w("xterm-256color");
  Screen s;
  w.type("k");
  w.closeInput();
  EXPECT_EQ(w.console->wait(s), chr('k'));
  EXPECT_THROW(w.console->wait(s), KeysExhausted);
  // Polls and bounded waits end the run too: a polling menu must not hold the machine folder
  // after its terminal went away.
  EXPECT_THROW(w.console->poll(s, true), KeysExhausted);
  EXPECT_THROW(w.console->poll(s, false), KeysExhausted);
  EXPECT_THROW(w.console->waitFor(s, 4000), KeysExhausted);
}

// A real fault of the processor, not a signal sent: the handler must let it happen again. A page
// nobody may touch, so that the sanitizers do not catch the fault before the processor does.
void crashWhileShowing(std::FILE* out, std::FILE* in) {
  struct rlimit noCore {};
  setrlimit(RLIMIT_CORE, &noCore);
  TerminalConsole console(TerminalStreams{out, in, "xterm-256color"});
  Screen s;
  console.present(s);
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile int*>(page) = 1;
}

TEST(TerminalConsoleDeathTest, ACrashGivesTheTerminalBackFirst) {
  std::FILE* out = std::tmpfile();
  std::FILE* in = std::fopen("/dev/null", "r");
  EXPECT_DEATH(crashWhileShowing(out, in), "");
  std::fflush(out);
  struct stat st {};
  fstat(fileno(out), &st);
  std::string written(static_cast<std::size_t>(st.st_size), '\0');
  ASSERT_EQ(pread(fileno(out), written.data(), written.size(), 0),
            static_cast<ssize_t>(written.size()));
  EXPECT_THAT(written, testing::HasSubstr("\x1b[?1049h"));  // curses took the terminal
  EXPECT_THAT(written, testing::HasSubstr("\x1b[?1049l"));  // and gave it back
  std::fclose(in);
  std::fclose(out);
}

TEST(TerminalConsole, OneConsoleAtATimeAndUnknownTypesRefused) {
  EXPECT_THROW(TerminalConsole(TerminalStreams{stdout, stdin, "no-such-terminal-type"}),
               std::runtime_error);
  Wired w("xterm-256color");
  EXPECT_THROW(TerminalConsole(TerminalStreams{w.out, w.in, "xterm-256color"}), std::runtime_error);
}

}  // namespace
}  // namespace costos
