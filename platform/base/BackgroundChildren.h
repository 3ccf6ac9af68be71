#pragma once
// Helper programs started in the background (the desktop's database tools): the program goes on
// at once, and whoever is about to remove what they write, or to end, can wait for them.

#include <chrono>
#include <string>
#include <vector>

// Starts args[0], looked for on PATH, with its input and output on /dev/null. False when it
// could not start.
bool StartInBackground(const std::vector<std::string>& args);

// Waits until every program StartInBackground started has ended, at most bound; true when
// none runs any more.
bool WaitForBackgroundChildren(std::chrono::milliseconds bound);
