/*
 * Holds the key data as constexpr arrays and exposes it only as spans, so readers get each table's
 * length with it. Sequences pairs raw bytes with keys, Capabilities pairs terminal-description
 * names with keys, Runs covers the numbered function keys, and Alts pairs characters with scans.
 */
#include "console/key_tables.h"

namespace {
// One key often has several entries, since terminals send CSI (ESC [) and SS3 (ESC O) forms in
// normal and application cursor mode, and other spellings besides. The number-pad entries give the
// same KeyCode as the typed character.
constexpr KeySequence Sequences[] = {
    {"\x1b[A", Key::Up},        {"\x1bOA", Key::Up},        {"\x1b[B", Key::Down},      {"\x1bOB", Key::Down},
    {"\x1b[C", Key::Right},     {"\x1bOC", Key::Right},     {"\x1b[D", Key::Left},      {"\x1bOD", Key::Left},
    {"\x1b[H", Key::Home},      {"\x1bOH", Key::Home},      {"\x1b[1~", Key::Home},     {"\x1b[7~", Key::Home},
    {"\x1b[F", Key::End},       {"\x1bOF", Key::End},       {"\x1b[4~", Key::End},      {"\x1b[8~", Key::End},
    {"\x1b[2~", Key::Insert},   {"\x1b[3~", Key::Delete},   {"\x1b[5~", Key::PgUp},     {"\x1b[6~", Key::PgDn},
    {"\x1bOP", Key::F1},        {"\x1bOQ", Key::F2},        {"\x1bOR", Key::F3},        {"\x1bOS", Key::F4},
    {"\x1b[11~", Key::F1},      {"\x1b[12~", Key::F2},      {"\x1b[13~", Key::F3},      {"\x1b[14~", Key::F4},
    {"\x1b[[A", Key::F1},       {"\x1b[[B", Key::F2},       {"\x1b[[C", Key::F3},       {"\x1b[[D", Key::F4},
    {"\x1b[[E", Key::F5},       {"\x1b[15~", Key::F5},      {"\x1b[17~", Key::F6},      {"\x1b[18~", Key::F7},
    {"\x1b[19~", Key::F8},      {"\x1b[20~", Key::F9},      {"\x1b[21~", Key::F10},     {"\x1b[Z", Key::ShiftTab},
    {"\x1b[1;5D", Key::CtrlLeft}, {"\x1b[1;5C", Key::CtrlRight}, {"\x1bOd", Key::CtrlLeft}, {"\x1bOc", Key::CtrlRight},
    {"\x1b[1;5H", 247},         {"\x1b[1;5F", 245},         {"\x1b[5;5~", 138},         {"\x1b[6;5~", 246},
    {"\x1b[23~", 139},          {"\x1b[24~", 140},
    // The number pad in application mode types what its keys show, where
    // the terminal's description does not name them as other keys; its
    // Enter is RETURN.
    {"\x1bOj", '*'},  {"\x1bOk", '+'},  {"\x1bOl", ','},  {"\x1bOm", '-'},  {"\x1bOn", '.'},  {"\x1bOo", '/'},
    {"\x1bOp", '0'},  {"\x1bOq", '1'},  {"\x1bOr", '2'},  {"\x1bOs", '3'},  {"\x1bOt", '4'},  {"\x1bOu", '5'},
    {"\x1bOv", '6'},  {"\x1bOw", '7'},  {"\x1bOx", '8'},  {"\x1bOy", '9'},  {"\x1bOX", '='},  {"\x1bOM", Key::Return},
};

// Several names give one key; the shifted and keypad names add no key of their own.
constexpr KeyCapability Capabilities[] = {
    {"kcuu1", Key::Up},      {"kcud1", Key::Down},    {"kcub1", Key::Left},   {"kcuf1", Key::Right},
    {"khome", Key::Home},    {"kend", Key::End},      {"kpp", Key::PgUp},     {"knp", Key::PgDn},
    {"kich1", Key::Insert},  {"kdch1", Key::Delete},  {"kcbt", Key::ShiftTab}, {"kent", Key::Return},
    // The keypad's own keys, and shifted keys, which the PC keyboard does not tell apart.
    {"ka1", Key::Home},      {"ka3", Key::PgUp},      {"kc1", Key::End},      {"kc3", Key::PgDn},
    {"kri", Key::Up},        {"kind", Key::Down},     {"kLFT", Key::Left},    {"kRIT", Key::Right},
    {"kHOM", Key::Home},     {"kEND", Key::End},      {"kPRV", Key::PgUp},    {"kNXT", Key::PgDn},
    {"kIC", Key::Insert},    {"kDC", Key::Delete},
    {"kLFT5", Key::CtrlLeft}, {"kRIT5", Key::CtrlRight}, {"kHOM5", 247},      {"kEND5", 245},
    {"kPRV5", 138},          {"kNXT5", 246},
};

// Each run pairs count consecutive numbers from firstNumber, in order, with scans from firstScan:
// {11, 133, 2} pairs 11 and 12 with 133 and 134. The numbers 23-24, 35-48 and 59-60 fall in no
// run.
constexpr FunctionKeyRun Runs[] = {
    {1, 59, 10},   // F1-F10
    {11, 133, 2},  // F11, F12
    {13, 84, 10},  // Shift-F1 to F10
    {25, 94, 10},  // Ctrl-F1 to F10
    {49, 104, 10}, // Alt-F1 to F10
};

// Alt keys are listed by their unshifted character: lowercase letters, digits, '-' and '='.
constexpr AltKey Alts[] = {
    {'q', 16},  {'w', 17},  {'e', 18},  {'r', 19},  {'t', 20},  {'y', 21},  {'u', 22},  {'i', 23},  {'o', 24},
    {'p', 25},  {'a', 30},  {'s', 31},  {'d', 32},  {'f', 33},  {'g', 34},  {'h', 35},  {'j', 36},  {'k', 37},
    {'l', 38},  {'z', 44},  {'x', 45},  {'c', 46},  {'v', 47},  {'b', 48},  {'n', 49},  {'m', 50},  {'1', 120},
    {'2', 121}, {'3', 122}, {'4', 123}, {'5', 124}, {'6', 125}, {'7', 126}, {'8', 127}, {'9', 128}, {'0', 129},
    {'-', 130}, {'=', 131},
};
}  // namespace

// These spans are how other files see the arrays, which are hidden in the anonymous namespace.
const std::span<const KeySequence> KeySequenceTable{Sequences};
const std::span<const KeyCapability> KeyCapabilityTable{Capabilities};
const std::span<const FunctionKeyRun> FunctionKeyRuns{Runs};
const std::span<const AltKey> AltKeys{Alts};
