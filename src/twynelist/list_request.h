#pragma once
// Everything one twynelist run was asked to do: up to three file names and
// the state of every option once the command line (and any configuration
// file it read) has been taken in from left to right.

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view defaultLogName = "TWYNE.LOG";
inline constexpr std::string_view defaultTrashName = "TRASH.CAN";
inline constexpr std::string_view defaultConfigName = "TWYNE.CFG";

inline constexpr int maxListFileNames = 3;
inline constexpr int maxKeyFields = 9;
inline constexpr int maxDelimiters = 9;

// /S: where one record ends.
enum class RecordKind {
  lines,          // /Sn: every record has `lines` lines (/S1, the default)
  whileSpace,     // /S: goes on while the next line starts with a space
  whileMark,      // /S+x: goes on while the next line starts with `mark`
  untilMark,      // /S-x: ends with the next line that starts with `mark`
};

struct RecordSize {
  RecordKind kind = RecordKind::lines;
  int lines = 1;
  char mark = 0;
  bool markIsEmptyLine = false;  // "^M": the mark is an empty line
  bool stripBlankLines = false;  // "B"

  bool operator==(const RecordSize&) const = default;
};

// /Fn: one key field, highest priority first in ListRequest::keyFields.
enum class KeyKind { text, date, time, rightJustified };

struct KeyField {
  int field = 1;  // 1..9
  bool descending = false;
  KeyKind kind = KeyKind::text;
  int width = 0;  // RJn: 1..80

  bool operator==(const KeyField&) const = default;
};

// /MxM: the characters that separate fields.
struct Delimiters {
  std::string characters = " ";  // up to nine, in the order given
  bool isDefault = true;         // one or more spaces, as /MD brings back
  bool afterFirstSpace = false;  // "S": the others count only after the first space
  int runLength = 0;             // digit on the first /M; 0: any run is one separator

  bool operator==(const Delimiters&) const = default;
};

// /B1n, /B2n: the first line of each input that is merged.
struct BeginOnLine {
  int file1 = 1;
  int file2 = 1;
  bool file1Given = false;
  bool file2Given = false;
  bool writeHeading = true;  // "H" / "N": file 1's skipped lines head the result

  bool operator==(const BeginOnLine&) const = default;
};

// /E, /EA, /EB, /EO.
struct ErrorOptions {
  bool noHalt = false;
  bool stripAll = false;            // "A"
  bool stripEmptyAndBlank = false;  // "B"
  bool keepOrder = false;           // "O": no swapping of out-of-sequence pairs

  bool operator==(const ErrorOptions&) const = default;
};

// /L[fs]: an empty fileName means TWYNE.LOG in the current directory.
struct LogOption {
  bool on = false;
  std::string fileName;

  bool operator==(const LogOption&) const = default;
};

// /T[fs][+K][+N]: an empty fileName means TRASH.CAN in the current directory.
struct TrashOption {
  bool on = false;
  std::string fileName;
  bool keysOnly = false;        // "+K"
  bool noHeaderFooter = false;  // "+N"

  bool operator==(const TrashOption&) const = default;
};

// /V[1][L|S]: with neither L nor S the run decides where reports go.
struct VerboseOption {
  bool on = false;
  bool firstCrossFileOnly = false;  // "1"
  bool toLog = false;               // "L"
  bool toScreen = false;            // "S"

  bool operator==(const VerboseOption&) const = default;
};

struct ListRequest {
  std::array<std::string, maxListFileNames> fileNames;  // as typed
  int fileNameCount = 0;

  bool abortOnCtrlC = true;   // /^C
  bool file1Compare = false;  // /1
  BeginOnLine beginOnLine;    // /B
  bool caseInsensitive = false;  // /C
  bool descending = false;       // /D
  ErrorOptions errors;           // /E
  std::vector<KeyField> keyFields;  // /F; empty: the whole line (/FL)
  bool workIndicator = true;     // /I
  bool keepDuplicates = false;   // /K
  LogOption log;                 // /L
  Delimiters delimiters;         // /M
  bool noSequenceTest = false;   // /NS
  bool noOverwritePrompt = false;  // /O
  bool quiet = false;            // /Q
  RecordSize recordSize;         // /S
  TrashOption trash;             // /T
  VerboseOption verbose;         // /V

  // Every parameter that was taken in, configuration files' ones in place of
  // their /R, for the log's copy of the command line.
  std::vector<std::string> parameters;

  bool operator==(const ListRequest&) const = default;
};
