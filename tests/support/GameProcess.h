#pragma once
#include <string>

// The real game binary, run as a player's script or a shell would run it.
struct GameProcess {
    bool exited = false;  // false: ended by a signal (a crash or a sanitizer abort)
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error

    // The binary of this build, or $SPINNERS_BIN.
    static std::string Binary();
    // Runs `Binary() args` with `script` on standard input; `environment` is
    // put in front of the command ("NAME=value ...").
    static GameProcess Run(const std::string& args, const std::string& script, const std::string& environment = "");
};
