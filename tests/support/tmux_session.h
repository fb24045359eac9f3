#pragma once
// Runs a program on a real terminal for end-to-end tests: a private tmux
// server (its own socket, no configuration file) with one window of exactly
// 80 x 25 columns and rows, TERM=tmux-256color and LANG=C.UTF-8, detached,
// so that it needs no terminal of its own. Keys are sent by their tmux names
// and the screen is read back as 25 rows of UTF-8 text.
//
//   TmuxSession tmux("printf 'before\\n'; build/twynepro; exec sleep 600");
//   ASSERT_TRUE(WaitForText(tmux, "Help"));
//   SendKeys(tmux, {"Down", "Enter"});
//   std::vector<std::string> rows = SteadyRows(tmux);
//
// A pane whose command has ended stays readable, but tmux then writes a
// notice on its last row and scrolls; to read exactly what a program leaves
// on the screen, keep the command alive after it (as `exec sleep 600` does
// above). The server and everything in it end with the TmuxSession.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct TmuxSession {
  std::string server;      // the socket name given to tmux -L
  std::string socketPath;  // removed at the end; tmux leaves it behind

  // Starts shellCommand, run by /bin/sh -c, in a new detached session.
  explicit TmuxSession(const std::string& shellCommand);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;
};

bool TmuxInstalled();

// Sends keys one after another by their tmux names: "Escape", "Enter",
// "Tab", "BTab", "BSpace", "Up", "F1", "PPage", "IC", "DC", "C-Left",
// "M-x", "C-c", or a single character.
void SendKeys(const TmuxSession& tmux, std::initializer_list<std::string_view> names);
// Types text as it stands (UTF-8).
void SendText(const TmuxSession& tmux, std::string_view text);

// Pastes text as a terminal does for a program that asked for bracketed
// paste: between ESC [ 200 ~ and ESC [ 201 ~, line feeds as carriage returns.
void PasteText(const TmuxSession& tmux, std::string_view text);
// Closes the pane's terminal, as closing a terminal window does: the
// program in it is sent SIGHUP and its terminal goes away.
void ClosePane(const TmuxSession& tmux);

// The 25 rows shown now, without trailing blanks.
std::vector<std::string> CaptureRows(const TmuxSession& tmux);
// The same with the colours and attributes as escape sequences.
std::vector<std::string> CaptureStyledRows(const TmuxSession& tmux);
// Waits until the screen has stayed the same for a moment, then reads it.
std::vector<std::string> SteadyRows(const TmuxSession& tmux);
// Waits until the text is shown; false when it has not come after seconds.
bool WaitForText(const TmuxSession& tmux, std::string_view text, int seconds = 10);

// A tmux format variable of the pane: "alternate_on", "cursor_x",
// "cursor_y", "cursor_flag", "pane_pid", "pane_dead", ...
std::string PaneValue(const TmuxSession& tmux, std::string_view variable);
// The process the pane's shell is running now; 0 when there is none.
int PaneChildPid(const TmuxSession& tmux);
void ResizeWindow(const TmuxSession& tmux, int columns, int rows);
