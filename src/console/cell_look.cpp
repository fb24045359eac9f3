/*
 * Turns a screen cell into its glyph and style, and compares looks so that two blanks match when
 * each one's pen would show the other blank.
 */
#include "console/cell_look.h"

#include "console/cp437_unicode.h"

Look LookOf(Cell cell, ColourMode mode) {
  Look look{U' ', StyleOf(cell.attr, mode)};
  if (!look.style.blank) look.glyph = GlyphOf(cell.ch);
  // A cell whose own character shows as a space is marked blank too.
  look.style.blank = look.glyph == U' ';
  return look;
}

CellStyle Pen(CellStyle style) {
  style.blank = false;
  return style;
}

bool SharedBy(const CellStyle& blank, const CellStyle& pen) { return Pen(StyleOfBlankAfter(blank, pen)) == pen; }

bool SameLook(const Look& a, const Look& b) {
  if (a.glyph != b.glyph) return false;
  if (a.glyph != U' ') return a.style == b.style;
  return SharedBy(a.style, Pen(b.style)) && SharedBy(b.style, Pen(a.style));
}
