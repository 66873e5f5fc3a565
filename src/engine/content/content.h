#pragma once

#include <filesystem>
#include <string>
#include <typeinfo>

#include "engine/content/asset.h"
#include "engine/content/content_value.h"
#include "engine/scene/transform.h"

namespace engine {

/// Loads the files of the content folder by their path within it. Each is read once and lasts as long as the launch.
/// Bad content throws `ContentError`.
class Content {
public:
    /// The root of a template: an inert tree to be read and copied with `Instantiate`.
    static Ref<Object> LoadTemplate(const std::string& path);

    /// An asset, or the component of that class on the root of a template.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        Ref<T> loaded;
        if constexpr (std::derived_from<T, Asset>) {
            loaded = dynamic_cast<T*>(&LoadAsset(path, typeid(T)));
        } else {
            loaded = LoadTemplate(path)->GetComponent<T>();
        }
        if (!loaded) throw ContentError(path + ": this is not a " + std::string(TypeName<T>()));
        return loaded;
    }

    /// The class is the file's "type", or else `expected`.
    static Asset& LoadAsset(const std::string& path, const std::type_info& expected);
    /// Makes an asset of a record that is written in place.
    static Asset& ReadAsset(const ContentValue& record, const std::type_info& expected);

    static std::string ReadText(const std::string& path);
    static ContentValue ReadJson(const std::string& path);
    static bool Exists(const std::string& path);
    /// Fails the reference unless it names a file.
    static void RequireFile(const ContentValue& reference);

    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);
    /// Puts a file in front of the folder's, before that path is first loaded.
    static void AddFile(const std::string& path, std::string contents);
};

}  // namespace engine
