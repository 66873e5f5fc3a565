#pragma once

#include "engine/scene/component.h"

namespace Varnel::Analytics {

/// Counts the seconds of real time played across launches, during the first ten minutes only, and reports each
/// minute as it completes.
class PlaytimeAnalytics final : public engine::Component {
public:
    static constexpr const char* PlaytimeKey = "Playtime";
    static constexpr int SecondsInMinute = 60;
    static constexpr int BenchmarkTimeInSeconds = 600;

    /// Creates the counter on "PlaytimeAnalytics" while ten minutes have not yet been counted.
    static void Initialize();
    static int GetPlaytime();
    static void SavePlaytime(int newTime);

protected:
    void OnStart() override;

private:
    engine::Routine Count();
};

}  // namespace Varnel::Analytics
