/*
 * Replaces, appends to, reads, deletes and moves files, reporting failures as results. A
 * replacement runs in a fixed order: make the folder, fill and sync a temporary file, optionally
 * link the old file under a second name, rename, sync the folder. Steps that change the disk first
 * ask `FileFaults`, which sets `errno` just as a failing system call would, so both kinds of
 * failure share one error path.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/storage/file_faults.h"

namespace engine {
namespace {

// Reads `errno` as it stands, so a message has to be built before any cleanup such as `close` or
// `unlink` can overwrite it.
std::string Reason() {
    return std::strerror(errno);
}

Result Failed(std::string_view what, const std::filesystem::path& path) {
    return Result::Failure(fmt::format("Cannot {} {}: {}", what, path.string(), Reason()));
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    // A bare name such as "a.json" has no parent path, and an empty path cannot be opened, so it
    // becomes the current folder.
    return path.parent_path().empty() ? "." : path.parent_path();
}

/// Makes a rename in the folder durable.
Result SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Failed("open the folder", folder);
    const bool synced = FileFaults::Proceed() && fsync(descriptor) == 0;
    const Result result = synced ? Result() : Failed("sync the folder", folder);
    close(descriptor);
    return result;
}

Result MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The filesystem library reports through an error code and not `errno`, so an injected fault
    // is carried over.
    if (!FileFaults::Proceed()) error.assign(errno, std::generic_category());
    if (!error) std::filesystem::create_directories(folder, error);
    if (error) return Result::Failure(fmt::format("Cannot make the folder {}: {}", folder.string(), error.message()));
    return {};
}

/// Closes the file in any case, and says whether it reported an error.
bool Close(int descriptor) {
    // The real close comes first, so that an injected fault does not leak the descriptor.
    const bool closed = close(descriptor) == 0;
    return FileFaults::Proceed() && closed;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    if (!FileFaults::Proceed()) return false;
    while (!bytes.empty()) {
        // A write may take only part: if 4096 of 10000 bytes go out, the loop continues with the
        // remaining 5904. An interrupted call is repeated, and a count of zero is a failure, which
        // rules out an endless loop.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Fills a new temporary file beside the target; on failure nothing of it is left.
Result WriteTemporary(const std::filesystem::path& path, std::string& temporary, std::string_view bytes) {
    // For "saves/a.json" the pattern is "saves/.a.json.XXXXXX". `mkostemp` replaces the X's in
    // place, so the caller gets the real name back. Being in the same folder keeps the later
    // rename within one file system.
    temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = FileFaults::Proceed() ? mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (descriptor < 0) return Failed("make a temporary file for", path);
    // Readable like any file the user makes, not only by its owner as a temporary file would be.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so the old value goes straight back.
    umask(mask);
    // With a mask of 022 the mode becomes 0644. The sync has to precede the rename, or a crash
    // could leave the final name on data that never reached the disk.
    const bool done = fchmod(descriptor, 0666 & ~mask) == 0 && WriteAll(descriptor, bytes) && FileFaults::Proceed() &&
                      fsync(descriptor) == 0;
    Result result = done ? Result() : Failed("write", temporary);
    // `Close` stands first in the condition so that it runs either way; its error is reported only
    // when no earlier one is.
    if (!Close(descriptor) && done) result = Failed("write", temporary);
    if (!result) unlink(temporary.c_str());
    return result;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return FileFaults::Proceed() && rename(from.c_str(), to.c_str()) == 0;
}

/// Gives the file a second name, `previous`, replacing whatever was there. A file system without links keeps none.
Result KeepAsPrevious(const std::filesystem::path& path, const std::filesystem::path& previous) {
    // `link` cannot replace an existing name, so the link is made under a helper name and then
    // renamed over `previous` in one step.
    const std::string linked = previous.string() + ".link";
    // A helper left by an interrupted call would make `link` fail.
    unlink(linked.c_str());
    if (!FileFaults::Proceed() || link(path.c_str(), linked.c_str()) != 0) {
        // ENOENT means that there is no file to keep yet, as on a first write. The others stand
        // for a file system that cannot make the link. The replacement goes ahead in these cases.
        if (errno == ENOENT || errno == EPERM || errno == EXDEV || errno == ENOTSUP) return {};
        return Failed("keep the previous copy of", path);
    }
    if (Rename(linked, previous)) return {};
    Result failed = Failed("keep the previous copy of", path);
    unlink(linked.c_str());
    return failed;
}

/// Writes the file, first keeping the one it replaces under another name when `previous` is not empty.
Result Replace(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& previous) {
    const std::filesystem::path folder = FolderOf(path);
    if (Result made = MakeFolder(folder); !made) return made;
    std::string temporary;
    if (Result written = WriteTemporary(path, temporary, bytes); !written) return written;
    // The old file is touched only once the new contents are complete and synced.
    Result kept = previous.empty() ? Result() : KeepAsPrevious(path, previous);
    if (kept && !Rename(temporary, path)) kept = Failed("replace", path);
    if (!kept) {
        unlink(temporary.c_str());
        return kept;
    }
    return SyncFolder(folder);
}

}  // namespace

std::filesystem::path Files::InDataFolder(std::string_view name) {
    return App().dataFolder / name;
}

Result Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    return Replace(path, bytes, {});
}

Result Files::WriteKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                   std::string_view bytes) {
    return Replace(path, bytes, previous);
}

Result Files::Append(const std::filesystem::path& path, std::string_view bytes) {
    if (Result made = MakeFolder(FolderOf(path)); !made) return made;
    const int descriptor =
        FileFaults::Proceed() ? open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666) : -1;
    if (descriptor < 0) return Failed("open", path);
    const bool written = WriteAll(descriptor, bytes);
    Result result = written ? Result() : Failed("write", path);
    if (!Close(descriptor) && written) result = Failed("write", path);
    return result;
}

FileContents Files::Read(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // The default status is `Absent`, so a missing file is told apart from one that cannot be
        // opened. An empty file counts as `Read` with no bytes.
        if (errno == ENOENT) return {};
        return {FileContents::Status::Unreadable, {}, Failed("open", path).error};
    }
    FileContents contents{FileContents::Status::Read};
    char buffer[16384];
    while (true) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // Drops the bytes read so far, so a caller does not mistake a partial file for a whole
        // one.
        if (count < 0) contents = {FileContents::Status::Unreadable, {}, Failed("read", path).error};
        if (count <= 0) break;
        contents.bytes.append(buffer, static_cast<size_t>(count));
    }
    close(descriptor);
    return contents;
}

bool Files::Exists(const std::filesystem::path& path) {
    // Also false when a folder on the way may not be searched; `Read` tells the two cases apart.
    return access(path.c_str(), F_OK) == 0;
}

Result Files::Delete(const std::filesystem::path& path) {
    if ((!FileFaults::Proceed() || unlink(path.c_str()) != 0) && errno != ENOENT) return Failed("delete", path);
    return SyncFolder(FolderOf(path));
}

Result Files::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Rename(from, to)) return Failed(fmt::format("move {} to", from.string()), to);
    Result synced = SyncFolder(FolderOf(to));
    // A move between folders changes both, so each is synced. The comparison is by text, and two
    // spellings of one folder only cost a second sync.
    if (synced && FolderOf(from) != FolderOf(to)) synced = SyncFolder(FolderOf(from));
    return synced;
}

}  // namespace engine
