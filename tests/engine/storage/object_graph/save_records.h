/*
 * Declares plain structs with their starting values and, for each, an engine::RecordClass
 * specialization that gives a class name and lists the fields. Fields hands out mutable
 * references, so one listing can fill a record as well as read it. SaveData nests its two parts as
 * records, and the progress part holds a list of weapons; SettingsData stands apart as a record of
 * its own.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/object_graph/record_fields.h"

// The game's save records and their class records, as the save system maps them.

struct WeaponData {
    int WeaponType = 0;
    int WeaponLevel = 1;
    int ShardAmount = 0;
    bool IsUnlocked = false;

    // Compares member by member, so a new field joins the tests' comparisons by itself. The
    // structs that hold this one default their operator too, which works only while each member
    // type has one.
    bool operator==(const WeaponData&) const = default;
};

namespace SaveLoadSystem {

struct ResourcesData {
    int Coins = 0;

    bool operator==(const ResourcesData&) const = default;
};

struct ProgressData {
    int Level = 1;
    int CompleteLevels = 0;
    // The leading :: picks the global struct, since the member itself takes the name WeaponData
    // inside this class.
    std::vector<::WeaponData> WeaponData;

    bool operator==(const ProgressData&) const = default;
};

struct SaveData {
    ResourcesData Resources;
    ProgressData Progress;

    bool operator==(const SaveData&) const = default;
};

struct SettingsData {
    bool SoundEnabled = true;
    bool VibrationEnabled = true;
    bool AutoQualitySettings = true;
    int QualitySettings = 2;

    bool operator==(const SettingsData&) const = default;
};

}  // namespace SaveLoadSystem

// The name is qualified because the specialization stands outside namespace engine. It has to be
// declared before any code that would instantiate RecordClass for this type.
template <>
struct engine::RecordClass<WeaponData> {
    static constexpr std::string_view name = "WeaponData";
    static void Fields(RecordFields& fields, WeaponData& data) {
        // The field names are string literals separate from the C++ members, so renaming a member
        // leaves its field name as it was. A member missing from this list does not reach
        // RecordFields at all.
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
        fields.List("WeaponData", data.WeaponData);
    }
};

template <>
struct engine::RecordClass<SaveLoadSystem::SaveData> {
    static constexpr std::string_view name = "SaveLoadSystem.SaveData";
    static void Fields(RecordFields& fields, SaveLoadSystem::SaveData& data) {
        // Record passes a nested struct, whose own RecordClass lists its fields, while List in
        // ProgressData does the same job for a vector of structs.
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

// The tests give this same text to WriteRecord and ReadRecord. Being inline, it may be defined in
// a header that several sources include.
inline constexpr std::string_view gameLibrary = "Parapet, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A save file of tests/data/saves.
std::string SampleSave(std::string_view name);

/// The records that the samples hold, by their own descriptions.
SaveLoadSystem::SaveData FiveWeaponsSave();
SaveLoadSystem::SettingsData MutedSettings();
