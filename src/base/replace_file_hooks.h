// What tests may change of a save: how long it waits for another, and something to run once it
// has walked to its folder and before it writes, as another program could.
#pragma once

#include <chrono>
#include <functional>

void SetLongestTurn(std::chrono::milliseconds longest);
void SetAfterWalk(std::function<void()> hook);
