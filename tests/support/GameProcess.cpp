/*
 * Runs the game binary through the shell, feeding it a script from a temporary file and collecting
 * its output and exit status.
 */
#include "support/GameProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

std::string GameProcess::Binary() {
    const char* bin = std::getenv("SPINNERS_BIN");
    return bin ? bin : SPINNERS_BIN_PATH;
}

GameProcess GameProcess::Run(const std::string& args, const std::string& script, const std::string& environment) {
    TempDir tmp("process");
    const auto scriptFile = tmp / "in.txt";
    const auto errFile = tmp / "err.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the shell opens it.
    std::ofstream(scriptFile) << script;
    const std::string cmd = environment + " " + Binary() + " " + args + " < " + scriptFile.string() + " 2> " +
                            errFile.string();
    GameProcess r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
    // Closing the pipe waits for the command, so the error file is complete when it is read below.
    const int status = pclose(pipe);
    // The shell reports a child killed by a signal as 128 + the signal.
    r.exited = WIFEXITED(status) && WEXITSTATUS(status) < 128;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream err;
    err << std::ifstream(errFile).rdbuf();
    r.err = err.str();
    return r;
}
