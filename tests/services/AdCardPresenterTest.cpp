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
}

}  // namespace
