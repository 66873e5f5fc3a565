/*
 * Loads templates and assets by path and keeps them in a library that belongs to the launch. Text
 * comes from added files or the folder, JSON is parsed once for each path, and an asset's record
 * is layered over its bases before an object is created and filled. Templates and JSON assets
 * enter the cache before they are filled, so that files can refer to each other in a circle. Set
 * the folder and add files before loading what depends on them, since cached results are not read
 * again.
 */
#include "engine/content/content.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/fields.h"
#include "engine/content/template_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr size_t MostAssetBases = 16;

struct Library {
    std::filesystem::path folder;
    std::map<std::string, std::string> addedFiles;
    std::map<std::string, nlohmann::ordered_json> documents;
    std::map<std::string, Ref<Object>> templates;
    // Points at assets owned by `assets`, whose addresses hold when that vector grows because each
    // is allocated on its own.
    std::map<std::string, Asset*> assetsByPath;
    std::vector<std::unique_ptr<Asset>> assets;
};

Library& GetLibrary() {
    return LaunchState<Library>();
}

/// The record and the files it is based on, the most basic first.
std::vector<ContentValue> AssetLayers(const ContentValue& record) {
    std::vector<ContentValue> layers{record};
    while (const std::optional<ContentValue> base = layers.front().Member("base")) {
        // Circles are not traced; a chain simply fails when it goes past the limit, so a very long
        // one without a circle fails too.
        if (layers.size() > MostAssetBases) base->Fail("the asset is based on itself");
        Content::RequireFile(*base);
        // Each base goes in front, so a record A based on B, itself based on C, ends up as C, B,
        // A.
        layers.insert(layers.begin(), Content::ReadJson(base->AsText()));
    }
    return layers;
}

Asset& CreateAsset(std::span<const ContentValue> layers, const std::type_info& expected) {
    // The expected class is the fallback. Layers run from the most basic on, so the last one that
    // names a type decides.
    const ContentType* type = ContentType::Find(expected);
    for (const ContentValue& layer : layers) {
        const std::optional<ContentValue> name = layer.Member("type");
        if (!name) continue;
        type = ContentType::Find(name->AsText());
        if (!type) name->Fail(fmt::format("unknown type \"{}\"", name->AsText()));
    }
    std::unique_ptr<Asset> asset = type ? type->Create<Asset>() : nullptr;
    if (!asset) layers.back().Fail("\"type\" must name a class of asset");
    // The library owns the asset before it is filled, and keeps it even if filling fails, when
    // only the path leaves the cache.
    return *GetLibrary().assets.emplace_back(std::move(asset));
}

void FillAsset(Asset& asset, std::span<const ContentValue> layers) {
    FieldList::Of(asset).Read(layers, {"type", "base"});
    // Comes after the reading, so the checks see the fields of all layers combined.
    Validate(asset, layers.back());
}

/// Enters a file in the cache while it loads, since files may refer to each other, and takes it out if it fails.
template <class Cache, class Fill>
void LoadInto(Cache& cache, const std::string& path, typename Cache::mapped_type entry, Fill fill) {
    // If A refers to B and B back to A, B receives A while A is still being filled, so code that
    // runs during a load must not count on the contents of what it refers to.
    cache[path] = entry;
    try {
        fill();
    } catch (...) {
        cache.erase(path);
        throw;
    }
}

}  // namespace

Ref<Object> Content::LoadTemplate(const std::string& path) {
    auto& templates = GetLibrary().templates;
    if (const auto found = templates.find(path); found != templates.end()) return found->second;
    // Read before the object is created, so a missing or malformed file leaves no empty template
    // in the world.
    const ContentValue node = ReadJson(path);
    Object& root = GetWorld().CreateTemplateObject(std::filesystem::path(path).stem());
    LoadInto(templates, path, root, [&] { BuildTemplate(root, node); });
    return root;
}

Asset& Content::LoadAsset(const std::string& path, const std::type_info& expected) {
    Library& library = GetLibrary();
    // `expected` matters only when an asset is created; a cached one comes back as the class it
    // was made with.
    if (const auto found = library.assetsByPath.find(path); found != library.assetsByPath.end()) return *found->second;

    if (path.ends_with(".json")) {
        const std::vector<ContentValue> layers = AssetLayers(ReadJson(path));
        Asset& asset = CreateAsset(layers, expected);
        asset.contentPath = path;
        LoadInto(library.assetsByPath, path, &asset, [&] { FillAsset(asset, layers); });
        return asset;
    }

    // Such a file has no "type" to name its class, so the caller's expectation alone decides. It
    // enters the cache only after it has been read, which leaves nothing to take out on failure.
    const ContentType* type = ContentType::Find(expected);
    std::unique_ptr<Asset> asset = type ? type->Create<Asset>() : nullptr;
    if (!asset) throw ContentError(path + ": expected a JSON asset");
    asset->contentPath = path;
    std::string contents = ReadText(path);
    try {
        asset->ReadFile(std::move(contents));
    } catch (const std::exception& problem) {
        throw ContentError(path + ": " + problem.what());
    }
    library.assetsByPath[path] = asset.get();
    return *library.assets.emplace_back(std::move(asset));
}

// An asset written in place is not cached: reading the same record twice makes two assets, each
// with an empty path.
Asset& Content::ReadAsset(const ContentValue& record, const std::type_info& expected) {
    const std::vector<ContentValue> layers = AssetLayers(record);
    Asset& asset = CreateAsset(layers, expected);
    FillAsset(asset, layers);
    return asset;
}

std::string Content::ReadText(const std::string& path) {
    const Library& library = GetLibrary();
    // An added file takes precedence over one in the folder with the same path.
    if (const auto added = library.addedFiles.find(path); added != library.addedFiles.end()) return added->second;
    const std::ifstream file(library.folder / path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: cannot be read from {}", path, library.folder.string()));
    return (std::ostringstream() << file.rdbuf()).str();
}

ContentValue Content::ReadJson(const std::string& path) {
    auto& documents = GetLibrary().documents;
    auto document = documents.find(path);
    if (document == documents.end()) {
        try {
            // A failed parse throws before anything is stored, so the next request tries again.
            // After a success, `AddFile` with the same path no longer changes the document.
            document = documents.emplace(path, nlohmann::ordered_json::parse(ReadText(path))).first;
        } catch (const nlohmann::json::exception& problem) {
            throw ContentError(path + ": " + problem.what());
        }
    }
    return {document->second, document->first};
}

bool Content::Exists(const std::string& path) {
    std::error_code ignored;
    // Looks in the same two places as `ReadText`. The error code makes a failed lookup count as
    // absent instead of throwing.
    return GetLibrary().addedFiles.contains(path) || std::filesystem::is_regular_file(Folder() / path, ignored);
}

void Content::RequireFile(const ContentValue& reference) {
    if (!Exists(reference.AsText())) reference.Fail(fmt::format("there is no file \"{}\"", reference.AsText()));
}

const std::filesystem::path& Content::Folder() {
    return GetLibrary().folder;
}

void Content::SetFolder(std::filesystem::path folder) {
    GetLibrary().folder = std::move(folder);
}

void Content::AddFile(const std::string& path, std::string contents) {
    GetLibrary().addedFiles[path] = std::move(contents);
}

}  // namespace engine
