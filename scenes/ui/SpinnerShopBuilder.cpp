/*
 * Builds the gem shop's modal with a fixed grid of cards, and the side button that opens it. The
 * cards start with blank texts and hold pointers to their labels and to the shop, so they can be
 * filled in later without lookups. Opening and closing each report to EventManagerGauntlet, if
 * there is one, before the panel is told to change.
 */
#include "scenes/ui/SpinnerShopBuilder.h"

#include <string>

#include "content/GauntletCatalog.h"
#include "foundation/ClickSound.h"
#include "meta/SpinnerShopButton.h"
#include "meta/SpinnerShopGauntlet.h"
#include "meta/SpinnerShopItem.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/Icons.h"
#include "scenes/ui/SideButton.h"
#include "scenes/ui/UiFactory.h"
#include "services/EventManagerGauntlet.h"

namespace {

// The product, 12, is the number of cards created; the shop reuses these and gets no others here.
constexpr int kColumns = 3, kRows = 4;  // the cards the screen holds
const eng::Color kGemBlue = eng::Color::Rgb(0x67e8f9);

SpinnerShopItem& Card(eng::Scene& scene, eng::Object& body, SpinnerShopGauntlet& shop, int i) {
    const std::string n = std::to_string(i);
    // Cards run row by row. Card 7 has column 7 % 3 = 1 and row 7 / 3 = 2, so x = 0 and y = 130 +
    // 320 = 450.
    const float x = -150.0f + 150.0f * static_cast<float>(i % kColumns);
    const float y = 130.0f + 160.0f * static_cast<float>(i / kColumns);
    auto& face = UiFactory::Image(scene, body, "shopCard" + n, {{0.5f, 0}, {140, 150}, {x, y}}, eng::UiStyle::kPanel);
    // The face ignores presses, which leaves the buy button as the part of the card meant to be
    // tapped.
    face.raycastTarget = false;
    face.cornerRadius = 14;
    face.outlineWidth = 3;
    auto& item = face.object().AddComponent<SpinnerShopItem>();
    // The item's way back to the shop it belongs to; the shop sits on the root above the cards, so
    // it exists before them.
    item.shop = &shop;
    eng::Object& card = face.object();
    item.spinnerLevelText = &UiFactory::Text(scene, card, "shopLevelText" + n, "", {{0.5f, 0}, {130, 30}, {0, 6}}, 22);
    item.healthText = &UiFactory::Text(scene, card, "shopHealthText" + n, "", {{0.5f, 0}, {130, 24}, {0, 38}}, 16);
    item.damageText = &UiFactory::Text(scene, card, "shopDamageText" + n, "", {{0.5f, 0}, {130, 24}, {0, 62}}, 16);
    item.buyButton = &UiFactory::Button(scene, card, "shopBuyButton" + n, "", {{0.5f, 1}, {120, 50}, {0, -8}}, eng::UiStyle::kGreen, 22);
    item.buyButton->object().AddComponent<ClickSound>();
    // The button's own label is empty and the price is a child text, which gives it a colour of
    // its own.
    item.gemText = &UiFactory::Text(scene, item.buyButton->object(), "shopGemText" + n, "", {{0.5f, 0.5f}, {110, 40}, {}}, 22);
    item.gemText->color = kGemBlue;
    item.buyButton->AddListener([&item] { item.BuyIt(); });
    return item;
}

}  // namespace

void SpinnerShopBuilder::Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "SpinnerShopGauntlet", "spinnerShopDimmer", {480, 820});
    // The component sits on the modal's root and takes that same object as its parent field, so
    // showing or hiding it covers body and dimmer together.
    auto& shop = body.parent()->AddComponent<SpinnerShopGauntlet>();
    shop.parent = body.parent();
    UiFactory::Text(scene, body, "spinnerShopTitle", "GEM SHOP", {{0.5f, 0}, {400, 56}, {0, 18}}, 40).color = eng::UiStyle::kGold;
    shop.gemCountText = &UiFactory::Text(scene, body, "spinnerShopGemText", "", {{0.5f, 0}, {300, 36}, {0, 76}}, 26);
    shop.gemCountText->color = kGemBlue;
    // Items are stored in index order, so position i in the list is also grid place i.
    for (int i = 0; i < kColumns * kRows; ++i) shop.items.push_back(&Card(scene, body, shop, i));
    auto& full = UiFactory::Text(scene, body, "spinnerShopFullText", "The board is full!", {{0.5f, 1}, {400, 30}, {0, -100}}, 24);
    full.color = eng::UiStyle::kRed;
    // The notice starts hidden and is handed to the shop through floatingText.
    full.object().SetActive(false);
    shop.floatingText = &full.object();
    eng::UiButton& close = UiFactory::Button(scene, body, "SpinnerShopCloseButton", "CLOSE", {{0.5f, 1}, {220, 64}, {0, -22}},
                                             eng::UiStyle::kRed, 28);
    close.AddListener([&shop] {
        // The instance may be null; then the event is skipped and the panel still closes.
        if (EventManagerGauntlet* events = EventManagerGauntlet::instance()) events->SpinnerShopClosed();
        shop.DisablePanel();
    });

    eng::UiButton& open = SideButton::Build(scene, hud, "SpinnerShopButton", "SHOP", 454, eng::UiStyle::kGreen, Icons::Gem());
    auto& button = open.object().AddComponent<SpinnerShopButton>();
    // One more than the catalogue's index: an index of 4 gives 5.
    button.enableLevel = GauntletCatalog::Shipped().enterUnlockLevelIndex + 1;
    button.shop = &shop;
    // Anchored to the button's top right corner and pushed 4 outwards both ways, so it overhangs
    // the edge.
    auto& badge = UiFactory::Image(scene, open.object(), "spinnerShopBadge", {{1, 0}, {22, 22}, {4, -4}}, eng::UiStyle::kRed);
    badge.shape = eng::UiImage::Shape::Circle;
    badge.raycastTarget = false;
    button.notificationBadge = &badge.object();
    // The click is reported first, then passed to the button component, which holds the shop
    // pointer.
    open.AddListener([&button] {
        if (EventManagerGauntlet* events = EventManagerGauntlet::instance()) events->SpinnerShopIconClicked();
        button.ShopButtonPressed();
    });
}
