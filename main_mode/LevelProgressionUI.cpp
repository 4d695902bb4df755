/*
 * Works out which six levels the strip stands for and gives each node its picture, size and place.
 * SetProgressionUI first records the kinds and states of all nodes, because the centres depend on
 * the widths of the whole row, and only then touches the images. The glow comes last, since it
 * takes its size, colour and place from the current node.
 */
#include "main_mode/LevelProgressionUI.h"

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/EnemyLineups.h"
#include "main_mode/SpinnerSpawnLogic.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

LevelProgressionUI::NodeKind LevelProgressionUI::KindOf(int levelIndex) {
    const SpinnerSpawnLogic* logic = SpinnerSpawnLogic::instance();
    // Without the spawn logic only boss levels can be told apart, so a hard level shows as a
    // normal one.
    if (!logic) return EnemyLineups::IsBossLevel(levelIndex) ? NodeKind::boss : NodeKind::normal;
    switch (logic->GetDifficultyLevel(levelIndex, false)) {
        case DiffucultyLevel::boss: return NodeKind::boss;
        case DiffucultyLevel::hard: return NodeKind::hard;
        default: return NodeKind::normal;
    }
}

eng::Vec2 LevelProgressionUI::NodeSize(NodeKind kind) {
    switch (kind) {
        case NodeKind::hard: return {66, 66};
        case NodeKind::boss: return {86.4f, 99.9f};
        default: return {45, 50.4f};
    }
}

float LevelProgressionUI::GlowScale(NodeKind kind) {
    switch (kind) {
        case NodeKind::hard: return 1.6f;
        case NodeKind::boss: return 1.8f;
        default: return 1.2f;
    }
}

std::array<float, LevelProgressionUI::kNodes> LevelProgressionUI::NodeCentres(const std::array<NodeKind, kNodes>& kinds,
                                                                              float width) {
    float total = 0;
    for (NodeKind k : kinds) total += NodeSize(k).x;
    const float gap = (width - total) / (kNodes - 1);
    std::array<float, kNodes> centres{};
    // Puts the left edge of the first node on the left edge of the strip: a normal node in a width
    // of 420 gets -210 + 22.5 = -187.5.
    float x = -width / 2 + NodeSize(kinds[0]).x / 2;
    for (int n = 0; n < kNodes; ++n) {
        centres[static_cast<size_t>(n)] = x;
        x += NodeSize(kinds[static_cast<size_t>(n)]).x + gap;
    }
    return centres;
}

void LevelProgressionUI::SetProgressionUI() {
    const int level = CheckedSettings::LevelIndex();
    // Level 14 gives step 2 and first level 12, so the strip covers 12 to 17. The added kNodes
    // keeps the step in 0..5 for a negative level too: -1 gives step 5 and first level -6.
    const int step = ((level % kNodes) + kNodes) % kNodes;
    const int first = level - step;
    for (int n = 0; n < kNodes; ++n) {
        const auto i = static_cast<size_t>(n);
        shownKinds[i] = KindOf(first + n);
        shownStates[i] = n < step ? NodeState::completed : n == step ? NodeState::current : NodeState::unplayed;
    }
    const std::array<float, kNodes> centres = NodeCentres(shownKinds, stripWidth);
    for (int n = 0; n < kNodes; ++n) {
        const auto i = static_cast<size_t>(n);
        eng::UiImage* image = nodeImages[i];
        // A node without an image is skipped, yet its kind and state stay recorded and its width
        // still counts in the layout.
        if (!image) continue;
        // The numeric values of both enums are part of this index: current and hard give 1 * 3 + 1
        // = 4, completed and boss give 8. Reordering either enum would pick the wrong pictures.
        image->customDraw = nodePictures[static_cast<size_t>(static_cast<int>(shownStates[i]) * 3 +
                                                             static_cast<int>(shownKinds[i]))];
        if (auto* rect = image->object().GetComponent<eng::RectTransform>())
            rect->SetAnchored({0.5f, 0.5f}, NodeSize(shownKinds[i]), {centres[i], 0});
    }
    if (!selectedNodeGlow) return;
    const NodeKind kind = shownKinds[static_cast<size_t>(step)];
    selectedNodeGlow->color = kind == NodeKind::boss ? bossGlowColor : glowColor;
    if (auto* rect = selectedNodeGlow->object().GetComponent<eng::RectTransform>())
        rect->SetAnchored({0.5f, 0.5f}, NodeSize(kind) * GlowScale(kind), {centres[static_cast<size_t>(step)], 0});
}
