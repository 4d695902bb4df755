#pragma once
#include <ostream>

struct Options;

// `spinners --headless --autoplay --levels N`: plays N fights on its own,
// prints a progress line a fight on `progress`, then the CSV report (or
// writes it to --report FILE) and the summary on `out`; --plot draws the
// curve. Returns the exit code: 0 done, 1 when the game stopped answering
// or a file could not be written.
class AutoplayCommand {
public:
    static int Run(const Options& options, std::ostream& out, std::ostream& progress);
    // Resident memory of this process in KiB (0 where it cannot be read).
    static long ResidentKiB();
};
