#pragma once
// The terminal description (terminfo): looked up by name, its capabilities
// read by name, and its strings with their parameters filled in, as the
// bytes to send. Padding delays ("$<5>") are dropped, since every byte is
// written at once and today's terminals need no time to act. Only
// terminal_strings.cpp meets term.h, whose macros take many plain words.
#include <string>

// Loads the description of termName (TERM when null); false when there is
// none. The capability reads below read it until ReleaseDescription.
bool LoadDescription(const char* termName);
void ReleaseDescription();
// A string as it stands, parameters and padding included; empty when absent.
std::string DescriptionString(const char* name);
bool DescriptionFlag(const char* name);
// -1 when absent.
int DescriptionNumber(const char* name);

std::string FillIn(const std::string& capability, int first = 0, int second = 0);
// The string without its padding delays, for strings that take no parameter.
std::string WithoutPadding(const std::string& capability);
