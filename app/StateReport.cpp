/*
 * Gathers the game's present state into one JSON object by asking the app, the engine, the
 * interface and the DebugState producers in turn. Build makes the object and passes it to the Add
 * helpers, which write their keys into it in place, while Settings returns an object of its own.
 * Nothing is kept between calls.
 */
#include "app/StateReport.h"

#include <cmath>
#include <variant>

#include "app/GameApp.h"
#include "foundation/DebugState.h"
#include "meta/MetaState.h"
#include "platform/ui/UiSystem.h"
#include "services/OfflineEventManager.h"

using nlohmann::json;

namespace {
constexpr int kGauntletScene = 2;  // its run's own object
}  // namespace

json StateReport::Settings(const GameApp& app) {
    json settings = json::object();
    for (const auto& [key, value] : app.store().Entries()) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Chosen at compile time for each stored type: 0.5 stays a number, while infinity
                // becomes the text "inf".
                if constexpr (std::is_same_v<T, float>) {
                    // JSON has no NaN or infinity; a bad float shows as text.
                    if (std::isfinite(v))
                        settings[key] = static_cast<double>(v);
                    else
                        settings[key] = std::to_string(v);
                } else {
                    settings[key] = v;
                }
            },
            value);
    }
    return settings;
}

// Owned skills with their missing charge, and the bonus offer on the board
// (null when there is none).
void StateReport::AddSkillsAndOffer(json& state) {
    state["skills"] = DebugState::Produce("skills");
    const json offer = DebugState::Produce("bonusOffer");
    // The key is written either way: an array answer becomes null, and anything else is passed on
    // as it came.
    state["bonusOffer"] = offer.is_array() ? json() : offer;
}

// The gauntlet event's schedule as the entry button would read it now.
void StateReport::AddEvent(json& state) {
    state["event"] = OfflineEventManager::StateJson();
}

json StateReport::Build(GameApp& app) {
    eng::Engine& engine = app.engine();
    eng::UiSystem& ui = app.ui();
    json state;
    state["scene"] = engine.activeSceneIndex();
    state["frame"] = engine.time.frameCount;
    state["timeScale"] = engine.time.effectiveScale();
    state["settings"] = Settings(app);
    state["board"] = DebugState::Produce("board");
    state["enemies"] = DebugState::Produce("enemies");
    state["fighters"] = DebugState::Produce("fighters");
    state["missions"] = MetaState::Missions();
    state["daily"] = MetaState::Daily();
    AddSkillsAndOffer(state);
    AddEvent(state);
    // In other scenes the key is missing altogether, not null.
    if (engine.activeSceneIndex() == kGauntletScene) state["gauntlet"] = DebugState::Produce("gauntlet");
    state["notifications"] = DebugState::Produce("notifications");
    state["publisher"] = DebugState::Produce("publisher");
    // Indexing by name throws on an array and would turn a null into an object, so the extra key
    // waits for this check.
    if (state["publisher"].is_object()) state["publisher"]["appOpen"] = DebugState::Produce("appOpen");
    state["screens"] = ui.VisiblePanelNames();
    state["buttons"] = ui.VisibleButtonNames();
    // Made an object up front, so no visible text gives {} and not null. When two texts share a
    // name, the first one listed is kept.
    json texts = json::object();
    for (const auto& [name, text] : ui.VisibleTexts())
        if (!texts.contains(name)) texts[name] = text;
    state["texts"] = texts;
    return state;
}
