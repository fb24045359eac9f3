#pragma once
// The print jobs started at the topic menu: F6 prints the current topic's
// label and brief description, F5 the whole manual.
#include "help/session/help_session.h"

void PrintTopicBox(const HelpSession& session, int topic);
void PrintAllTopics(HelpSession& session);
// When Help ends: a partly printed page gets its form feed (a printer's
// after the eject question), and the output is forgotten.
void FinishPrintOutput();
