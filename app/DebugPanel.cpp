/*
 * Draws the debug panel over the game and turns key presses into debug commands. Key handles F1
 * itself and, while the panel is shown, builds a command text for Run, which hands it to
 * DebugCheats and keeps the outcome for Draw to show under the key list. Both keyboard and driver
 * thus use the same cheats and checks.
 */
#include "app/DebugPanel.h"

#include <cstdio>
#include <sstream>

#include "app/DebugCheats.h"
#include "app/GameApp.h"
#include "app/SessionRecorder.h"
#include "foundation/settings/CheckedSettings.h"
#include "platform/render/Painter.h"

namespace {

constexpr float kTextSize = 15.0f;
constexpr eng::Rect kPanel{10, 120, 330, 420};

// Key, the cheat it runs (the level keys are filled in when pressed).
struct CheatKey {
    char key;
    const char* command;
    const char* label;
};
// Draw lists every label here. Entries with an empty command are there for the label only; Key
// builds their commands itself.
constexpr CheatKey kKeys[] = {
    {'c', "debug coins 1000", "C  +1000 coins"},   {'g', "debug gems 100", "G  +100 gems"},
    {'s', "debug scrap 100", "S  +100 scrap"},     {'a', "debug points 10", "A  +10 ability points"},
    {'n', "", "N / P  next / previous level"},     {'w', "debug win", "W  win the fight now"},
    {'l', "debug lose", "L  lose the fight now"},  {'o', "debug gauntlet", "O  open the gauntlet"},
    {'h', "debug clock 1", "H  clock +1 hour"},    {'1', "", "1-9  spawn a spinner of that level"},
};

}  // namespace

// The overlay captures this panel, so the destructor clears it again. The app must outlive the
// panel.
DebugPanel::DebugPanel(GameApp& app) : app_(app) {
    app_.overlay = [this](eng::Painter& p) { Draw(p); };
}

DebugPanel::~DebugPanel() { app_.overlay = nullptr; }

void DebugPanel::Key(const eng::InputEvent& key) {
    if (key.functionKey == 1) {
        shown_ = !shown_;
        return;
    }
    if (!shown_ || key.character == 0) return;
    const char c = key.character;
    if (c >= '1' && c <= '9') return Run(std::string("debug spawn ") + c);
    // One-based, as the command expects: on level 5, N asks for 6 and P for 4. On level 1, P asks
    // for level 1 again.
    const int level = CheckedSettings::LevelIndex() + 1;
    if (c == 'n') return Run("debug level " + std::to_string(level + 1));
    if (c == 'p') return Run("debug level " + std::to_string(level > 1 ? level - 1 : 1));
    for (const CheatKey& k : kKeys)
        if (k.key == c && k.command[0]) return Run(k.command);
}

void DebugPanel::Run(const std::string& command) {
    std::vector<std::string> words;
    std::istringstream in(command);
    for (std::string w; in >> w;) words.push_back(w);
    // Drops the leading "debug", so a command must hold at least that word.
    const std::string error = DebugCheats::Run(app_, {words.begin() + 1, words.end()});
    lastResult_ = error.empty() ? command : "refused: " + error;
    // Only accepted commands are recorded, so a refused key leaves no trace in the script.
    if (SessionRecorder* r = app_.recorder(); r && error.empty()) r->Command(command, 0);
}

void DebugPanel::Draw(eng::Painter& painter) {
    if (!shown_) return;
    painter.FillRoundedRect(kPanel, 8, eng::Color{0, 0, 0, 200});
    const nlohmann::json info = DebugCheats::Info(app_);
    char line[160];
    // Text beyond the buffer is cut off. The temporary strings behind the c_str() calls live until
    // this statement ends, so they must stay inside the call.
    std::snprintf(line, sizeof line,
                  "DEBUG (F1 hides)\n%.0f fps\nphysics %.2f ms  logic %.2f ms\ndrawing %.2f ms\n"
                  "store commits this level %zu\nlevel %d  tier %s\nenemy budget %s",
                  info["fps"].get<double>(), info["physicsMs"].get<double>(), info["logicMs"].get<double>(),
                  info["drawingMs"].get<double>(), info["commitsThisLevel"].get<size_t>(), info["level"].get<int>(),
                  info["tier"].is_string() ? info["tier"].get<std::string>().c_str() : "-",
                  info["enemyBudget"].is_number() ? std::to_string(info["enemyBudget"].get<int>()).c_str() : "-");
    std::string text = line;
    text += "\n";
    for (const CheatKey& k : kKeys) text += std::string("\n") + k.label;
    if (!lastResult_.empty()) text += "\n\n" + lastResult_;
    painter.DrawText(text, {kPanel.x + 12, kPanel.y + 10}, kTextSize, eng::Color{255, 255, 255, 255});
}
