#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a struct is stored as a class record of an object graph. Give each struct a specialisation with the class's
/// full name and its members, listed once for reading and writing alike:
///
///     template <>
///     struct engine::RecordClass<Score> {
///         static constexpr std::string_view name = "Game.Score";
///         static void Fields(engine::RecordFields& fields, Score& score) {
///             fields.Int32("Points", score.points);
///             fields.Record("Owner", score.owner);  // A struct with a RecordClass of its own.
///         }
///     };
template <class T>
struct RecordClass;

class RecordFields;

/// A struct of any type with a `RecordClass`.
struct RecordAccess {
    std::string_view className;
    void* record;
    void (*fields)(RecordFields& fields, void* record);

    template <class T>
    static RecordAccess Of(T& record) {
        return {RecordClass<T>::name, &record,
                [](RecordFields& fields, void* record) { RecordClass<T>::Fields(fields, *static_cast<T*>(record)); }};
    }
};

/// A vector of structs of any type with a `RecordClass`.
struct ListAccess {
    std::string_view elementClass;
    void* list;
    std::size_t (*size)(void* list);
    void (*resize)(void* list, std::size_t size);
    RecordAccess (*element)(void* list, std::size_t index);

    template <class T>
    static ListAccess Of(std::vector<T>& list) {
        return {RecordClass<T>::name, &list, [](void* list) { return static_cast<std::vector<T>*>(list)->size(); },
                [](void* list, std::size_t size) { static_cast<std::vector<T>*>(list)->resize(size); },
                [](void* list, std::size_t index) {
                    return RecordAccess::Of((*static_cast<std::vector<T>*>(list))[index]);
                }};
    }
};

/// The members of one struct, by the names of its class's members. Reading fills them from a class record and
/// writing makes one of them; the struct lists them the same way for both.
class RecordFields {
public:
    virtual ~RecordFields() = default;

    /// A 32-bit integer primitive.
    virtual void Int32(std::string_view name, std::int32_t& value) = 0;
    /// A boolean primitive.
    virtual void Boolean(std::string_view name, bool& value) = 0;
    /// A reference to the class record of a struct.
    template <class T>
    void Record(std::string_view name, T& record) {
        Nested(name, RecordAccess::Of(record));
    }
    /// A reference to the standard library's generic list of the structs' class records.
    template <class T>
    void List(std::string_view name, std::vector<T>& list) {
        Listed(name, ListAccess::Of(list));
    }

protected:
    virtual void Nested(std::string_view name, const RecordAccess& record) = 0;
    virtual void Listed(std::string_view name, const ListAccess& list) = 0;
};

/// The class name of the standard library's generic list of a class from `library`.
std::string ListClassName(std::string_view elementClass, std::string_view library);

}  // namespace engine
