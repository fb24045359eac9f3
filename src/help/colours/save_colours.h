#pragma once
// Saving the accepted colours for the next run.

// The save's status says that this user may not write or replace the
// program file.
bool WriteRefused(int status);

// Into the program file where its place allows (see ColourSavePlaceFor) and
// this user may write it; otherwise into the user's own copy. A user copy that exists is kept equal to the program's,
// since it takes the place of the program's colours at start-up. Returns 0
// when the colours will be there on the next start.
int SaveColours();
