#pragma once

namespace engine {

/// Makes steps that change the data folder fail on purpose, as a full disk, a read-only folder or a failing device
/// would, so that a test can see what the game does then. `Files` asks it before each such step: making a folder,
/// making, writing, syncing or closing a file, renaming, linking and deleting. Nothing fails until a test asks, and the
/// faults end with the launch.
class FileFaults {
public:
    /// Fails the `nth` step from now, once: 1 is the next one. `error` is an `errno` value such as ENOSPC, EROFS or
    /// EIO.
    static void FailNth(int nth, int error);
    /// Fails every step from now on with that error, until `Clear`.
    static void FailAll(int error);
    static void Clear();
    /// The steps asked for in this launch, failed ones included.
    static int Steps();

    /// Counts a step, and says whether to take it: false, with `errno` set, when it is to fail instead.
    static bool Proceed();
};

}  // namespace engine
