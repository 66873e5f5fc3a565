/*
 * Parses the bytes in one forward pass of recursive calls, then checks the links between the
 * records. `Read` takes top-level records until the end marker; `Object` passes each to a class,
 * text or array reader, and these come back through `Element` to `Object` for what is nested in
 * them. Finished objects land in `graph` by id, while class layouts are kept apart so that later
 * records can share them. Ids may point forward, so `Check` follows them only at the end. A format
 * error is thrown from any depth and becomes a failed `Result` in `ReadObjectGraph`.
 */
#include "engine/storage/object_graph/graph_reader.h"

#include <fmt/format.h>

#include "engine/storage/object_graph/byte_reader.h"
#include "engine/storage/object_graph/record_kind.h"

namespace engine {
namespace {

// Bounds the call stack, since `Object`, `Class` or `Array`, and `Element` call one another once
// per level.
constexpr int maxNesting = 64;
constexpr std::int32_t maxRank = 32;
/// Array slots that a file may declare beyond one for each of its bytes. A run of nulls stands for any number of slots
/// in five bytes, and the spare capacity of a list is such a run.
constexpr std::size_t spareSlots = 1 << 16;

/// What one slot of an array holds: a value, or a run of nulls that fills this slot and those after it.
struct Slot {
    GraphValue value;
    // 0 means that `value` fills a single slot, as a lone null does; a run holds 1 or more.
    std::int64_t nulls = 0;
};

bool HasTypes(RecordKind kind) {
    return kind == RecordKind::SystemClassWithMembersAndTypes || kind == RecordKind::ClassWithMembersAndTypes;
}

bool HasLibrary(RecordKind kind) {
    return kind == RecordKind::ClassWithMembers || kind == RecordKind::ClassWithMembersAndTypes;
}

class GraphReader {
public:
    // A file of 1,000 bytes may declare 66,536 slots in all its arrays together.
    explicit GraphReader(std::string_view bytes) : in(bytes), slotsLeft(bytes.size() + spareSlots) {}

    ObjectGraph Read() {
        Header();
        for (RecordKind kind = Kind(); kind != RecordKind::MessageEnd; kind = Kind()) {
            if (kind == RecordKind::Library) {
                Library();
            } else {
                Object(kind, 0);
            }
        }
        Check();
        return std::move(graph);
    }

private:
    void Header() {
        // The length is tested first so that an empty file gets this message and not one about
        // reading past the end.
        if (in.Remaining() == 0 || Kind() != RecordKind::Header) in.Fail("not a serialised object graph");
        graph.root = in.Int32();
        in.Int32();  // The id of the remoting headers, which a plain graph has none of.
        const std::int32_t major = in.Int32();
        const std::int32_t minor = in.Int32();
        if (major != 1 || minor != 0) in.Fail(fmt::format("format version {}.{}, not 1.0", major, minor));
    }

    RecordKind Kind() {
        const std::uint8_t kind = in.Byte();
        // The cast below would take any number, so the range is checked here, against the highest
        // kind that is accepted.
        if (kind > static_cast<std::uint8_t>(RecordKind::ArraySingleString)) {
            in.Fail(fmt::format("unknown record kind {}", kind));
        }
        return static_cast<RecordKind>(kind);
    }

    void Library() {
        const std::int32_t id = in.Int32();
        if (!graph.libraries.emplace(id, in.String()).second) in.Fail(fmt::format("a second library {}", id));
    }

    /// Reads an object whose record kind has just been read, and returns its id.
    std::int32_t Object(RecordKind kind, int depth) {
        // Top-level records are at depth 0, so depth 64 still passes and 65 fails.
        if (depth > maxNesting) in.Fail(fmt::format("records nested more than {} deep", maxNesting));
        switch (kind) {
            case RecordKind::ClassWithId:
            case RecordKind::SystemClassWithMembers:
            case RecordKind::ClassWithMembers:
            case RecordKind::SystemClassWithMembersAndTypes:
            case RecordKind::ClassWithMembersAndTypes: return Class(kind, depth);
            case RecordKind::String: return String();
            case RecordKind::BinaryArray:
            case RecordKind::ArraySinglePrimitive:
            case RecordKind::ArraySingleObject:
            case RecordKind::ArraySingleString: return Array(kind, depth);
            default: in.Fail(fmt::format("a record of kind {} where an object belongs", static_cast<int>(kind)));
        }
    }

    std::int32_t Class(RecordKind kind, int depth) {
        const std::int32_t id = in.Int32();
        GraphClass object;
        object.layout = kind == RecordKind::ClassWithId ? EarlierLayout(in.Int32()) : Layout(kind, id);
        // The reference stays good while nested records are read, because `object` holds a share
        // of the layout.
        const ClassLayout& layout = *object.layout;
        // Every value takes a byte at least.
        if (layout.memberNames.size() > in.Remaining()) in.Fail("more members than bytes left");
        object.values.reserve(layout.memberNames.size());
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            // A member declared primitive is bare bytes with no record kind in front. Without
            // declared types, each value comes as a record that says what it is.
            const bool raw = layout.HasTypes() && layout.memberTypes[i].kind == MemberType::Kind::Primitive;
            object.values.push_back(raw ? in.Primitive(layout.memberTypes[i].primitive) : Member(depth));
        }
        return Add(id, std::move(object));
    }

    // Looks up the object whose record spelled the class out. Objects that reuse a layout are not
    // entered in `layouts`, so their ids cannot be named here.
    std::shared_ptr<const ClassLayout> EarlierLayout(std::int32_t id) {
        const auto found = layouts.find(id);
        if (found == layouts.end()) in.Fail(fmt::format("a record uses the class of object {}, not read before", id));
        return found->second;
    }

    std::shared_ptr<const ClassLayout> Layout(RecordKind kind, std::int32_t id) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = in.String();
        const std::int32_t count = Count("member count");
        // Every name takes a byte at least.
        if (static_cast<std::size_t>(count) > in.Remaining()) in.Fail("more members than bytes left");
        layout->memberNames.reserve(count);
        for (std::int32_t i = 0; i < count; ++i) layout->memberNames.push_back(in.String());
        if (HasTypes(kind)) layout->memberTypes = Types(count);
        if (HasLibrary(kind)) layout->library = in.Int32();
        // Nested records may already use it.
        if (!layouts.emplace(id, layout).second) in.Fail(fmt::format("a second object {}", id));
        return layout;
    }

    // All the kinds come first, then the details in the same order: for an Int32, a text and a
    // class, that is three kind bytes, then one type byte, nothing, and a name with a library id.
    std::vector<MemberType> Types(std::int32_t count) {
        std::vector<MemberType> types(count);
        for (MemberType& type : types) type.kind = TypeKind();
        for (MemberType& type : types) TypeInfo(type);
        return types;
    }

    MemberType::Kind TypeKind() {
        const std::uint8_t kind = in.Byte();
        if (kind > static_cast<std::uint8_t>(MemberType::Kind::PrimitiveArray)) {
            in.Fail(fmt::format("unknown member type {}", kind));
        }
        return static_cast<MemberType::Kind>(kind);
    }

    void TypeInfo(MemberType& type) {
        switch (type.kind) {
            case MemberType::Kind::Primitive:
            case MemberType::Kind::PrimitiveArray: type.primitive = in.PrimitiveTypeByte(); break;
            case MemberType::Kind::SystemClass: type.className = in.String(); break;
            case MemberType::Kind::Class:
                type.className = in.String();
                type.library = in.Int32();
                break;
            default: break;
        }
    }

    std::int32_t String() {
        const std::int32_t id = in.Int32();
        return Add(id, GraphString{in.String()});
    }

    std::int32_t Array(RecordKind kind, int depth) {
        const std::int32_t id = in.Int32();
        GraphArray array;
        if (kind == RecordKind::BinaryArray) {
            Dimensions(array);
        } else {
            array.lengths = {Count("array length")};
            array.elementType.kind = kind == RecordKind::ArraySinglePrimitive ? MemberType::Kind::Primitive
                                     : kind == RecordKind::ArraySingleString  ? MemberType::Kind::String
                                                                              : MemberType::Kind::Object;
            TypeInfo(array.elementType);
        }
        Elements(array, depth);
        return Add(id, std::move(array));
    }

    void Dimensions(GraphArray& array) {
        const std::uint8_t shape = in.Byte();
        if (shape > static_cast<std::uint8_t>(GraphArray::Shape::RectangularOffset)) {
            in.Fail(fmt::format("unknown array shape {}", shape));
        }
        array.shape = static_cast<GraphArray::Shape>(shape);
        const std::int32_t rank = in.Int32();
        if (rank < 1 || rank > maxRank) in.Fail(fmt::format("an array of rank {}", rank));
        for (std::int32_t i = 0; i < rank; ++i) array.lengths.push_back(Count("array length"));
        // The three offset shapes come last in the enum, and only they carry lower bounds.
        if (shape >= static_cast<std::uint8_t>(GraphArray::Shape::SingleOffset)) {
            for (std::int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(in.Int32());
        }
        array.elementType.kind = TypeKind();
        TypeInfo(array.elementType);
    }

    void Elements(GraphArray& array, int depth) {
        // `Slots` must come before the reserve, because it limits how much memory the declared
        // lengths can claim.
        const std::size_t count = Slots(array.lengths);
        array.items.reserve(count);
        // Primitive elements lie packed, with neither record kinds nor runs of nulls.
        if (array.elementType.kind == MemberType::Kind::Primitive) {
            for (std::size_t i = 0; i < count; ++i) array.items.push_back(in.Primitive(array.elementType.primitive));
            return;
        }
        // One record may fill several slots, so the loop counts items and not records. With 5
        // slots and 2 filled, a run of 3 ends the array and a run of 4 fails.
        while (array.items.size() < count) {
            Slot slot = Element(depth);
            if (slot.nulls == 0) {
                array.items.push_back(std::move(slot.value));
            } else if (static_cast<std::uint64_t>(slot.nulls) <= count - array.items.size()) {
                array.items.insert(array.items.end(), static_cast<std::size_t>(slot.nulls), GraphNull{});
            } else {
                in.Fail(fmt::format("{} nulls where {} slots are left", slot.nulls, count - array.items.size()));
            }
        }
    }

    /// The number of slots of an array, taken from what the file may still hold.
    std::size_t Slots(const std::vector<std::int32_t>& lengths) {
        std::size_t count = 1;
        for (const std::int32_t length : lengths) {
            // Dividing keeps the product from overflowing. With 70,000 slots left, lengths of 300
            // and 300 fail at the second: 70,000 / 300 is 233, less than the 300 counted so far. A
            // length of 0 is kept out of the division and makes the count 0.
            if (length != 0 && count > slotsLeft / length) in.Fail("arrays with more slots than the file allows");
            count *= length;
        }
        slotsLeft -= count;
        return count;
    }

    GraphValue Member(int depth) {
        Slot slot = Element(depth);
        // This refuses even a run of one, which `Nulls` returns with a count of 1; a lone null has
        // its own record.
        if (slot.nulls != 0) in.Fail("a run of nulls outside an array");
        return std::move(slot.value);
    }

    Slot Element(int depth) {
        // Library records may stand in front of the record that fills the slot, so they are taken
        // in and the loop goes on.
        for (RecordKind kind = Kind();; kind = Kind()) {
            switch (kind) {
                case RecordKind::Library: Library(); break;
                case RecordKind::Reference: return {GraphReference{in.Int32()}};
                case RecordKind::Null: return {GraphNull{}};
                case RecordKind::NullRun256: return Nulls(in.Byte());
                case RecordKind::NullRun: return Nulls(in.Int32());
                case RecordKind::PrimitiveTyped: return {in.Primitive(in.PrimitiveTypeByte())};
                // The nested object goes into the graph on its own, and the slot keeps only its
                // id. Kinds that are no object, such as the end marker, fail in `Object`.
                default: return {GraphReference{Object(kind, depth + 1)}};
            }
        }
    }

    Slot Nulls(std::int64_t count) {
        // `Elements` would take a run of 0 for a single value.
        if (count < 1) in.Fail(fmt::format("a run of {} nulls", count));
        return {GraphNull{}, count};
    }

    std::int32_t Count(std::string_view what) {
        const std::int32_t count = in.Int32();
        // Counts are signed in the file. They are later turned into unsigned sizes, where a
        // negative one would become huge.
        if (count < 0) in.Fail(fmt::format("{} of {}", what, count));
        return count;
    }

    std::int32_t Add(std::int32_t id, GraphObject object) {
        // `emplace` leaves an existing entry alone, so a repeated id is refused and does not
        // replace the earlier object.
        if (!graph.objects.emplace(id, std::move(object)).second) in.Fail(fmt::format("a second object {}", id));
        return id;
    }

    /// Checks that every reference and library id leads somewhere, once all records are in.
    void Check() const {
        if (!graph.objects.contains(graph.root)) Fail(fmt::format("the root object {} is missing", graph.root));
        // Texts hold no ids, so only arrays and classes are looked into.
        for (const auto& [id, object] : graph.objects) {
            if (const auto* array = std::get_if<GraphArray>(&object)) {
                CheckType(id, array->elementType);
                CheckValues(id, array->items);
            } else if (const auto* instance = std::get_if<GraphClass>(&object)) {
                const ClassLayout& layout = *instance->layout;
                if (layout.library) CheckLibrary(id, *layout.library);
                for (const MemberType& type : layout.memberTypes) CheckType(id, type);
                CheckValues(id, instance->values);
            }
        }
    }

    void CheckType(std::int32_t id, const MemberType& type) const {
        if (type.kind == MemberType::Kind::Class) CheckLibrary(id, type.library);
    }

    void CheckLibrary(std::int32_t id, std::int32_t library) const {
        if (!graph.libraries.contains(library)) Fail(fmt::format("object {} names a missing library {}", id, library));
    }

    void CheckValues(std::int32_t id, const std::vector<GraphValue>& values) const {
        for (const GraphValue& value : values) {
            const auto* reference = std::get_if<GraphReference>(&value);
            if (reference && !graph.objects.contains(reference->id)) {
                Fail(fmt::format("object {} refers to a missing object {}", id, reference->id));
            }
        }
    }

    [[noreturn]] static void Fail(const std::string& what) { throw GraphFormatError(what); }

    ByteReader in;
    ObjectGraph graph;
    std::size_t slotsLeft;  ///< Array slots that the file may still declare.
    std::map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts;  ///< By the object that brought them.
};

}  // namespace

// Only format errors become a failed result; other exceptions, such as running out of memory, pass
// through to the caller.
Result ReadObjectGraph(std::string_view bytes, ObjectGraph& graph) {
    try {
        // The assignment runs only if `Read` returns, which is what leaves `graph` untouched on a
        // format error.
        graph = GraphReader(bytes).Read();
        return {};
    } catch (const GraphFormatError& error) {
        return Result::Failure(error.what());
    }
}

}  // namespace engine
