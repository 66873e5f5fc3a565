/*
 * Turns a struct into an object graph by running its field listing with a writer that appends each
 * member's name, type and value. GraphBuilder owns the graph and hands out the ids, while a
 * RecordWriter fills the layout and values of one object. The two call each other: a nested member
 * or list asks the builder for an object and stores a reference to the id it returns. An object is
 * added once its members are complete, so what it holds has lower ids and the root has the
 * highest.
 */
#include "engine/storage/object_graph/record_writer.h"

#include <cassert>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

// The structs' classes and the member types that name them use this id; the list class itself has
// no library.
constexpr std::int32_t libraryId = 1;

/// The length of a list's array after adding `count` elements one at a time.
std::int32_t Capacity(std::size_t count) {
    // The largest count allowed is 1073741823, for which the doubling ends at 1073741824 and still
    // fits in 32 bits.
    assert(count <= std::numeric_limits<std::int32_t>::max() / 2);
    // For 5 elements this goes from 4 to 8; for exactly 4 it stays at 4.
    std::size_t capacity = count == 0 ? 0 : 4;
    while (capacity < count) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

class GraphBuilder {
public:
    explicit GraphBuilder(std::string_view library) : library(library) { graph.libraries.emplace(libraryId, library); }

    ObjectGraph Build(const RecordAccess& root) {
        graph.root = Struct(root);
        // Moves the graph out, so a builder serves for one call.
        return std::move(graph);
    }

    std::int32_t Struct(const RecordAccess& record);
    std::int32_t List(const ListAccess& list);

    const std::string_view library;

private:
    std::int32_t Add(GraphObject object) {
        graph.objects.emplace(nextId, std::move(object));
        return nextId++;
    }

    ObjectGraph graph;
    std::int32_t nextId = 1;
};

class RecordWriter final : public RecordFields {
public:
    RecordWriter(GraphBuilder& builder, ClassLayout& layout, std::vector<GraphValue>& values)
        : builder(builder), layout(layout), values(values) {}

    void Int32(std::string_view name, std::int32_t& value) override {
        Member(name, MemberType::Of(PrimitiveType::Int32), value);
    }
    void Boolean(std::string_view name, bool& value) override {
        Member(name, MemberType::Of(PrimitiveType::Boolean), value);
    }

protected:
    void Nested(std::string_view name, const RecordAccess& record) override {
        Member(name, MemberType::OfClass(std::string(record.className), libraryId),
               GraphReference{builder.Struct(record)});
    }
    void Listed(std::string_view name, const ListAccess& list) override {
        Member(name, MemberType::OfSystemClass(ListClassName(list.elementClass, builder.library)),
               GraphReference{builder.List(list)});
    }

private:
    // Appends to all three vectors together, because a member's name, type and value are matched
    // by their index.
    void Member(std::string_view name, MemberType type, GraphValue value) {
        layout.memberNames.emplace_back(name);
        layout.memberTypes.push_back(std::move(type));
        values.push_back(std::move(value));
    }

    GraphBuilder& builder;
    ClassLayout& layout;
    std::vector<GraphValue>& values;
};

std::int32_t GraphBuilder::Struct(const RecordAccess& record) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = record.className;
    layout->library = libraryId;
    GraphClass object;
    // The writer holds references to this layout and these values, so the layout may be moved into
    // the object only after the fields have been listed.
    RecordWriter writer(*this, *layout, object.values);
    record.fields(writer, record.record);
    object.layout = std::move(layout);
    return Add(std::move(object));
}

std::int32_t GraphBuilder::List(const ListAccess& list) {
    const std::size_t count = list.size(list.list);
    GraphArray array{.lengths = {Capacity(count)},
                     .elementType = MemberType::OfClass(std::string(list.elementClass), libraryId)};
    for (std::size_t i = 0; i < count; ++i) array.items.push_back(GraphReference{Struct(list.element(list.list, i))});
    // Fills the spare capacity with nulls: 5 elements give an array of 8 whose last 3 items are
    // null.
    array.items.resize(array.lengths[0], GraphNull{});
    const std::int32_t items = Add(std::move(array));

    auto layout = std::make_shared<ClassLayout>(ClassLayout{
        .name = ListClassName(list.elementClass, library),
        .memberNames = {"_items", "_size", "_version"},
        .memberTypes = {MemberType::OfClass(fmt::format("{}[]", list.elementClass), libraryId),
                        MemberType::Of(PrimitiveType::Int32), MemberType::Of(PrimitiveType::Int32)},
    });
    const auto size = static_cast<std::int32_t>(count);
    // The values follow the order of the member names above: the array, the size, then the
    // version, which equals the size.
    return Add(GraphClass{std::move(layout), {GraphReference{items}, size, size}});
}

}  // namespace

ObjectGraph MakeRecordGraph(const RecordAccess& root, std::string_view library) {
    return GraphBuilder(library).Build(root);
}

}  // namespace engine
