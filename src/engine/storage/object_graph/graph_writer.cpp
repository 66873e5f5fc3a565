/*
 * Turns a graph into bytes by walking it breadth first from the root. `Write` puts the root in a
 * queue and then writes one queued object at a time; `IdOf` queues an object when it is first
 * referred to, so each is written once and cycles come to an end. Texts that something refers to
 * skip the queue: `Reference` writes them on the spot. Objects and libraries draw their new ids
 * from one counter, `nextId`. A library record may not fall inside another record, so `LibraryId`
 * must have run for a record's libraries before that record begins.
 */
#include "engine/storage/object_graph/graph_writer.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "engine/storage/object_graph/byte_writer.h"

namespace engine {
namespace {

/// A class written in full, which later objects of the same class refer back to.
struct WrittenClass {
    std::int32_t id;
    // Points into the graph being written, which has to outlive it.
    const ClassLayout* layout;
};

bool SameLayout(const ClassLayout& a, const ClassLayout& b) {
    return a.name == b.name && a.library == b.library && a.memberNames == b.memberNames &&
           a.memberTypes == b.memberTypes;
}

class GraphWriter {
public:
    explicit GraphWriter(const ObjectGraph& graph) : graph(graph) {}

    std::string Write() {
        out.Kind(RecordKind::Header);
        // The root is the first to ask and so gets id 1. If it is a class from the only library
        // and its first member holds a text, the library is 2 and the text 3.
        out.Int32(IdOf(graph.root));
        out.Int32(-1);  // No remoting headers.
        out.Int32(1);   // Format version 1.0.
        out.Int32(0);
        while (!queue.empty()) {
            const std::int32_t id = queue.front();
            queue.pop_front();
            Object(id);
        }
        out.Kind(RecordKind::MessageEnd);
        return std::move(out.Bytes());
    }

private:
    /// The new id of an object, which is given and queued when it is first referred to.
    std::int32_t IdOf(std::int32_t id) {
        const auto [found, added] = ids.emplace(id, nextId);
        if (added) {
            ++nextId;
            queue.push_back(id);
        }
        return found->second;
    }

    void Object(std::int32_t id) {
        const GraphObject& object = graph.objects.at(id);
        if (const auto* instance = std::get_if<GraphClass>(&object)) return Class(ids.at(id), *instance);
        if (const auto* array = std::get_if<GraphArray>(&object)) return Array(ids.at(id), *array);
        String(ids.at(id), std::get<GraphString>(object));
    }

    void String(std::int32_t id, const GraphString& text) {
        out.Kind(RecordKind::String);
        out.Int32(id);
        out.String(text.text);
    }

    void Class(std::int32_t id, const GraphClass& object) {
        const ClassLayout& layout = *object.layout;
        assert(layout.HasTypes() && object.values.size() == layout.memberNames.size());
        // Compares contents, not pointers, so that equal layouts held separately are still written
        // once. The search goes through the distinct classes written so far, for each object.
        const auto earlier = std::find_if(classes.begin(), classes.end(), [&](const WrittenClass& written) {
            return SameLayout(*written.layout, layout);
        });
        if (earlier != classes.end()) {
            out.Kind(RecordKind::ClassWithId);
            out.Int32(id);
            // A reader files the layout under the object that spelled it out, so this must be that
            // object's id and not that of a later one.
            out.Int32(earlier->id);
        } else {
            Layout(id, layout);
            classes.push_back({id, &layout});
        }
        for (std::size_t i = 0; i < object.values.size(); ++i) Value(layout.memberTypes[i], object.values[i]);
    }

    void Layout(std::int32_t id, const ClassLayout& layout) {
        // These two lines are here for their side effect: the library records go out before the
        // class record begins. Further down, `LibraryId` finds them known and only returns their
        // ids; without this, a library record would land in the middle of the class.
        if (layout.library) LibraryId(*layout.library);
        for (const MemberType& type : layout.memberTypes) Libraries(type);
        out.Kind(layout.library ? RecordKind::ClassWithMembersAndTypes : RecordKind::SystemClassWithMembersAndTypes);
        out.Int32(id);
        out.String(layout.name);
        out.Int32(static_cast<std::int32_t>(layout.memberNames.size()));
        for (const std::string& name : layout.memberNames) out.String(name);
        for (const MemberType& type : layout.memberTypes) out.Byte(static_cast<std::uint8_t>(type.kind));
        for (const MemberType& type : layout.memberTypes) TypeInfo(type);
        if (layout.library) out.Int32(LibraryId(*layout.library));
    }

    void Array(std::int32_t id, const GraphArray& array) {
        // The three list records have no room for a class name, a shape or lower bounds, so a
        // plain list whose elements are of a class also goes the general way.
        const MemberType::Kind kind = array.elementType.kind;
        if (array.IsPlainList() && kind == MemberType::Kind::Primitive) {
            out.Kind(RecordKind::ArraySinglePrimitive);
            ListHeader(id, array);
            out.Byte(static_cast<std::uint8_t>(array.elementType.primitive));
        } else if (array.IsPlainList() && (kind == MemberType::Kind::Object || kind == MemberType::Kind::String)) {
            out.Kind(kind == MemberType::Kind::Object ? RecordKind::ArraySingleObject : RecordKind::ArraySingleString);
            ListHeader(id, array);
        } else {
            GeneralArray(id, array);
        }
        Elements(array);
    }

    void ListHeader(std::int32_t id, const GraphArray& array) {
        out.Int32(id);
        out.Int32(array.lengths[0]);
    }

    void GeneralArray(std::int32_t id, const GraphArray& array) {
        // As in `Layout`, the library record must be out before this record starts.
        Libraries(array.elementType);
        out.Kind(RecordKind::BinaryArray);
        out.Int32(id);
        out.Byte(static_cast<std::uint8_t>(array.shape));
        out.Int32(static_cast<std::int32_t>(array.lengths.size()));
        for (const std::int32_t length : array.lengths) out.Int32(length);
        for (const std::int32_t bound : array.lowerBounds) out.Int32(bound);
        out.Byte(static_cast<std::uint8_t>(array.elementType.kind));
        TypeInfo(array.elementType);
    }

    void Elements(const GraphArray& array) {
        if (array.elementType.kind == MemberType::Kind::Primitive) {
            for (const GraphValue& item : array.items) out.Primitive(item);
            return;
        }
        // Two nulls, a reference and a null come out as a run of 2, the reference and a single
        // null record. `i` moves past a whole run at once.
        for (std::size_t i = 0; i < array.items.size();) {
            std::size_t nulls = 0;
            while (i + nulls < array.items.size() && std::holds_alternative<GraphNull>(array.items[i + nulls])) ++nulls;
            if (nulls > 0) {
                Nulls(nulls);
                i += nulls;
            } else {
                Slot(array.items[i++]);
            }
        }
    }

    // Picks the shortest record: one byte for 1 null, two bytes for 2 to 255, and five from 256
    // on, where the count no longer fits in a byte.
    void Nulls(std::size_t count) {
        if (count == 1) {
            out.Kind(RecordKind::Null);
        } else if (count < 256) {
            out.Kind(RecordKind::NullRun256);
            out.Byte(static_cast<std::uint8_t>(count));
        } else {
            out.Kind(RecordKind::NullRun);
            out.Int32(static_cast<std::int32_t>(count));
        }
    }

    void Value(const MemberType& type, const GraphValue& value) {
        if (type.kind != MemberType::Kind::Primitive) return Slot(value);
        // The bytes carry no type of their own, so a value of another type would be read back
        // wrongly and, if its size differs, shift all that follows.
        assert(PrimitiveTypeOf(value) == type.primitive);
        out.Primitive(value);
    }

    /// A member or element whose declared type does not say how it is held.
    void Slot(const GraphValue& value) {
        if (std::holds_alternative<GraphNull>(value)) return out.Kind(RecordKind::Null);
        if (const auto* reference = std::get_if<GraphReference>(&value)) return Reference(reference->id);
        out.Kind(RecordKind::PrimitiveTyped);
        // Nulls and references have returned by now, so the optional holds a type.
        out.Byte(static_cast<std::uint8_t>(*PrimitiveTypeOf(value)));
        out.Primitive(value);
    }

    void Reference(std::int32_t id) {
        const auto* text = graph.Find<GraphString>(id);
        // The first mention of a text holds the text itself; later ones find its id in `ids` and
        // become references. Giving the id here and not through `IdOf` keeps the text out of the
        // queue, which would write it a second time.
        if (text && !ids.contains(id)) {
            ids.emplace(id, nextId);
            return String(nextId++, *text);
        }
        out.Kind(RecordKind::Reference);
        out.Int32(IdOf(id));
    }

    void TypeInfo(const MemberType& type) {
        switch (type.kind) {
            case MemberType::Kind::Primitive:
            case MemberType::Kind::PrimitiveArray: out.Byte(static_cast<std::uint8_t>(type.primitive)); break;
            case MemberType::Kind::SystemClass: out.String(type.className); break;
            case MemberType::Kind::Class:
                out.String(type.className);
                out.Int32(LibraryId(type.library));
                break;
            default: break;
        }
    }

    void Libraries(const MemberType& type) {
        if (type.kind == MemberType::Kind::Class) LibraryId(type.library);
    }

    /// The new id of a library, which is written when it is first needed.
    std::int32_t LibraryId(std::int32_t library) {
        const auto [found, added] = libraryIds.emplace(library, nextId);
        if (added) {
            out.Kind(RecordKind::Library);
            out.Int32(nextId++);
            out.String(graph.libraries.at(library));
        }
        return found->second;
    }

    const ObjectGraph& graph;
    ByteWriter out;
    std::int32_t nextId = 1;
    std::map<std::int32_t, std::int32_t> ids;         ///< New ids of objects, by their ids in the graph.
    std::map<std::int32_t, std::int32_t> libraryIds;  ///< The same for libraries.
    std::deque<std::int32_t> queue;                   ///< Objects referred to and not yet written.
    std::vector<WrittenClass> classes;
};

}  // namespace

std::string WriteObjectGraph(const ObjectGraph& graph) {
    return GraphWriter(graph).Write();
}

}  // namespace engine
