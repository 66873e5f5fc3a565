#include "engine/storage/files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/application.h"

namespace engine {
namespace {

std::string Reason() {
    return std::strerror(errno);
}

Result Failed(std::string_view what, const std::filesystem::path& path) {
    return Result::Failure(fmt::format("Cannot {} {}: {}", what, path.string(), Reason()));
}

/// Makes a rename in the folder durable.
Result SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Failed("open the folder", folder);
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced ? Result() : Failed("sync the folder", folder);
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Fills a new temporary file beside the target; on failure nothing of it is left.
Result WriteTemporary(const std::filesystem::path& path, std::string& temporary, std::string_view bytes) {
    temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return Failed("make a temporary file for", path);
    // Readable like any file the user makes, not only by its owner as a temporary file would be.
    const mode_t mask = umask(0);
    umask(mask);
    const bool done = fchmod(descriptor, 0666 & ~mask) == 0 && WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    Result result = done ? Result() : Failed("write", temporary);
    if (close(descriptor) != 0 && done) result = Failed("write", temporary);
    if (!result) unlink(temporary.c_str());
    return result;
}

}  // namespace

std::filesystem::path Files::InDataFolder(std::string_view name) {
    return App().dataFolder / name;
}

Result Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Result::Failure(fmt::format("Cannot make the folder {}: {}", folder.string(), error.message()));
    std::string temporary;
    if (Result written = WriteTemporary(path, temporary, bytes); !written) return written;
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        Result failed = Failed("replace", path);
        unlink(temporary.c_str());
        return failed;
    }
    return SyncFolder(folder);
}

FileContents Files::Read(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return {};
        return {FileContents::Status::Unreadable, {}, Failed("open", path).error};
    }
    FileContents contents{FileContents::Status::Read};
    char buffer[16384];
    while (true) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) contents = {FileContents::Status::Unreadable, {}, Failed("read", path).error};
        if (count <= 0) break;
        contents.bytes.append(buffer, static_cast<size_t>(count));
    }
    close(descriptor);
    return contents;
}

bool Files::Exists(const std::filesystem::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

Result Files::Delete(const std::filesystem::path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return Failed("delete", path);
    return SyncFolder(path.parent_path().empty() ? "." : path.parent_path());
}

Result Files::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return Failed(fmt::format("move {} to", from.string()), to);
    Result synced = SyncFolder(to.parent_path().empty() ? "." : to.parent_path());
    if (synced && from.parent_path() != to.parent_path()) synced = SyncFolder(from.parent_path());
    return synced;
}

}  // namespace engine
