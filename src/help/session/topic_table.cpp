#include "help/session/topic_table.h"

// clang-format off
const std::array<Topic, TopicCount> TopicTable{{
    { 1, " Overview          ",  3, 12, {'z', 'Z'},  0,  0},
    { 2, " ^C/BREAK          ",  3, 13, {'6', '^'}, '^',  4},
    { 3, " File 1 Compare    ",  3, 14, {'1', '!'}, '1',  9},
    { 4, " Begin on Line     ",  3, 15, {'b', 'B'}, 'B',  4},
    { 5, " Case Insensitive  ",  3, 16, {'c', 'C'}, 'C',  4},
    { 6, " Descending Order  ",  3, 17, {'d', 'D'}, 'D',  4},
    { 7, " No Halt on Error  ",  3, 18, {'e', 'E'}, 'E', 15},
    { 8, " Field Priority    ", 22, 12, {'f', 'F'}, 'F', 23},
    { 9, " Help              ", 22, 13, {'h', 'H'}, 'H', 23},
    {10, " Work Indicator    ", 22, 14, {'i', 'I'}, 'I', 28},
    {11, " Keep Duplicates   ", 22, 15, {'k', 'K'}, 'K', 23},
    {12, " Log File          ", 22, 16, {'l', 'L'}, 'L', 23},
    {13, " Merge Delimiters  ", 22, 17, {'m', 'M'}, 'M', 23},
    {14, " No Sequence Test  ", 22, 18, {'n', 'N'}, 'N', 23},
    {15, " No Overwrite Warn ", 41, 12, {'o', 'O'}, 'O', 45},
    {16, " Quiet             ", 41, 13, {'q', 'Q'}, 'Q', 42},
    {17, " Read Config File  ", 41, 14, {'r', 'R'}, 'R', 42},
    {18, " Record Size       ", 41, 15, {'s', 'S'}, 'S', 49},
    {19, " Trash File        ", 41, 16, {'t', 'T'}, 'T', 42},
    {20, " Verbose           ", 41, 17, {'v', 'V'}, 'V', 42},
    {21, " Write Config File ", 41, 18, {'w', 'W'}, 'W', 42},
    {22, " List Utility      ", 60, 12, {'u', 'U'},  0,  0},
    {23, " TwynePro Mascots  ", 60, 13, {'g', 'G'},  0,  0},
    {24, " Command Line Edit ", 60, 14, {'y', 'Y'},  0,  0},
    {25, " Examples & Hints  ", 60, 15, {'7', '&'},  0,  0},
    {26, " Exit Codes/Errors ", 60, 16, {'x', 'X'},  0,  0},
    {27, " About             ", 60, 17, {'a', 'A'},  0,  0},
}};
// clang-format on

const Topic& TopicOf(int number) { return TopicTable[number - 1]; }
