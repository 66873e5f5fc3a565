// The binary save reader: the object graph first, then the game's two records on it. Whatever a record reads must
// come back unchanged from writing it and reading it again.

#include "app/saves/save_record_classes.h"
#include "engine/storage/object_graph/record_reader.h"
#include "engine/storage/object_graph/record_writer.h"
#include "fuzz_launch.h"

namespace {

template <class T>
void ReadAndRewrite(std::string_view bytes) {
    T record;
    if (!engine::ReadRecord(bytes, SaveLoadSystem::GameLibrary, record)) return;
    T again;
    const std::string written = engine::WriteRecord(record, SaveLoadSystem::GameLibrary);
    Require(engine::ReadRecord(written, SaveLoadSystem::GameLibrary, again).Ok(), "a written record reads");
    Require(again == record, "a record reads back as it was written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = InputText(data, size);
    ReadAndRewrite<SaveLoadSystem::SaveData>(bytes);
    ReadAndRewrite<SaveLoadSystem::SettingsData>(bytes);
    return 0;
}
