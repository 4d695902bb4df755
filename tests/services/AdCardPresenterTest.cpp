/*
 * Plays a rewarded video and then an interstitial on the advert card, and checks when the card
 * shows, when it goes and what the requester hears. The SDK behaviour is configured first and the
 * card is built into the persistent scene, where it stays inactive until a request arrives.
 */
#include "scenes/ui/AdCardBuilder.h"
#include "services/AdCardPresenter.h"
#include "services/ServicesFixture.h"
#include "services/VandrelSDK.h"
#include "services/VandrelSDKBehaviour.h"
#include "platform/ui/UiText.h"

namespace {

class AdCardPresenterTest : public ServicesFixture {};

TEST_F(AdCardPresenterTest, CardCoversTheGameCountsDownAndClosingEarlyForfeitsTheReward) {
    Spawn<VandrelSDKBehaviour>("VandrelSDK").Configure({});
    engine.BeginBuild();
    AdCardBuilder::Build(engine.persistentScene());
    engine.EndBuild();
    Frames(1);
    eng::Object* card = engine.persistentScene().Find("AdCard");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeSelf());

    int results = 0;
    // Starts as true, so only a callback that really passes false can satisfy the check below.
    bool rewarded = true;
    VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", [&](bool ok) {
        ++results;
        rewarded = ok;
    });
    Frames(2);
    EXPECT_TRUE(card->activeSelf());
    auto* presenter = engine.FindObjectOfType<AdCardPresenter>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_FALSE(presenter->countdownText->text.empty());
    presenter->Close();
    Frames(2);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(rewarded) << "a rewarded video closed early pays nothing";

    // An interstitial offers its close control once the countdown ends and
    // stays until the player closes it.
    int shown = 0;
    const int handle = VandrelSDK::OnInterstitialSucceed().Add([&](const VandrelAdSuccess&) { ++shown; });
    VandrelSDK::Monetization::ShowInterstitial("IdleAd", true);
    Frames(2);
    eng::Object* close = engine.persistentScene().Find("adCloseButton");
    EXPECT_TRUE(card->activeSelf());
    // A control that is absent and one that is hidden both count as not yet offered.
    EXPECT_TRUE(close == nullptr || !close->activeInHierarchy());
    Frames(60);
    close = engine.persistentScene().Find("adCloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(card->activeSelf()) << "the countdown's end does not close it";
    EXPECT_EQ(shown, 0);
    // The success notice comes with this close; the countdown's end alone left it at 0.
    presenter->Close();
    Frames(2);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(shown, 1);
    // The handler refers to a local variable, so it must go before the test returns.
    VandrelSDK::OnInterstitialSucceed().Remove(handle);
}

}  // namespace
