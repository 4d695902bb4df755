#include "gauntlet/PowerUpItem.h"

#include <algorithm>
#include <cctype>

#include "gauntlet/PowerUpManager.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace {
constexpr float kStarPunch = 0.35f;
constexpr float kStarPunchSeconds = 0.6f;

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

std::string PowerUpItem::Wrap(const std::string& text, size_t width) {
    // Breaks at spaces so no line shows more than `width` characters; rich
    // tags take no room.
    std::string out;
    size_t shown = 0, lastSpace = std::string::npos, shownAtSpace = 0;
    bool inTag = false;
    for (char ch : text) {
        out += ch;
        if (ch == '<') inTag = true;
        if (inTag) {
            if (ch == '>') inTag = false;
            continue;
        }
        if (ch == ' ') {
            lastSpace = out.size() - 1;
            shownAtSpace = shown;
        }
        ++shown;
        if (shown > width && lastSpace != std::string::npos) {
            out[lastSpace] = '\n';
            shown -= shownAtSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}

int PowerUpItem::GetCardLevel(PowerUpTypes type) { return PowerUpManager::Get().GetPowerUpLevel(type); }

void PowerUpItem::SetUpCard(const PowerUpInfo* entry) {
    info = entry;
    if (unlocked) unlocked->SetActive(entry != nullptr);
    if (!entry) return;
    powerUpType = entry->type;
    if (cardName) cardName->text = Upper(entry->powerUpName);
    if (cardIcon) cardIcon->color = entry->icon.color;
    if (cardGlyph) cardGlyph->text = entry->icon.glyph;
    if (description) description->text = Wrap(PowerUpManager::Get().GetDescription(*entry), kDescriptionWidth);
    if (oneTimeEffectText) oneTimeEffectText->SetActive(entry->OneShot());
    if (startParent) startParent->SetActive(!entry->OneShot());
    if (!entry->OneShot()) SetUpStars(std::clamp(GetCardLevel(entry->type) + 1, 0, kStars));
}

void PowerUpItem::SetUpStars(int count) {
    for (int i = 0; i < kStars; ++i)
        if (eng::UiImage* star = starAnimations[static_cast<size_t>(i)]) star->object().SetActive(i < count);
    // The newest star pops.
    eng::UiImage* newest = starAnimations[static_cast<size_t>(std::clamp(count - 1, 0, kStars - 1))];
    if (newest && count > 0)
        if (auto* rect = newest->object().GetComponent<eng::RectTransform>()) eng::PunchScale(*rect, kStarPunch, kStarPunchSeconds);
}
