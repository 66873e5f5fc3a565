/*
 * Fills a struct from an object graph by walking the two together: the struct lists its fields,
 * and a reader looks each one up by name in the graph's object. Nested structs and list elements
 * recurse through ReadStruct. Every reference is followed through Reach, which notes the object's
 * id in the shared Reading and refuses a second visit. A mismatch throws a RecordError that
 * carries the member's path, and ReadRecordGraph turns it into a failed Result.
 */
#include "engine/storage/object_graph/record_reader.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// The root is at depth 0, so 65 structs inside one another are read and the next one fails. A
// cycle already fails in Reach; this limit bounds the call stack for a long chain of distinct
// objects.
constexpr int maxDepth = 64;

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What every struct of one graph is read against.
struct Reading {
    const ObjectGraph& graph;
    std::string_view library;
    std::set<std::int32_t> reached;  ///< Objects that a struct or list has been read from.
};

[[noreturn]] void Fail(const std::string& path, std::string_view what) {
    throw RecordError(fmt::format("{}: {}", path, what));
}

/// What a member refers to, when it is not the expected class.
std::string Describe(const Reading& reading, const GraphObject& object, std::string_view expected) {
    const auto* instance = std::get_if<GraphClass>(&object);
    if (!instance) return std::holds_alternative<GraphArray>(object) ? "an array" : "a text";
    if (instance->Name() != expected) return instance->Name();
    // The name matched, so the library is what differs.
    const std::string_view library = reading.graph.LibraryOf(*instance->layout);
    return fmt::format("one from {}", library.empty() ? "the system library" : library);
}

/// The object a member refers to, which nothing else may have reached.
const GraphObject& Reach(Reading& reading, const GraphValue& value, const std::string& path) {
    const auto* reference = std::get_if<GraphReference>(&value);
    if (!reference) Fail(path, "expected a reference");
    const auto found = reading.graph.objects.find(reference->id);
    if (found == reading.graph.objects.end()) Fail(path, fmt::format("object {} is missing", reference->id));
    // Ids stay in the set for the whole reading, so two members that share an object fail just as
    // a cycle does.
    if (!reading.reached.insert(reference->id).second)
        Fail(path, fmt::format("object {} is reached twice", reference->id));
    return found->second;
}

/// The class object a member refers to, which must be `name` from the reading's library, or from the system library.
const GraphClass& ReachClass(Reading& reading, const GraphValue& value, std::string_view name, bool system,
                             const std::string& path) {
    const GraphObject& object = Reach(reading, value, path);
    const auto* instance = std::get_if<GraphClass>(&object);
    // A system class is known by a layout without a library id; any other is compared by the
    // library's full text, since ids mean something only within their own graph.
    const bool sameLibrary = instance && (system ? !instance->layout->library
                                                 : reading.graph.LibraryOf(*instance->layout) == reading.library);
    if (!instance || instance->Name() != name || !sameLibrary) {
        Fail(path, fmt::format("expected a {}, found {}", name, Describe(reading, object, name)));
    }
    return *instance;
}

void ReadStruct(Reading& reading, const GraphClass& object, const RecordAccess& record, const std::string& path,
                int depth);

class RecordReader final : public RecordFields {
public:
    RecordReader(Reading& reading, const GraphClass& object, const std::string& path, int depth)
        : reading(reading), object(object), path(path), depth(depth) {}

    void Int32(std::string_view name, std::int32_t& value) override { Primitive(name, value, "a 32-bit integer"); }
    void Boolean(std::string_view name, bool& value) override { Primitive(name, value, "a boolean"); }

protected:
    void Nested(std::string_view name, const RecordAccess& record) override {
        const GraphValue* held = object.Member(name);
        if (!held || std::holds_alternative<GraphNull>(*held)) return;
        const std::string at = PathOf(name);
        ReadStruct(reading, ReachClass(reading, *held, record.className, false, at), record, at, depth + 1);
    }

    void Listed(std::string_view name, const ListAccess& list) override {
        const GraphValue* held = object.Member(name);
        if (!held || std::holds_alternative<GraphNull>(*held)) return;
        const std::string at = PathOf(name);
        const std::string className = ListClassName(list.elementClass, reading.library);
        const GraphClass& listObject = ReachClass(reading, *held, className, true, at);
        const std::int32_t count = Count(listObject, at);
        // An empty list returns before its array is reached, so several empty lists may share one
        // array, or have none at all, without failing.
        if (count == 0) return list.resize(list.list, 0);
        const GraphArray& items = Items(listObject, count, at);
        // Elements the list already had keep their place and serve as defaults for members that
        // their records lack. The size must be final before the loop, because each RecordAccess
        // holds a pointer into the vector.
        list.resize(list.list, count);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string element = fmt::format("{}[{}]", at, i);
            const GraphClass& instance = ReachClass(reading, items.items[i], list.elementClass, false, element);
            ReadStruct(reading, instance, list.element(list.list, i), element, depth + 1);
        }
    }

private:
    template <class T>
    void Primitive(std::string_view name, T& value, std::string_view type) {
        const GraphValue* held = object.Member(name);
        if (!held) return;
        // The held value must be of exactly this type: a boolean does not pass for an integer, nor
        // the reverse.
        const T* primitive = std::get_if<T>(held);
        if (!primitive) Fail(PathOf(name), fmt::format("expected {}", type));
        value = *primitive;
    }

    static std::int32_t Count(const GraphClass& list, const std::string& path) {
        const GraphValue* size = list.Member("_size");
        const auto* count = size ? std::get_if<std::int32_t>(size) : nullptr;
        if (!count || *count < 0) Fail(path, "a list without a count");
        return *count;
    }

    const GraphArray& Items(const GraphClass& list, std::int32_t count, const std::string& path) {
        const GraphValue* held = list.Member("_items");
        if (!held) Fail(path, "a list without items");
        const auto* items = std::get_if<GraphArray>(&Reach(reading, *held, path));
        if (!items || !items->IsPlainList()) Fail(path, "a list whose items are not an array of one dimension");
        // The array may be longer than the count, as a list has spare capacity: a count of 3 in an
        // array of 4 is fine, and the fourth item is not looked at.
        if (items->items.size() < static_cast<std::size_t>(count)) {
            Fail(path, fmt::format("a count of {} in an array of {}", count, items->items.size()));
        }
        return *items;
    }

    std::string PathOf(std::string_view name) const { return fmt::format("{}.{}", path, name); }

    Reading& reading;
    const GraphClass& object;
    // Refers to a string in the caller's frame, so a reader must not outlive the ReadStruct call
    // that makes it.
    const std::string& path;
    int depth;
};

void ReadStruct(Reading& reading, const GraphClass& object, const RecordAccess& record, const std::string& path,
                int depth) {
    if (depth > maxDepth) Fail(path, fmt::format("records nested more than {} deep", maxDepth));
    RecordReader reader(reading, object, path, depth);
    record.fields(reader, record.record);
}

}  // namespace

Result ReadRecordGraph(const ObjectGraph& graph, std::string_view library, const RecordAccess& root) {
    Reading reading{graph, library, {}};
    const std::string path(root.className);
    // Only a RecordError becomes a Result; any other exception, such as a failed allocation,
    // passes through to the caller.
    try {
        // The root goes through the same checks as a member, which also marks it as reached, so a
        // member that refers back to it fails.
        const GraphClass& object = ReachClass(reading, GraphReference{graph.root}, root.className, false, path);
        ReadStruct(reading, object, root, path, 0);
        return {};
    } catch (const RecordError& error) {
        return Result::Failure(error.what());
    }
}

}  // namespace engine
