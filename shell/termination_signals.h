#pragma once
// Ctrl+C in the terminal and SIGTERM end the program in order, as closing its window
// does: the handlers only note the request, which the main frame picks up on its loop.
void InstallTerminationHandlers();
bool TerminationRequested();
