#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/content/fields.h"

/// A hash map that a JSON record can hold as a field: it is written as the list `keyValues` of its pairs, and read
/// back from that list. `Fields` fills the list from the map before each use, and `Read` fills the map from the list
/// once it has been read. Keys and values are any types that a field can be.
template <class TKey, class TValue>
class DictionarySerializable : public std::unordered_map<TKey, TValue> {
public:
    struct KeyValueData {
        KeyValueData() = default;
        KeyValueData(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

        void Fields(engine::FieldList& fields) {
            fields.Required("Key", Key);
            fields.Required("Value", Value);
        }

        TKey Key{};
        TValue Value{};
    };

    DictionarySerializable() = default;

    /// Lists `keyValues`, made afresh from the map in its own order.
    void Fields(engine::FieldList& fields) {
        OnBeforeSerialize();
        fields.Optional("keyValues", keyValues);
    }

    /// Reads `keyValues` and refills the map from it. A key that comes twice fails the read, and the pairs after it
    /// are left out.
    void Read(const engine::ContentValue& from) {
        engine::FieldList::Of(*this).Read({&from, 1});
        try {
            OnAfterDeserialize();
        } catch (const std::invalid_argument& error) {
            from.Fail(error.what());
        }
    }

    void OnBeforeSerialize() {
        keyValues.clear();
        for (const auto& [key, value] : *this) keyValues.emplace_back(key, value);
    }

    /// Throws `std::invalid_argument` at a key that comes twice, leaving out the pairs from there on.
    void OnAfterDeserialize() {
        this->clear();
        for (const KeyValueData& pair : keyValues) {
            if (!this->emplace(pair.Key, pair.Value).second) {
                throw std::invalid_argument("An item with the same key has already been added");
            }
        }
    }

    std::vector<KeyValueData> keyValues;
};
