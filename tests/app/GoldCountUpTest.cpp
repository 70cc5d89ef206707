// The head bar of the shipped scene shows a payout by counting up to it while coins fly in;
// the save holds the new balance from the first moment, so nothing waits on the animation.
#include "GameSceneFixture.h"
#include "core/GameSave.h"
#include "core/GoldCounter.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace hh::test {
namespace {

constexpr const char* kGold = "Canvas/Head/GoldPanel/GoldText";

class GoldCountUpTest : public GameSceneFixture {
protected:
    std::string GoldShown() { return Find(kGold).GetComponent<Text>()->text(); }
    int CoinsInFlight() {
        int n = 0;
        for (Transform* coin : Find("Canvas/CoinFly/Coins").transform().children())
            n += coin->gameObject().activeInHierarchy();
        return n;
    }
};

TEST_F(GoldCountUpTest, APayoutCountsUpToThePaidAmountThatIsAlreadySaved) {
    Start();
    ASSERT_EQ(GoldShown(), "0");
    GameSave::AddGold(300);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 300);  // saved at once
    EXPECT_EQ(GoldShown(), "0");                  // shown on the way
    Run(1);
    EXPECT_GT(CoinsInFlight(), 0);

    std::vector<int> seen;
    for (int frame = 0; frame < 150; ++frame) {
        Run(1);
        const int shown = std::stoi(GoldShown());
        if (seen.empty() || seen.back() != shown)
            seen.push_back(shown);
    }
    EXPECT_GT(seen.size(), 4u) << "counts through amounts between, not one jump";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(GoldShown(), "300");
    EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(GoldCountUpTest, ABarHiddenMidwayAndAPurchaseShowTheBalanceAtOnce) {
    Start();
    GameSave::AddGold(1300);
    Run(40);
    Find("Canvas/Head/GoldPanel").SetActive(false);
    Find("Canvas/Head/GoldPanel").SetActive(true);
    EXPECT_EQ(GoldShown(), "1300");
    EXPECT_EQ(CoinsInFlight(), 0);
    GameSave::AddGold(-1000);
    EXPECT_EQ(GoldShown(), "300");
}

}  // namespace
}  // namespace hh::test
