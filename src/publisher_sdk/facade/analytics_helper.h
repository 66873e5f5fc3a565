#pragma once

#include <string>

/// Turns the game's level start, win and loss into level events, closing each start once.
class AnalyticsHelper {
public:
    struct State {
        bool levelWasStarted = false;
    };

    static State& Statics();

    /// Starts the playtime reports; the boot calls it before it waits for the SDK.
    static void Init();
    /// `level` is 1-based.
    static void StartLevel(int level);
    /// Only after a start that nothing has closed yet.
    static void CompleteLevel(int level);
    static void FailLevel(int level);

    /// A level counter of its own in the preferences, from 1.
    static int GetCurrentLevelIndex();
    /// "Level_" and the index.
    static std::string GetCurrentLevelName();
    static void IncrementLevel();
    static void LogMessage(const std::string& message);
};
