/*
 * Composes the text parts of analytics events from stored settings, the report context and the
 * device. Nothing is cached, so each call reflects the state at that moment.
 */
#include "services/AnalyticsTexts.h"

#include <algorithm>

#include "foundation/GameServices.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "platform/device/Device.h"
#include "services/ReportContext.h"

namespace {
constexpr const char* kBattleActive = "battle_active";
}

// The stored index counts from 0 and the text from 1: index 0 gives "level_1".
std::string AnalyticsTexts::MainLevel() { return "level_" + std::to_string(CheckedSettings::LevelIndex() + 1); }

std::string AnalyticsTexts::MainLevelMinusOne() {
    return "level_" + std::to_string(CheckedSettings::LevelIndex());
}

std::string AnalyticsTexts::Spinner(int n) { return "spinner_" + std::to_string(n); }

// Unlike MainLevel, this uses the stored index without adding 1.
std::string AnalyticsTexts::Wave() { return "wave_" + std::to_string(GameSettingsGauntlet::GauntletLevelIndex.Get()); }

std::string AnalyticsTexts::Chapter() {
    // Clamping keeps the suffix within 1 to 3: run index 0 with difficulty 5 gives "chapter_1_3".
    const int difficulty = std::clamp(ReportContext::ChapterDifficulty(), 0, 2);
    return "chapter_" + std::to_string(CheckedSettings::RunIndex() + 1) + "_" +
           std::to_string(difficulty + 1);
}

std::string AnalyticsTexts::XPLevel() { return "xp_level_" + std::to_string(ReportContext::GauntletPlayerLevel()); }

std::string AnalyticsTexts::MainBattleStatus() { return ReportContext::MainFightActive() ? kBattleActive : ""; }

std::string AnalyticsTexts::GauntletBattleStatus() {
    return ReportContext::GauntletFightActive() ? kBattleActive : "";
}

std::string AnalyticsTexts::PlatformAndVersion() {
    const eng::Device& device = GameServices::device();
    return device.PlatformName() + "_v" + device.AppVersion();
}
