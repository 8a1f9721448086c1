#pragma once
// A fuzz target's assertion: a broken promise ends the run, which libFuzzer
// reports as a crash with the input that caused it.
#include <cstdlib>

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}
