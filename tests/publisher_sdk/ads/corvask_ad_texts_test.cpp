/*
 * Compares the texts that CorvaskAdTexts builds from an AdInfo with literal strings, because their
 * blanks and key order are part of the format. Tail is the piece shared by the impression, loaded
 * and banner contexts, which differ in what precedes it. The last test checks that quotes and
 * backslashes in values are escaped.
 */
#include "publisher_sdk/ads/corvask_ad_texts.h"

#include <gtest/gtest.h>

using namespace CorvaskSpace;
using platform::AdInfo;

TEST(CorvaskAdTextsTest, WritesRevenuePerMilleAtTheBackendsScale) {
    // The scale is 100000: 0.0000123 becomes 1.23, and the 0.00001 below becomes 1.
    EXPECT_NEAR(std::stod(CorvaskAdTexts::RevenueCpm(0.0000123)), 1.23, 1e-9);
    EXPECT_EQ(CorvaskAdTexts::RevenueCpm(0), "0");
}

TEST(CorvaskAdTextsTest, PutsTheContextsTogetherByteForByte) {
    AdInfo info{.networkName = "Net",
                .networkPlacement = "np",
                .revenue = 0.00001,
                .adUnitId = "unit",
                .creativeId = "cr",
                .placement = "sdk-pl",
                .format = "REWARDED",
                .waterfall = platform::AdWaterfall{"wf", 12, {}}};
    // The uneven blanks, as in " unit" and before its comma, are expected as they stand.
    const std::string tail = R"("network": "Net", "ad_unit_identifier": " unit" , "network_placement":"np", )"
                             R"("creative_identifier":"cr", "placement": "sdk-pl", "revenue_cpm": "1"})";
    EXPECT_EQ(CorvaskAdTexts::Tail(info), tail);
    // The key placement occurs twice, first with the caller's name and then with the SDK's from
    // the tail.
    EXPECT_EQ(CorvaskAdTexts::Impression("rew_revive", info), R"({"placement": " rew_revive", )" + tail);
    EXPECT_EQ(CorvaskAdTexts::Loaded(info),
              R"({"waterfall_info_name": " wf", "waterfall_info_latency": "12", )" + tail);
    EXPECT_EQ(CorvaskAdTexts::Banner(info), "{" + tail);

    // An answer without an error gives two empty error texts. The code -1009 is written by name,
    // while one without a name, such as 12345 below, stays a number.
    info.waterfall->responses = {{"A", platform::AdLoadState::AdLoaded, 5, std::nullopt},
                                 {"B", platform::AdLoadState::FailedToLoad, 7, {{-1009, "offline"}}}};
    EXPECT_EQ(CorvaskAdTexts::WaterfallReport(info.waterfall),
              R"([{"network_name":"A","ad_load_state":"AdLoaded", "latency":"5", "error_code":"", "error_message":""},)"
              R"({"network_name":"B","ad_load_state":"FailedToLoad", "latency":"7", "error_code":"NoNetwork", )"
              R"("error_message":"offline"}])");
    EXPECT_EQ(CorvaskAdTexts::WaterfallReport(std::nullopt), "[]");
    EXPECT_EQ(CorvaskAdTexts::NetworksReport({{"A", "1.2", "3.4"}}),
              R"([{"network": "A", "AdapterVersion": "1.2", "SdkVersion": "3.4"}])");
    EXPECT_EQ(CorvaskAdTexts::ErrorCodeName(12345), "12345");
}

TEST(CorvaskAdTextsTest, EscapesAQuoteInAValueSoTheContextStaysJson) {
    AdInfo info{.networkName = R"(Net"work)", .placement = "p\\q"};
    const std::string banner = CorvaskAdTexts::Banner(info);
    EXPECT_NE(banner.find(R"("network": "Net\"work")"), std::string::npos);
    EXPECT_NE(banner.find(R"("placement": "p\\q")"), std::string::npos);
}
