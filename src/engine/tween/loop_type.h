#pragma once

namespace engine {

/// A loop count for a tween that loops until it is killed.
inline constexpr int EndlessLoops = -1;

/// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,      ///< Jumps back to the start.
    Yoyo,         ///< Plays backward, then forward again; the ease is mirrored on the way back.
    Incremental,  ///< Goes on from the end, by the same change again. Sequences, paths, punches, shakes and
                  ///< shortest-way rotations restart instead.
};

}  // namespace engine
