#include "console/frame_encoder.h"

#include <algorithm>
#include <cstdint>

#include "console/cell_look.h"
#include "console/cp437_unicode.h"
#include "console/cursor_motion.h"
#include "console/cursor_placement.h"
#include "console/sgr_change.h"
#include "console/terminal_strings.h"

namespace {
// No move is longer than this ("\x1b[25;80H"), so no longer gap is worth
// writing again.
constexpr int LongestRewrite = 8;

struct Frames {
  const std::optional<Screen>& before;
  const Screen& after;
  ColourMode mode;
  const TerminalCapabilities& caps;
};

Look LookAt(const Frames& f, int x, int y) { return LookOf(CellAt(f.after, x, y), f.mode); }

bool Changed(const Frames& f, int x, int y) {
  return !f.before || !SameLook(LookOf(CellAt(*f.before, x, y), f.mode), LookAt(f, x, y));
}

// The terminal's pen and cursor while the frame is written.
struct Writer {
  std::optional<CellStyle> pen;
  int column = 0;
  int row = 0;
  bool lineDrawing = false;  // the line-drawing character set is in force
};

// A blank is written with the pen in force when it shows the same in it,
// else with the look of the next character in the row when it can be, so
// that the pen changes once rather than twice.
CellStyle PenFor(const Frames& f, const Writer& w, int x, int y) {
  const Look look = LookAt(f, x, y);
  if (look.glyph != U' ') return look.style;
  if (w.pen && SharedBy(look.style, *w.pen)) return *w.pen;
  for (int next = x + 1; next <= ScreenWidth; ++next) {
    const Look ahead = LookAt(f, next, y);
    if (ahead.glyph != U' ') return SharedBy(look.style, ahead.style) ? ahead.style : Pen(look.style);
  }
  return Pen(look.style);
}

// A reset that is not ECMA-48 may leave the line-drawing set too.
void SetPen(const Frames& f, Writer& w, std::string& out, const CellStyle& pen) {
  const std::string change = SgrChange(f.caps.renditions, w.pen, pen);
  if (!change.empty() && !f.caps.renditions.numbered) w.lineDrawing = false;
  out += change;
  w.pen = pen;
}

// A blank shows alike in either character set.
void SetCharacterSet(const Frames& f, Writer& w, std::string& out, const GlyphBytes& g) {
  if (g.lineDrawing == w.lineDrawing || g.bytes == " ") return;
  out += g.lineDrawing ? f.caps.lineDrawingOn : f.caps.lineDrawingOff;
  w.lineDrawing = g.lineDrawing;
}

// After the last column the cursor waits to wrap: its column is not known,
// nor its row on a terminal that wraps at once.
void Write(const Frames& f, Writer& w, std::string& out, int x, int y) {
  SetPen(f, w, out, PenFor(f, w, x, y));
  const GlyphBytes g = BytesOf(f.caps.glyphs, LookAt(f, x, y).glyph);
  SetCharacterSet(f, w, out, g);
  out += g.bytes;
  w.column = x == ScreenWidth ? 0 : x + 1;
  w.row = x == ScreenWidth && f.caps.bottomRightScrolls ? 0 : y;
}

std::size_t CostToWrite(const Frames& f, const Writer& w, const std::string& out, int x, int y) {
  return out.size() + SgrChange(f.caps.renditions, w.pen, PenFor(f, w, x, y)).size();
}

// Moves to the cell, or writes the unchanged cells on the way again when
// that is shorter, counting the pen change the cell then needs.
void Reach(const Frames& f, Writer& w, std::string& out, int x, int y) {
  if (w.column == x && w.row == y) return;
  Writer moved = w;
  moved.column = x;
  moved.row = y;
  const std::string move = CursorMotion(f.caps.moves, w.column, w.row, x, y);
  if (w.row == y && w.column != 0 && w.column < x && x - w.column <= LongestRewrite) {
    Writer rewritten = w;
    std::string rewrite;
    for (int c = w.column; c < x; ++c) Write(f, rewritten, rewrite, c, y);
    if (CostToWrite(f, rewritten, rewrite, x, y) < CostToWrite(f, moved, move, x, y)) {
      w = rewritten;
      out += rewrite;
      return;
    }
  }
  w = moved;
  out += move;
}

// A run of cells from x that show alike in one pen: one glyph, or blanks
// that the pen shows. Unchanged cells inside it go with it when it is
// repeated or erased whole.
struct Run {
  char32_t glyph;
  CellStyle pen;
  int end;  // the cell after the last changed one
};

Run RunAt(const Frames& f, const Writer& w, int x, int y) {
  Run run{LookAt(f, x, y).glyph, PenFor(f, w, x, y), x + 1};
  for (int c = x + 1; c <= ScreenWidth; ++c) {
    const Look look = LookAt(f, c, y);
    const bool alike = look.glyph == U' ' ? SharedBy(look.style, run.pen) : look.style == run.pen;
    if (look.glyph != run.glyph || !alike) break;
    if (Changed(f, c, y)) run.end = c + 1;
  }
  return run;
}

// What reaching the next changed cell in the row costs more from x, where
// erasing leaves the cursor, than from `end`, where writing does. The next
// row is reached alike from either.
std::size_t ExtraMove(const Frames& f, int x, int end, int y) {
  for (int next = end; next <= ScreenWidth; ++next) {
    if (!Changed(f, next, y)) continue;
    const std::size_t fromX = CursorMotion(f.caps.moves, x, y, next, y).size();
    const std::size_t fromEnd = CursorMotion(f.caps.moves, end, y, next, y).size();
    return fromX > fromEnd ? fromX - fromEnd : 0;
  }
  return 0;
}

// The run at x is sent as one glyph and a repeat (REP), or, for blanks on a
// terminal with back-colour erase, erased (ECH) in the pen's background,
// which leaves the cursor at x, when either is shorter than writing it out;
// else only the cell at x is written. Gives the cell to go on from. Only
// ASCII is repeated: some terminals that repeat it (tmux) repeat nothing
// after a wider character.
int WriteRun(const Frames& f, Writer& w, std::string& out, int x, int y) {
  constexpr std::size_t Never = SIZE_MAX;
  const TerminalCapabilities& caps = f.caps;
  Run run = RunAt(f, w, x, y);
  if (caps.bottomRightScrolls && y == ScreenHeight) run.end = std::min(run.end, ScreenWidth);
  const std::size_t count = static_cast<std::size_t>(run.end - x);
  const std::string glyph = BytesOf(caps.glyphs, run.glyph).bytes;
  const bool repeatable = caps.repeatCharacter && run.glyph < 0x80 && count > 1;
  const std::string repeat = repeatable ? FillIn(caps.repeat, static_cast<int>(run.glyph), static_cast<int>(count)) : "";
  const std::string erase = FillIn(caps.erase, static_cast<int>(count));
  const bool erasable = caps.eraseCharacters && run.glyph == U' ' && !run.pen.reverse;
  const std::size_t repeatCost = repeatable && !repeat.empty() ? repeat.size() : Never;
  const std::size_t eraseCost = erasable ? erase.size() + ExtraMove(f, x, run.end, y) : Never;
  if (std::min(repeatCost, eraseCost) >= glyph.size() * count) {
    Write(f, w, out, x, y);
    return x + 1;
  }
  SetPen(f, w, out, run.pen);
  if (eraseCost < repeatCost) {
    out += erase;
  } else {
    out += repeat;
    w.column = run.end > ScreenWidth ? 0 : run.end;
    w.row = run.end > ScreenWidth && caps.bottomRightScrolls ? 0 : y;
  }
  return run.end;
}

// Where writing the bottom-right cell would scroll, its glyph is written one
// cell to the left and the cell before it inserted in front, as curses does;
// a terminal that cannot insert keeps the cell as it was.
void WriteBottomRight(const Frames& f, Writer& w, std::string& out) {
  const TerminalCapabilities& caps = f.caps;
  const bool single = !caps.insertCharacter.empty();
  if (!single && caps.insertOn.empty()) return;
  Reach(f, w, out, ScreenWidth - 1, ScreenHeight);
  Write(f, w, out, ScreenWidth, ScreenHeight);
  out += CursorMotion(caps.moves, ScreenWidth, ScreenHeight, ScreenWidth - 1, ScreenHeight);
  out += single ? caps.insertCharacter : caps.insertOn;
  Write(f, w, out, ScreenWidth - 1, ScreenHeight);
  if (!single) out += caps.insertOff;
}

}  // namespace

std::string EncodeFrame(TerminalPicture& shown, const Screen& frame, ColourMode mode,
                        const TerminalCapabilities& caps) {
  const Frames f{shown.frame, frame, mode, caps};
  Writer w{shown.pen, shown.column, shown.row};
  std::string out;
  for (int y = 1; y <= ScreenHeight; ++y) {
    for (int x = 1; x <= ScreenWidth;) {
      if (!Changed(f, x, y)) {
        ++x;
      } else if (caps.bottomRightScrolls && x == ScreenWidth && y == ScreenHeight) {
        WriteBottomRight(f, w, out);
        ++x;
      } else {
        Reach(f, w, out, x, y);
        x = WriteRun(f, w, out, x, y);
      }
    }
  }
  if (w.lineDrawing) out += caps.lineDrawingOff;
  shown.frame = frame;
  shown.pen = w.pen;
  shown.column = w.column;
  shown.row = w.row;
  return out + PlaceCursor(shown, frame, caps);
}
