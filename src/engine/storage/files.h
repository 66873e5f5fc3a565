#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace engine {

/// The contents of a file, or why there are none.
struct FileContents {
    enum class Status {
        Read,
        Absent,      ///< There is no such file.
        Unreadable,  ///< There is one, but it could not be read: see `error`.
    };

    Status status = Status::Absent;
    std::string bytes;
    std::string error;

    bool IsRead() const { return status == Status::Read; }
};

/// Files that survive a crash or a lost battery. A write never leaves a file half written: it goes to a temporary
/// file in the same folder, which is synced and then renamed over the old one, and the folder is synced after it.
/// Failures are results, and leave the old file as it was. Tests can make any step fail with `FileFaults`.
class Files {
public:
    /// A file in the launch's data folder.
    static std::filesystem::path InDataFolder(std::string_view name);

    /// Replaces the file, or makes it and the folders above it.
    static Result Write(const std::filesystem::path& path, std::string_view bytes);
    /// Like `Write`, and the file that it replaces stays as `previous`, so that a reader has the last good copy but
    /// one should the newest ever be damaged. At every moment `path` holds the old file or the new one. Where the file
    /// system has no links, nothing is kept.
    static Result WriteKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                       std::string_view bytes);
    /// Adds to the end of the file, or makes it, with no temporary file and no sync: for logs, whose last line may be
    /// lost or cut short by a crash.
    static Result Append(const std::filesystem::path& path, std::string_view bytes);
    static FileContents Read(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    /// Succeeds when there is nothing to delete.
    static Result Delete(const std::filesystem::path& path);
    /// Renames, replacing whatever file was at the destination.
    static Result Move(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
