#include "publisher_sdk/facade/playtime_analytics.h"

#include "engine/scene/transform.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/facade/corvask.h"

namespace Varnel::Analytics {

void PlaytimeAnalytics::Initialize() {
    if (GetPlaytime() > BenchmarkTimeInSeconds) return;
    const engine::Ref<engine::Object> host = engine::Object::Create("PlaytimeAnalytics");
    host->AddComponent<PlaytimeAnalytics>();
    host->KeepAcrossScenes();
}

int PlaytimeAnalytics::GetPlaytime() {
    return CorvaskSpace::SdkStorage::GetInt(PlaytimeKey, 0);
}

void PlaytimeAnalytics::SavePlaytime(int newTime) {
    CorvaskSpace::SdkStorage::SetInt(PlaytimeKey, newTime);
    CorvaskSpace::SdkStorage::Save();
}

void PlaytimeAnalytics::OnStart() {
    StartRoutine(Count());
}

engine::Routine PlaytimeAnalytics::Count() {
    int seconds = GetPlaytime();
    // The count stops past the tenth minute, at 601.
    while (seconds <= BenchmarkTimeInSeconds) {
        co_await engine::RealSeconds(1);
        seconds += 1;
        SavePlaytime(seconds);
        if (seconds % SecondsInMinute == 0) Corvask::SendEvent("Playtime:", std::to_string(seconds / SecondsInMinute));
    }
}

}  // namespace Varnel::Analytics
