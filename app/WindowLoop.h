#pragma once

class GameApp;

// Runs the game in a desktop window until it is closed. Returns the exit code.
class WindowLoop {
public:
    static int Run(GameApp& app);
};
