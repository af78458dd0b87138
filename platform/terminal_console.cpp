#include "platform/terminal_console.h"

// curses defines clear(), erase(), move(), refresh() and their kin as macros unless told not to,
// and those would rewrite every std::string::clear() and the like that follows.
#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <thread>

#include "platform/cp437.h"
#include "platform/signals.h"

// Last: it makes every terminfo capability's name (lines, bell, tab, ...) a macro.
#include <term.h>

namespace costos {

namespace terminal {

namespace {
constexpr char kEsc = 27;

std::optional<Key> extendedKey(int scan) {
  return keys::extended(scan);
}
std::optional<Key> plainKey(char c) {
  return keys::plain(c);
}

bool isCharacter(const std::optional<InputEvent>& e) {
  return e && !e->isKeyCode;
}

// What terminals send for the cursor and function keys when terminfo did not name the sequence
// (a TERM that does not match the terminal): CSI n ~, CSI letter, SS3 letter.
std::optional<Key> keyOfTildeSequence(int n) {
  switch (n) {
    case 1:
    case 7:
      return extendedKey(keys::kHome);
    case 2:
      return extendedKey(keys::kIns);
    case 3:
      return extendedKey(keys::kDel);
    case 4:
    case 8:
      return extendedKey(keys::kEnd);
    case 5:
      return extendedKey(keys::kPgUp);
    case 6:
      return extendedKey(keys::kPgDn);
    default:
      break;
  }
  if (n >= 11 && n <= 15) return extendedKey(keys::kF1 + n - 11);
  if (n >= 17 && n <= 21) return extendedKey(keys::kF1 + 5 + n - 17);
  return std::nullopt;
}

std::optional<Key> keyOfCursorLetter(char32_t final) {
  switch (final) {
    case U'A':
      return extendedKey(keys::kUp);
    case U'B':
      return extendedKey(keys::kDown);
    case U'C':
      return extendedKey(keys::kRight);
    case U'D':
      return extendedKey(keys::kLeft);
    case U'H':
      return extendedKey(keys::kHome);
    case U'F':
      return extendedKey(keys::kEnd);
    default:
      return std::nullopt;
  }
}

// ESC O x: cursor keys, F1-F4, and the numeric keypad in application mode, which sends its
// digits and signs this way.
std::optional<Key> keyOfSs3(char32_t final) {
  if (auto k = keyOfCursorLetter(final)) return k;
  if (final >= U'P' && final <= U'S')
    return extendedKey(keys::kF1 + static_cast<int>(final - U'P'));
  if (final == U'M') return plainKey(keys::kEnter);
  if (final >= U'p' && final <= U'y') return plainKey(static_cast<char>('0' + (final - U'p')));
  switch (final) {
    case U'j':
      return plainKey('*');
    case U'k':
      return plainKey('+');
    case U'l':
      return plainKey(',');
    case U'm':
      return plainKey('-');
    case U'n':
      return plainKey('.');
    case U'o':
      return plainKey('/');
    case U'X':
      return plainKey('=');
    default:
      return std::nullopt;
  }
}

// Reads `count` more events, whatever they are (the bytes of an old-style mouse report).
void skipEvents(const ReadMore& more, int count) {
  for (int i = 0; i < count && more(); ++i) {
  }
}

// The rest of an SGR mouse report: digits and semicolons, then M or m.
void skipSgrReport(const ReadMore& more, std::deque<InputEvent>& putBack) {
  for (;;) {
    auto e = more();
    if (!isCharacter(e)) {
      if (e) putBack.push_front(*e);
      return;
    }
    if (e->value == U'M' || e->value == U'm') return;
    if (e->value != U';' && e->value != U'<' && (e->value < U'0' || e->value > U'9')) {
      putBack.push_front(*e);
      return;
    }
  }
}

// ESC [ ... : parameters, intermediates, one final character. Only what is already typed is
// read, so even an endless run of parameters ends.
std::optional<Key> decodeCsi(const ReadMore& more, std::deque<InputEvent>& putBack) {
  std::u32string parameters;
  for (std::size_t i = 0;; ++i) {
    auto e = more();
    if (!isCharacter(e)) {
      if (e) putBack.push_front(*e);
      return std::nullopt;
    }
    char32_t c = e->value;
    if (i == 0 && c == U'[') {  // the Linux console's F1-F5: ESC [ [ A to E
      auto f = more();
      if (isCharacter(f) && f->value >= U'A' && f->value <= U'E') {
        return extendedKey(keys::kF1 + static_cast<int>(f->value - U'A'));
      }
      if (f && !isCharacter(f)) putBack.push_front(*f);
      return std::nullopt;
    }
    if (c >= 0x20 && c <= 0x3F) {
      parameters += c;
      continue;
    }
    if (c < 0x40 || c > 0x7E) {  // not part of a sequence: the sequence was cut short
      putBack.push_front(*e);
      return std::nullopt;
    }
    if (c == U'M' && parameters.empty()) {  // an old-style mouse report: three bytes follow
      skipEvents(more, 3);
      return std::nullopt;
    }
    if (c == U'~') {
      if (parameters.empty() || parameters.size() > 2) return std::nullopt;
      int n = 0;
      for (char32_t d : parameters) {
        if (d < U'0' || d > U'9') return std::nullopt;  // a modifier (";5") or something else
        n = n * 10 + static_cast<int>(d - U'0');
      }
      return keyOfTildeSequence(n);
    }
    if (parameters.empty() || parameters == U"1") return keyOfCursorLetter(c);
    return std::nullopt;
  }
}

std::optional<Key> decodeEscape(const ReadMore& more, std::deque<InputEvent>& putBack) {
  auto e = more();
  if (!e) return plainKey(kEsc);
  if (e->isKeyCode || e->value == static_cast<char32_t>(kEsc)) {
    // Esc typed ahead of another key: both are keys.
    putBack.push_front(*e);
    return plainKey(kEsc);
  }
  if (e->value == U'[') return decodeCsi(more, putBack);
  if (e->value == U'O') {
    auto f = more();
    if (isCharacter(f)) return keyOfSs3(f->value);
    if (f) putBack.push_front(*f);
    return std::nullopt;
  }
  return std::nullopt;  // Alt with a key: DOS programs here had no use for it
}
}  // namespace

std::optional<Key> keyOfKeyCode(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return extendedKey(keys::kF1 + code - KEY_F(1));
  switch (code) {
    case KEY_UP:
      return extendedKey(keys::kUp);
    case KEY_DOWN:
      return extendedKey(keys::kDown);
    case KEY_LEFT:
      return extendedKey(keys::kLeft);
    case KEY_RIGHT:
      return extendedKey(keys::kRight);
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
      return extendedKey(keys::kHome);
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return extendedKey(keys::kEnd);
    case KEY_PPAGE:
    case KEY_A3:
      return extendedKey(keys::kPgUp);
    case KEY_NPAGE:
    case KEY_C3:
      return extendedKey(keys::kPgDn);
    case KEY_IC:
      return extendedKey(keys::kIns);
    case KEY_DC:
      return extendedKey(keys::kDel);
    case KEY_BACKSPACE:
      return plainKey(keys::kBackspace);
    case KEY_ENTER:
      return plainKey(keys::kEnter);
    default:
      return std::nullopt;
  }
}

std::optional<Key> keyOfCharacter(char32_t ch) {
  // 0 alone would read as the first half of an extended key.
  if (ch == 0) return std::nullopt;
  if (ch == U'\n' || ch == U'\r') return plainKey(keys::kEnter);
  if (ch == 0x7F || ch == 0x08) return plainKey(keys::kBackspace);
  if (ch < 0x20) return plainKey(static_cast<char>(ch));
  if (auto b = unicodeToCp437(ch)) return plainKey(static_cast<char>(*b));
  return std::nullopt;
}

std::optional<Key> decodeInput(InputEvent first, const ReadMore& more,
                               std::deque<InputEvent>& putBack, MouseReport mouse) {
  if (first.isKeyCode) {
    if (first.value == static_cast<char32_t>(KEY_MOUSE)) {
      // Mouse reporting is never asked for; a report that comes anyway goes whole.
      if (mouse == MouseReport::Sgr) {
        skipSgrReport(more, putBack);
      } else {
        skipEvents(more, 3);
      }
      return std::nullopt;
    }
    return keyOfKeyCode(static_cast<int>(first.value));
  }
  if (first.value == static_cast<char32_t>(kEsc)) return decodeEscape(more, putBack);
  return keyOfCharacter(first.value);
}

namespace {
// CGA colour numbers (blue 1, green 2, cyan 3, red 4, ...) to curses' (red 1, green 2, yellow
// 3, blue 4, ...); the bright half is the same plus 8.
constexpr std::array<int, 8> kCursesOfCga = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
// Pairs are numbered so that 7 on 0, the colour of a blank DOS screen, is pair 0, which curses
// keeps as white on black: a terminal with 64 pairs has no room for a 65th.
constexpr int kWhiteOnBlack = 7;

int coloursPerSide(const Palette& palette) {
  return palette.depth == ColourDepth::Sixteen ? 16 : 8;
}
int cursesColourOf(int cga) {
  return kCursesOfCga[cga & 7] + ((cga & 8) != 0 ? 8 : 0);
}
}  // namespace

Palette choosePalette(bool hasColours, int colours, int pairs, bool canBlink) {
  Palette p;
  p.canBlink = canBlink;
  if (!hasColours || colours < 8 || pairs < 64) {
    p.depth = ColourDepth::Mono;
  } else if (colours >= 16 && pairs >= 256) {
    p.depth = ColourDepth::Sixteen;
  } else {
    p.depth = ColourDepth::Eight;
  }
  return p;
}

int pairsUsed(const Palette& palette) {
  switch (palette.depth) {
    case ColourDepth::Mono:
      return 1;
    case ColourDepth::Eight:
      return 8 * 8;
    case ColourDepth::Sixteen:
      return 16 * 16;  // backgrounds 8-15 too, for blinking shown as a bright background
  }
  return 1;
}

CellLook lookOf(std::uint8_t attribute, const Palette& palette) {
  int fg = attribute & 0x0F;
  int bg = (attribute >> 4) & 0x07;
  bool blink = (attribute & 0x80) != 0;
  CellLook look;
  look.blink = blink && palette.canBlink;
  switch (palette.depth) {
    case ColourDepth::Mono:
      look.bold = (fg & 8) != 0;
      look.reverse = bg != 0;
      return look;
    case ColourDepth::Eight:
      look.bold = (fg & 8) != 0;
      fg &= 7;
      break;
    case ColourDepth::Sixteen:
      // Where the terminal cannot blink, the blink bit shows as a bright background, as a
      // colour display did with blinking turned off.
      if (blink && !palette.canBlink) bg += 8;
      break;
  }
  int n = pairsUsed(palette);
  int combination = fg + coloursPerSide(palette) * bg;
  look.pair = (combination - kWhiteOnBlack + n) % n;
  return look;
}

PairColours pairColours(int pair, const Palette& palette) {
  if (palette.depth == ColourDepth::Mono) return {COLOR_WHITE, COLOR_BLACK};
  int n = pairsUsed(palette);
  int side = coloursPerSide(palette);
  int combination = (pair + kWhiteOnBlack) % n;
  return {cursesColourOf(combination % side), cursesColourOf(combination / side)};
}

std::vector<int> changedCells(const ScreenImage& shown, const ScreenImage& next) {
  std::vector<int> changed;
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
    if (shown[2 * i] != next[2 * i] || shown[2 * i + 1] != next[2 * i + 1]) changed.push_back(i);
  }
  return changed;
}

std::string plainText(const ScreenImage& image) {
  std::vector<std::string> rows;
  for (int r = 0; r < kScreenRows; ++r) {
    std::string row;
    for (int c = 0; c < kScreenCols; ++c) {
      appendUtf8(row, cp437ToUnicode(image[2 * (r * kScreenCols + c)]));
    }
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string out;
  for (const auto& row : rows) out += row + '\n';
  return out;
}

}  // namespace terminal

namespace {
using Clock = std::chrono::steady_clock;

// The signals after which the terminal must not stay in curses' modes: the ones that end the
// process, and the faults of a crash.
constexpr std::array<int, 9> kSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                         SIGABRT, SIGBUS,  SIGFPE, SIGILL};

// The one piece of process-wide state of the console: a signal handler has no other way to know
// whether curses holds the terminal, nor what handled the signal before it.
struct SignalState {
  volatile std::sig_atomic_t cursesActive = 0;
  bool consoleAlive = false;
  std::array<bool, kSignals.size()> installed{};
  std::array<struct sigaction, kSignals.size()> previous{};
};
SignalState gSignals;

void giveTerminalBack() {
  if (gSignals.cursesActive != 0) {
    gSignals.cursesActive = 0;
    endwin();
  }
}

// Restores the terminal, then hands the signal on to whoever had it before (the default action
// in the end), so a crash still leaves the core dump of the real fault.
void onSignal(int sig, siginfo_t* info, void*) {
  giveTerminalBack();
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (kSignals[i] == sig) sigaction(sig, &gSignals.previous[i], nullptr);
  }
  bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL;
  // A fault of the processor happens again when the handler returns, now to the old handler,
  // with its own address; a signal sent by someone must be sent again.
  if (!fault || info == nullptr || info->si_code <= 0) raise(sig);
}

void installSignalHandlers() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction old {};
    if (sigaction(kSignals[i], nullptr, &old) != 0) continue;
    // A signal the caller chose to ignore (nohup) stays ignored.
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) continue;
    struct sigaction ours {};
    ours.sa_sigaction = onSignal;
    ours.sa_flags = SA_SIGINFO;
    sigemptyset(&ours.sa_mask);
    if (sigaction(kSignals[i], &ours, &gSignals.previous[i]) == 0) gSignals.installed[i] = true;
  }
}

void removeSignalHandlers() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (gSignals.installed[i]) sigaction(kSignals[i], &gSignals.previous[i], nullptr);
    gSignals.installed[i] = false;
  }
}

// A terminfo string, empty where the terminal has none.
std::string capability(const char* name) {
  const char* s = tigetstr(name);
  return s != nullptr && s != reinterpret_cast<const char*>(-1) ? std::string(s) : std::string();
}

bool localeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0);
}

constexpr int kEscDelayMs = 25;
// Longer waits than a day are a program's mistake, not a reason to overflow the clock.
constexpr long kLongestSteps = 24L * 3600 * 1000000 / kStepMicroseconds;

std::chrono::microseconds durationOf(long steps) {
  return std::chrono::microseconds(std::clamp(steps, 0L, kLongestSteps) * kStepMicroseconds);
}
constexpr auto kIdlePoll = std::chrono::milliseconds(20);
constexpr std::string_view kTooSmall =
    "Ampl\xA1"
    "e la terminal a 80x25 como m\xA1nimo";
}  // namespace

struct TerminalConsole::Session {
  explicit Session(const TerminalStreams& streams);
  ~Session();

  void present(const Screen& screen);
  std::optional<Key> readKey(std::optional<Clock::time_point> deadline);

  bool fits() const { return getmaxy(stdscr) >= kScreenRows && getmaxx(stdscr) >= kScreenCols; }
  void waitWhileTooSmall();
  void repaintAll();
  void drawCell(int index, std::uint8_t ch, std::uint8_t attr);
  std::optional<terminal::InputEvent> readEvent(int timeoutMs);

  // Whether the terminal's input is at its end or failing (the terminal went away): no key
  // can come any more.
  bool inputGone() const;

  SCREEN* term = nullptr;
  std::FILE* out = nullptr;
  int inFd = -1;
  std::string savedLocale;
  bool alternateScreen = false;
  terminal::Palette palette;
  terminal::MouseReport mouse = terminal::MouseReport::X10;
  std::array<wchar_t, 256> glyphs{};
  std::array<attr_t, 256> attrs{};
  std::array<short, 256> pairs{};

  // What the terminal shows now; `repaint` when it shows something else (first paint, resize).
  ScreenImage shown{};
  bool repaint = true;
  bool painted = false;
  int cursorRow = -1, cursorCol = -1, cursorVisibility = -1;
  std::uint64_t bellsRung = 0;
  const Screen* lastScreen = nullptr;  // the machine's screen, which outlives every call
  std::deque<terminal::InputEvent> pending;
};

TerminalConsole::Session::Session(const TerminalStreams& streams)
    : out(streams.out), inFd(fileno(streams.in)) {
  if (gSignals.consoleAlive) throw std::runtime_error("la terminal ya está en uso");
  if (const char* l = std::setlocale(LC_CTYPE, nullptr)) savedLocale = l;
  // Only the character type: numbers and dates must not take the user's locale.
  std::setlocale(LC_CTYPE, "");
  if (!localeIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");

  const char* type = streams.type.empty() ? nullptr : streams.type.c_str();
  // Asked first on its own: curses' full start leaks its half-made screen on an unknown type.
  int setupError = 0;
  bool known = setupterm(type, fileno(streams.out), &setupError) == OK;
  if (known) del_curterm(cur_term);
  // Before curses starts, so that curses sees these signals taken and leaves them to us.
  installSignalHandlers();
  term = known ? newterm(type, streams.out, streams.in) : nullptr;
  if (term == nullptr) {
    removeSignalHandlers();
    std::setlocale(LC_CTYPE, savedLocale.c_str());
    throw std::runtime_error("no se puede usar la terminal " +
                             (streams.type.empty() ? std::string("de $TERM") : streams.type));
  }
  gSignals.consoleAlive = true;
  gSignals.cursesActive = 1;
  // A program that calls exit() without unwinding still gets its terminal back.
  static const bool atExitRegistered = std::atexit(giveTerminalBack) == 0;
  (void)atExitRegistered;

  if (!isatty(fileno(streams.out))) resize_term(kScreenRows, kScreenCols);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscDelayMs);

  bool colours = has_colors();
  if (colours) start_color();
  palette = terminal::choosePalette(colours, COLORS, COLOR_PAIRS, !capability("blink").empty());
  for (int p = 1; p < terminal::pairsUsed(palette); ++p) {
    auto c = terminal::pairColours(p, palette);
    init_pair(static_cast<short>(p), static_cast<short>(c.foreground),
              static_cast<short>(c.background));
  }
  if (capability("kmous") == "\033[<") mouse = terminal::MouseReport::Sgr;
  alternateScreen = !capability("smcup").empty();

  for (int b = 0; b < 256; ++b) {
    char32_t g = cp437ToUnicode(static_cast<std::uint8_t>(b));
    // A glyph the locale does not know as one column would shift the rest of the row.
    glyphs[b] = wcwidth(static_cast<wchar_t>(g)) == 1 ? static_cast<wchar_t>(g) : L'?';
    auto look = terminal::lookOf(static_cast<std::uint8_t>(b), palette);
    attrs[b] = (look.bold ? A_BOLD : A_NORMAL) | (look.blink ? A_BLINK : A_NORMAL) |
               (look.reverse ? A_REVERSE : A_NORMAL);
    pairs[b] = static_cast<short>(look.pair);
  }
  werase(stdscr);
}

TerminalConsole::Session::~Session() {
  // The alternate screen goes away with curses; the last screen is printed again below what the
  // terminal showed before, so that what the program left on it can still be read.
  std::string last = alternateScreen && painted ? terminal::plainText(shown) : std::string();
  giveTerminalBack();
  delscreen(term);
  gSignals.consoleAlive = false;
  removeSignalHandlers();
  std::setlocale(LC_CTYPE, savedLocale.c_str());
  if (!last.empty()) {
    std::fputs(last.c_str(), out);
    std::fflush(out);
  }
}

void TerminalConsole::Session::drawCell(int index, std::uint8_t ch, std::uint8_t attr) {
  wchar_t text[2] = {glyphs[ch], L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attrs[attr], pairs[attr], nullptr);
  // The n-string form neither moves on nor scrolls, so the bottom right cell is safe too.
  mvwadd_wchnstr(stdscr, index / kScreenCols, index % kScreenCols, &cell, 1);
}

void TerminalConsole::Session::repaintAll() {
  werase(stdscr);
  clearok(curscr, TRUE);
  repaint = true;
  cursorRow = cursorCol = cursorVisibility = -1;
}

void TerminalConsole::Session::waitWhileTooSmall() {
  if (fits()) return;
  while (!fits()) {
    werase(stdscr);
    for (std::size_t i = 0; i < kTooSmall.size() && static_cast<int>(i) < getmaxx(stdscr); ++i) {
      drawCell(static_cast<int>(i), static_cast<std::uint8_t>(kTooSmall[i]), 0x07);
    }
    curs_set(0);
    wrefresh(stdscr);
    // Keys typed meanwhile go unseen: the user cannot see what they would act on.
    wtimeout(stdscr, -1);
    wint_t ch = 0;
    errno = 0;
    if (wget_wch(stdscr, &ch) == ERR && errno != EINTR) break;  // no input left to wait on
  }
  repaintAll();
}

void TerminalConsole::Session::present(const Screen& screen) {
  lastScreen = &screen;
  waitWhileTooSmall();
  bool dirty = false;
  if (repaint) {
    for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
      drawCell(i, screen.cells[2 * i], screen.cells[2 * i + 1]);
    }
    repaint = false;
    dirty = true;
  } else {
    for (int i : terminal::changedCells(shown, screen.cells)) {
      drawCell(i, screen.cells[2 * i], screen.cells[2 * i + 1]);
      dirty = true;
    }
  }
  shown = screen.cells;
  painted = true;

  int row = std::clamp(screen.cursor.row, 1, kScreenRows) - 1;
  int col = std::clamp(screen.cursor.col, 1, kScreenCols) - 1;
  int visibility = screen.cursor.shown ? (screen.cursor.block ? 2 : 1) : 0;
  if (dirty || row != cursorRow || col != cursorCol) {
    // Drawing moved curses' cursor; put it back where the program has it.
    wmove(stdscr, row, col);
    cursorRow = row;
    cursorCol = col;
    dirty = true;
  }
  if (visibility != cursorVisibility) {
    curs_set(visibility);
    cursorVisibility = visibility;
  }
  if (dirty) wrefresh(stdscr);

  if (screen.bells < bellsRung) bellsRung = screen.bells;  // another machine's screen
  for (; bellsRung < screen.bells; ++bellsRung) beep();
}

std::optional<terminal::InputEvent> TerminalConsole::Session::readEvent(int timeoutMs) {
  if (!pending.empty()) {
    auto e = pending.front();
    pending.pop_front();
    return e;
  }
  wtimeout(stdscr, timeoutMs);
  wint_t ch = 0;
  errno = 0;
  int got = wget_wch(stdscr, &ch);
  if (got == ERR) return std::nullopt;
  return terminal::InputEvent{got == KEY_CODE_YES, static_cast<char32_t>(ch)};
}

bool TerminalConsole::Session::inputGone() const {
  pollfd p{inFd, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  // Readable, yet curses found no key in it: nothing is there but the end of the input.
  int waiting = 0;
  return (p.revents & POLLIN) != 0 && ::ioctl(inFd, FIONREAD, &waiting) == 0 && waiting == 0;
}

std::optional<Key> TerminalConsole::Session::readKey(std::optional<Clock::time_point> deadline) {
  terminal::ReadMore more = [this] { return readEvent(0); };
  for (;;) {
    int timeoutMs = -1;
    if (deadline) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
      timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    }
    auto e = readEvent(timeoutMs);
    if (!e) {
      bool interrupted = errno == EINTR;
      // The terminal's input is gone (closed, hung up, failing): no key will ever come, and a
      // program polling for one would hold the machine folder for ever. The run ends as after
      // a hang-up, every program unwinding with its files closed.
      if (!interrupted && (!deadline || inputGone())) throw KeysExhausted{};
      if (!deadline || Clock::now() < *deadline) continue;
      return std::nullopt;
    }
    if (e->isKeyCode && e->value == static_cast<char32_t>(KEY_RESIZE)) {
      repaintAll();
      if (lastScreen != nullptr) present(*lastScreen);
      continue;
    }
    if (auto key = terminal::decodeInput(*e, more, pending, mouse)) return key;
  }
}

TerminalConsole::TerminalConsole(const TerminalStreams& streams)
    : session_(std::make_unique<Session>(streams)) {}

TerminalConsole::~TerminalConsole() = default;

void TerminalConsole::present(const Screen& screen) {
  session_->present(screen);
}

std::optional<Key> TerminalConsole::poll(const Screen& screen, bool isWait) {
  session_->present(screen);
  auto now = Clock::now();
  // An idle polling loop waits a little for each key instead of spinning the processor.
  return session_->readKey(isWait ? now + kIdlePoll : now);
}

Key TerminalConsole::wait(const Screen& screen) {
  session_->present(screen);
  return *session_->readKey(std::nullopt);
}

std::optional<Key> TerminalConsole::waitFor(const Screen& screen, long steps) {
  session_->present(screen);
  return session_->readKey(Clock::now() + durationOf(steps));
}

void TerminalConsole::delay(long steps) {
  if (session_->lastScreen != nullptr) session_->present(*session_->lastScreen);
  std::this_thread::sleep_for(durationOf(steps));
}

}  // namespace costos
