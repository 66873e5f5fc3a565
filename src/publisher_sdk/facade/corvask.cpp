#include "publisher_sdk/facade/corvask.h"

#include "publisher_sdk/ads/corvask_ads.h"
#include "publisher_sdk/consent/gdpr_popup.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

using CorvaskSpace::CorvaskManager;

bool Corvask::initialized() {
    return CorvaskManager::Statics().initialized;
}

const std::string& Corvask::appVersion() {
    return CorvaskManager::Statics().appVersion;
}

const RemoteGameConfig& Corvask::remoteConfig() {
    return CorvaskManager::Statics().remoteConfig;
}

bool Corvask::debug() {
    return CorvaskSpace::CorvaskRemoteConfig::Statics().debug;
}

bool Corvask::noAds() {
    return CorvaskManager::Statics().noAds;
}

void Corvask::Init() {
    CorvaskManager::Init();
}

void Corvask::SendEvent(const std::string& eventName, const std::string& context) {
    CorvaskManager::SendEvent(eventName, context);
}

void Corvask::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    CorvaskManager::SendEvent(eventName, level, stage, context);
}

void Corvask::SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement) {
    CorvaskManager::SendEventPromoShow(promoTargetAppName, placement);
}

void Corvask::SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement) {
    CorvaskManager::SendEventPromoClick(promoTargetAppName, placement);
}

void Corvask::LevelStart(int level, const std::string& context) {
    CorvaskManager::LevelStart(level, context);
}

void Corvask::LevelComplete(int level, const std::string& context) {
    CorvaskManager::LevelComplete(level, context);
}

void Corvask::LevelFail(int level, const std::string& context) {
    CorvaskManager::LevelFail(level, context);
}

void Corvask::StageStart(int level, int stage, const std::string& context) {
    CorvaskManager::StageStart(level, stage, context);
}

void Corvask::StageComplete(int level, int stage, const std::string& context) {
    CorvaskManager::StageComplete(level, stage, context);
}

void Corvask::StageFail(int level, int stage, const std::string& context) {
    CorvaskManager::StageFail(level, stage, context);
}

void Corvask::SoftIncome(int amount, int total, const std::string& place) {
    CorvaskManager::SoftIncome(amount, total, place);
}

void Corvask::SoftOutcome(int amount, int total, const std::string& place) {
    CorvaskManager::SoftOutcome(amount, total, place);
}

void Corvask::HardIncome(int amount, int total, const std::string& place) {
    CorvaskManager::HardIncome(amount, total, place);
}

void Corvask::HardOutcome(int amount, int total, const std::string& place) {
    CorvaskManager::HardOutcome(amount, total, place);
}

void Corvask::NoAds() {
    CorvaskManager::NoAds();
}

void Corvask::ShowBanner() {
    CorvaskManager::ShowBanner();
}

void Corvask::HideBanner() {
    CorvaskManager::HideBanner();
}

void Corvask::StopBannerAutoRefresh() {
    CorvaskSpace::CorvaskAds::StopBannerAutoRefresh();
}

void Corvask::StartBannerAutoRefresh() {
    CorvaskSpace::CorvaskAds::StartBannerAutoRefresh();
}

bool Corvask::ShowInterstitial(const std::string& placement) {
    return CorvaskManager::ShowInterstitial(placement);
}

bool Corvask::ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback) {
    return CorvaskManager::ShowInterstitial(placement, std::move(onInterstitialCallback));
}

bool Corvask::InterstitialAvailable(const std::string& placement) {
    return CorvaskManager::InterstitialAvailable(placement);
}

bool Corvask::RewardedAvailable(const std::string& placement) {
    return CorvaskManager::RewardedAvailable(placement);
}

void Corvask::RewardedButtonActive(const std::string& placement) {
    CorvaskManager::RewardedButtonActive(placement);
}

void Corvask::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
    CorvaskManager::ShowRewarded(placement, std::move(onRewardedCallback));
}

CorvaskSpace::ServerTimeRequest Corvask::GetServerTime() {
    return CorvaskManager::GetServerTime();
}

void Corvask::ShowRatePopup() {
    CorvaskManager::ShowRatePopup();
}

void Corvask::ShowGDPRPopup() {
    CorvaskSpace::GdprPopup::ShowPopup();
}

void Corvask::LogGameLoadTime() {
    CorvaskManager::LogGameLoadTime();
}

void Corvask::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    CorvaskManager::CrashlyticsCustomKey(key, value);
}
