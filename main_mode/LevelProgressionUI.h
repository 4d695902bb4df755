#pragma once
#include <array>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {
class Painter;
class UiImage;
}  // namespace eng

// The six-node strip of the current boss cycle: node n stands for level
// index i - (i mod 6) + n. Played nodes show the completed picture, node
// i mod 6 the current one, later nodes the unplayed one, each in the form
// of the node's difficulty tier. Prepared when its object starts.
class LevelProgressionUI : public eng::Component {
public:
    static constexpr int kNodes = 6;
    enum class NodeState { unplayed = 0, current = 1, completed = 2 };
    enum class NodeKind { normal = 0, hard = 1, boss = 2 };
    using Picture = std::function<void(eng::Painter&, eng::Rect)>;

    // Index state * 3 + kind.
    std::array<Picture, 9> nodePictures;
    std::array<eng::UiImage*, kNodes> nodeImages{};
    eng::UiImage* selectedNodeGlow = nullptr;
    float stripWidth = 420;  // reference pixels
    eng::Color glowColor = eng::Color::Rgb(0xFFF2A8);
    eng::Color bossGlowColor = eng::Color::Rgb(0xFF3B4E);

    static NodeKind KindOf(int levelIndex);
    static eng::Vec2 NodeSize(NodeKind kind);
    static float GlowScale(NodeKind kind);
    // Centre x of each node from the strip's centre for those node kinds.
    static std::array<float, kNodes> NodeCentres(const std::array<NodeKind, kNodes>& kinds, float width);

    void Start() override { SetProgressionUI(); }
    void SetProgressionUI();

    // What the last SetProgressionUI showed, node by node.
    std::array<NodeState, kNodes> shownStates{};
    std::array<NodeKind, kNodes> shownKinds{};
};
