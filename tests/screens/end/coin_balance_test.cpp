#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "app/saves/save_load_system_binary_file.h"
#include "engine/scene/world.h"
#include "screens/end/end_gallery_fixture.h"
#include "screens/shop/currency_controller_ui.h"

namespace {

// The ways coins change between battles, each through its own screen: a score counter's payout, the bonus win
// screen's counter, and a purchase through the shop's wallet. Played in every order, with a lost battle's way back to
// the map at the end, the balance is the plain sum of what each paid or took, and every display agrees on the way.
class CoinBalanceTest : public EndGalleryTest, public testing::WithParamInterface<std::array<int, 3>> {
protected:
    struct Change {
        const char* name;
        int delta;
        std::function<void(CoinBalanceTest&)> make;
    };

    static std::array<Change, 3> Changes() {
        return {{{"both counters", 240,
                  [](CoinBalanceTest& test) {
                      test.Tap("CountButton");
                      test.Advance(4);
                  }},
                 {"the bonus win screen", 100,
                  [](CoinBalanceTest& test) {
                      test.Tap("ShowRewardWinButton");
                      test.Advance(4);
                      test.Tap("CloseScreenButton");
                      test.Advance(1);
                  }},
                 {"a purchase", -30, [](CoinBalanceTest&) { ASSERT_TRUE(Wallet().TryRemoveMainCurrency(30)); }}}};
    }

    /// The shop's wallet on the persistent UI, which a gallery leaves switched off.
    static CurrencyControllerUI& Wallet() {
        for (const engine::Object* root : engine::GetWorld().Roots()) {
            const auto wallets = root->GetComponentsInChildren<CurrencyControllerUI>(true);
            if (!wallets.empty()) return *wallets.front();
        }
        throw std::logic_error("the persistent UI has no wallet");
    }
};

TEST_P(CoinBalanceTest, EveryChangeCountsOnceInAnyOrder) {
    // Enough for the purchase to go through whatever comes before it.
    resources->SetCoins(50);
    int expected = 50;
    const std::array<Change, 3> changes = Changes();
    for (const int index : GetParam()) {
        changes[static_cast<size_t>(index)].make(*this);
        expected += changes[static_cast<size_t>(index)].delta;
        EXPECT_EQ(Balance(), expected) << "after " << changes[static_cast<size_t>(index)].name;
    }

    // A lost battle left through no-thanks: its counter's 100 and the consolation's 100.
    Tap("ShowX3LoseButton");
    Advance(4.2f);
    Tap("X3LoseNoThanksButton");
    RunFrames(2);
    EXPECT_EQ(Balance(), expected + 200);
    SaveLoadSystem::SaveLoadSystemBinaryFIle file;
    file.Initialize();
    EXPECT_EQ(file.Data()->Resources.Coins, expected + 200) << "and the file holds it";
}

INSTANTIATE_TEST_SUITE_P(EachOrder, CoinBalanceTest, testing::ValuesIn([] {
                             std::vector<std::array<int, 3>> orders;
                             std::array<int, 3> order{0, 1, 2};
                             do orders.push_back(order);
                             while (std::ranges::next_permutation(order).found);
                             return orders;
                         }()));

}  // namespace
