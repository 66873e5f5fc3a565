/*
 * Maps each save record to a class name and a list of named, typed fields, which the object graph
 * reader and writer work from. `SaveData` is the root of the game save and nests the resources and
 * the progress, which in turn holds the list of weapons; the settings are a root of their own. The
 * strings are the stored format, so a C++ member can be renamed as long as its string stays.
 */
#pragma once

#include <string_view>

#include "app/saves/save_data.h"
#include "engine/storage/object_graph/record_fields.h"

// How the save records are stored as class records of an object graph. Saves of every earlier release are read
// against these names, so none of them may change.

namespace SaveLoadSystem {

/// The library that every record class is written with.
inline constexpr std::string_view GameLibrary = "Parapet, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace SaveLoadSystem

template <>
struct engine::RecordClass<WeaponData> {
    static constexpr std::string_view name = "WeaponData";
    static void Fields(RecordFields& fields, WeaponData& data) {
        // The number of a `Weapon` value is what reaches the file, so renumbering that enum would
        // change the meaning of existing saves.
        fields.Int32("WeaponType", data.WeaponType);
        fields.Int32("WeaponLevel", data.WeaponLevel);
        fields.Int32("ShardAmount", data.ShardAmount);
        fields.Boolean("IsUnlocked", data.IsUnlocked);
    }
};

template <>
struct engine::RecordClass<SaveLoadSystem::ResourcesData> {
    static constexpr std::string_view name = "SaveLoadSystem.ResourcesData";
    static void Fields(RecordFields& fields, SaveLoadSystem::ResourcesData& data) { fields.Int32("Coins", data.Coins); }
};

template <>
struct engine::RecordClass<SaveLoadSystem::ProgressData> {
    static constexpr std::string_view name = "SaveLoadSystem.ProgressData";
    static void Fields(RecordFields& fields, SaveLoadSystem::ProgressData& data) {
        fields.Int32("Level", data.Level);
        fields.Int32("CompleteLevels", data.CompleteLevels);
        // Each element is stored as the `WeaponData` class above. C++ wants an explicit
        // specialisation declared before anything instantiates it, so nested classes stand before
        // their holders.
        fields.List("WeaponData", data.WeaponData);
    }
};

template <>
struct engine::RecordClass<SaveLoadSystem::SaveData> {
    static constexpr std::string_view name = "SaveLoadSystem.SaveData";
    static void Fields(RecordFields& fields, SaveLoadSystem::SaveData& data) {
        // `ReadSave` looks for these two names before it fills the record, so another nested
        // record needs its name added there too.
        fields.Record("Resources", data.Resources);
        fields.Record("Progress", data.Progress);
    }
};

template <>
struct engine::RecordClass<SaveLoadSystem::SettingsData> {
    static constexpr std::string_view name = "SaveLoadSystem.SettingsData";
    static void Fields(RecordFields& fields, SaveLoadSystem::SettingsData& data) {
        fields.Boolean("SoundEnabled", data.SoundEnabled);
        fields.Boolean("VibrationEnabled", data.VibrationEnabled);
        fields.Boolean("AutoQualitySettings", data.AutoQualitySettings);
        fields.Int32("QualitySettings", data.QualitySettings);
    }
};
