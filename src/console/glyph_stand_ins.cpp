#include "console/glyph_stand_ins.h"

namespace {
// Double and mixed lines are drawn single: the line-drawing set has no others.
constexpr LineDrawingGlyph Glyphs[] = {
    {U'─', 'q'}, {U'═', 'q'}, {U'│', 'x'}, {U'║', 'x'},
    {U'┌', 'l'}, {U'╔', 'l'}, {U'╒', 'l'}, {U'╓', 'l'},
    {U'┐', 'k'}, {U'╗', 'k'}, {U'╕', 'k'}, {U'╖', 'k'},
    {U'└', 'm'}, {U'╚', 'm'}, {U'╘', 'm'}, {U'╙', 'm'},
    {U'┘', 'j'}, {U'╝', 'j'}, {U'╛', 'j'}, {U'╜', 'j'},
    {U'├', 't'}, {U'╠', 't'}, {U'╞', 't'}, {U'╟', 't'},
    {U'┤', 'u'}, {U'╣', 'u'}, {U'╡', 'u'}, {U'╢', 'u'},
    {U'┬', 'w'}, {U'╦', 'w'}, {U'╤', 'w'}, {U'╥', 'w'},
    {U'┴', 'v'}, {U'╩', 'v'}, {U'╧', 'v'}, {U'╨', 'v'},
    {U'┼', 'n'}, {U'╬', 'n'}, {U'╪', 'n'}, {U'╫', 'n'},
    {U'█', '0'}, {U'░', 'a'}, {U'▒', 'a'}, {U'▓', 'a'},
    {U'↑', '-'}, {U'▲', '-'}, {U'↓', '.'}, {U'▼', '.'},
    {U'←', ','}, {U'◄', ','}, {U'→', '+'}, {U'►', '+'},
    {U'°', 'f'}, {U'±', 'g'}, {U'≤', 'y'}, {U'≥', 'z'},
    {U'π', '{'}, {U'£', '}'}, {U'·', '~'}, {U'∙', '~'}, {U'♦', '`'},
};

// 0-31 the PC's symbols, 32-127 ASCII (127 the house), 128-175 accented
// letters and signs, 176-223 shades, lines and blocks, 224-255 Greek and
// mathematics.
constexpr char StandIns[257] =
    " oo*****#oomfdd*><|!PS-|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>"
    ":##|++++++|+++++++++-++++++++=+++++++++++++#####"
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";
}  // namespace

const std::span<const LineDrawingGlyph> LineDrawingGlyphs{Glyphs};
const char* const Cp437StandIns = StandIns;
