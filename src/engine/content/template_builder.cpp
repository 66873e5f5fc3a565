/*
 * Builds an object tree from a content node in two phases. The first walks the node, its base
 * templates, children and overrides, creates objects and components, and queues the component
 * records. The second reads the queued records into the components and then validates them. Both
 * phases share the queue, so no field may be read before the whole walk is done.
 */
#include "engine/content/template_builder.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/project.h"
#include "engine/content/references.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 32;

/// Makes the objects and components first and reads the fields afterwards, so that references can point anywhere.
class TemplateBuilder {
public:
    // The order decides who wins: the base comes first, the node's own members replace what it
    // set, and the overrides come last, when the objects they name exist, whether from the base or
    // from this node.
    void Apply(Object& object, const ContentValue& node) {
        if (const auto base = node.Member("template")) ApplyBase(object, *base);
        for (const ContentValue& member : node.Members()) ApplyMember(object, member);
        if (const auto overrides = node.Member("overrides")) {
            for (const ContentValue& patch : overrides->Members()) {
                // The patch's key is a path and its value is applied like any node, so it can also
                // add children or components.
                Apply(FollowPath(object, patch.Key(), PathStart::Beneath, patch), patch);
            }
        }
    }

    void ReadFields() const {
        for (const Pending& entry : pending) FieldList::Of(*entry.component).Read(entry.layers, {"enabled"});
        // Validation waits for a second pass, so that an OnValidate that looks at another
        // component of the tree finds its fields already read. The last record takes the blame, as
        // it had the final say.
        for (const Pending& entry : pending) Validate(*entry.component, entry.layers.back());
    }

private:
    struct Pending {
        Component* component;
        std::vector<ContentValue> layers;  ///< The base template's record, then each variant's.
    };

    void ApplyBase(Object& object, const ContentValue& path) {
        // The count covers the bases being applied at this moment, not all those used. A template
        // that reaches itself, even through a child, would otherwise recurse without end; the 33rd
        // nested base fails.
        if (++nesting > DeepestNesting) path.Fail("the template contains itself");
        Content::RequireFile(path);
        Apply(object, Content::ReadJson(path.AsText()));
        --nesting;
    }

    void ApplyMember(Object& object, const ContentValue& member) {
        const std::string_view key = member.Key();
        Transform& transform = object.GetTransform();
        if (key == "name") {
            object.SetName(member.AsText());
        } else if (key == "tag") {
            // The choice is an index into the project's list. A tag is stored as the name at that
            // index, a layer as the index itself.
            object.SetTag(Project::Current().tags[member.AsChoice(Project::Current().tags)]);
        } else if (key == "layer") {
            object.SetLayer(member.AsChoice(Project::Current().layers));
        } else if (key == "active") {
            object.SetActive(member.AsBool());
        } else if (key == "position") {
            transform.SetLocalPosition(Read<Vec3>(member));
        } else if (key == "rotation") {
            transform.SetLocalRotation(Read<Quat>(member));
        } else if (key == "scale") {
            transform.SetLocalScale(Read<Vec3>(member));
        } else if (key == "components") {
            for (const ContentValue& record : member.Members()) ApplyComponent(object, record);
        } else if (key == "children") {
            for (const ContentValue& node : member.Items()) AddChild(object, node);
        } else if (key != "template" && key != "overrides") {
            // Apply handles the two keys excluded above. Anything else is an error, so a misspelt
            // field is not silently ignored.
            member.Fail(
                "unknown field; an object has: name, template, active, tag, layer, position, rotation, scale, "
                "components, children, overrides");
        }
    }

    void AddChild(Object& parent, const ContentValue& node) {
        Object& child = GetWorld().CreateTemplateObject("Object");
        // The child is attached before its node is applied, so that a path in its overrides can
        // already climb to the parent with "..".
        child.GetTransform().SetParent(parent.GetTransform(), KeepPose::Local);
        Apply(child, node);
    }

    void ApplyComponent(Object& object, const ContentValue& record) {
        Component& component = FindOrAdd(object, record);
        if (const auto enabled = record.Member("enabled")) component.SetEnabled(enabled->AsBool());
        // A component gets one entry however many records mention it. If a base and its variant
        // both list the same type, the second emplace adds nothing and returns the first index,
        // and the entry ends up with two layers, base first.
        const auto [index, added] = pendingIndex.emplace(&component, pending.size());
        if (added) pending.push_back({&component});
        pending[index->second].layers.push_back(record.From(object));
    }

    static Component& FindOrAdd(Object& object, const ContentValue& record) {
        const ContentType* type = ContentType::Find(record.Key());
        if (!type) record.Fail("unknown component type");
        for (const auto& owned : object.Components()) {
            Component& existing = *owned;
            // The exact type has to match; a component of a derived type does not count, and a new
            // one is attached beside it.
            if (typeid(existing) == *type->type) return existing;
        }
        std::unique_ptr<Component> component = type->Create<Component>();
        if (!component) record.Fail("this is an asset, not a component");
        return object.Attach(std::move(component));
    }

    template <class T>
    static T Read(const ContentValue& from) {
        T value;
        ReadValue(from, value);
        return value;
    }

    std::vector<Pending> pending;
    // Holds positions rather than pointers, because the entries move when the vector grows.
    std::unordered_map<Component*, size_t> pendingIndex;
    int nesting = 0;
};

}  // namespace

void BuildTemplate(Object& root, const ContentValue& node) {
    TemplateBuilder builder;
    builder.Apply(root, node);
    builder.ReadFields();
}

}  // namespace engine
