/*
 * Shows the run-start screen and turns one button press into a started run. EnableCanvas clears
 * the press latch, then fills in the record text, the difficulty button and the event timer.
 * StartButtonPressed latches, reports the start, stores the run index, hands over to
 * GameManagerGauntlet and hides the screen after a short delay. The scene references and the
 * singletons are null-checked, so a partly built scene skips the steps it has no object for.
 */
#include "gauntlet/RunStartCanvasGauntlet.h"

#include "foundation/SoundManager.h"
#include "foundation/Timer.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"

namespace {
constexpr float kExitSeconds = 0.3f;  // the screen's exit animation
}

// A best wave of 0 means no record yet and shows dashes; 7 of 20 shows "7 /20 BATTLES".
std::string RunStartCanvasGauntlet::BestRecordText(int m, int w) {
    if (m == 0) return "BEST RECORD <size=45><color=#00ff00ff> - -</color></size>";
    return "BEST RECORD <size=45><color=#00ff00ff> " + std::to_string(m) + " /" + std::to_string(w) + " BATTLES</color></size>";
}

void RunStartCanvasGauntlet::EnableCanvas() {
    pressed = false;
    if (parent) parent->SetActive(true);
    if (homeButton) homeButton->object().SetActive(true);
    SetText();
    SetButtons();
    ShowEventTime();
}

void RunStartCanvasGauntlet::ShowEventTime() {
    // An unset hook and an empty answer are treated alike: the timer is hidden and `featureEnds`
    // is not called. Only an answer with `active` false ends the feature.
    const std::optional<EventTime> event = eventTimeLeft ? eventTimeLeft() : std::nullopt;
    if (timer) timer->object().SetActive(event.has_value());
    if (!event) return;
    if (timer) timer->SetTime(event->left, event->active, "", "");
    if (!event->active && featureEnds) featureEnds();
}

void RunStartCanvasGauntlet::SetText() {
    const GameManagerGauntlet* gm = GameManagerGauntlet::instance();
    if (bestRecord) bestRecord->text = BestRecordText(SaveManagerGauntlet::Get().GetRunMaxWaveReached(), gm ? gm->WaveCount() : 20);
}

void RunStartCanvasGauntlet::SetButtons() {
    // The level read on the next line is a static value, so it is refreshed first; otherwise the
    // button could match an earlier chapter.
    EnemySpawnLogicNewGauntlet::UpdateChapterDifficultyLevel();
    const auto chapter = EnemySpawnLogicNewGauntlet::currentChapterDifficultyLevel;
    if (normalModeButton) normalModeButton->object().SetActive(chapter == ChapterDifficultyLevel::normal);
    if (hardModeButton) hardModeButton->object().SetActive(chapter == ChapterDifficultyLevel::hard);
    if (extremeModeButton) extremeModeButton->object().SetActive(chapter == ChapterDifficultyLevel::extreme);
}

void RunStartCanvasGauntlet::StartButtonPressed(int runIndex) {
    if (pressed) return;
    pressed = true;
    for (eng::UiButton* b : {normalModeButton, hardModeButton, extremeModeButton, homeButton})
        if (b) b->interactable = false;
    SaveManagerGauntlet& save = SaveManagerGauntlet::Get();
    EventManagerGauntlet* events = EventManagerGauntlet::instance();
    // Wins are tested too because a won run sets its attempts back to 0. The attempts call comes
    // first and reloads the run file, so the wins are read from fresh data. Both refer to the run
    // index stored before this press, as the new one is set further down.
    if (events && save.GetRunNumOfAttempts() == 0 && save.GetRunNumOfWins() == 0) {
        events->GauntletFTUEStartsFirstRun();
        events->GauntletUEFirstRunStart();
    } else if (events) {
        events->GauntletFTUEStartsSecondRun();
        events->GauntletUESecondRunStart();
    }
    if (events) events->GauntletGemWalletRunStart();
    GameSettingsGauntlet::CurrentRunIndex.Set(runIndex);
    if (homeButton) homeButton->object().SetActive(false);
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->StartBeforeMergeOperations(runIndex);
    if (SoundManager* s = SoundManager::instance()) s->GauntletPopSound();
    if (events) events->GauntletRunStart();
    Invoke("RunStartExit", kExitSeconds, [this] { DisableCanvas(); }, false);
}

void RunStartCanvasGauntlet::DisableCanvas() {
    if (parent) parent->SetActive(false);
}
