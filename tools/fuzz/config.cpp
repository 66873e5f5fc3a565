// The remote configuration: the backend's first answer, and the configuration document as a launch finds it in the
// cache of its data folder and applies it, followed by what the game then asks of it.

#include "fuzz_launch.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace {

using CorvaskSpace::CorvaskRemoteConfig;

constexpr const char* gameId = "fuzz";
constexpr const char* version = "1.0";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(InputText(data, size));
    FuzzLaunch launch;
    launch.Start();
    FuzzLaunch::WriteFile(CorvaskRemoteConfig::CachePath(gameId, version).filename().string(), text);
    (void)CorvaskSpace::RemoteConfigResponse::Read(text);
    CorvaskRemoteConfig::LoadLocalGameConfig(gameId, version);
    CorvaskRemoteConfig::State& state = CorvaskRemoteConfig::Statics();
    CorvaskRemoteConfig::UpdateAdTimingSettings(&state.adsConfig, "summer_campaign", "DE");
    (void)CorvaskRemoteConfig::GetBannerSettings();
    (void)CorvaskRemoteConfig::IsNotUserConsentSet();
    return 0;
}
