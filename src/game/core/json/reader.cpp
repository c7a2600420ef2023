/*
 * Builds typed objects from a parsed text by following type descriptions, whose forms say how to
 * decode them. `Read` parses the text, decodes the root, then works off a stack of pending values
 * until it is empty. Metadata members choose a type, give an object an id or refer to one decoded
 * before. Pending work holds raw pointers to nodes and places, so the document and the containers
 * being filled must stay put until that work is done.
 */
#include "game/core/json/reader.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "game/core/json/describe.h"

namespace game::json {
namespace {

/// The types that a "$type" may name: some types, and all that they can contain.
class Catalogue {
public:
    explicit Catalogue(const std::vector<TypeGetter>& types) {
        for (const TypeGetter type : types) Add(type());
    }

    void Add(const Type& type) {
        // Entering the type before looking inside it ends the recursion for types that contain
        // themselves.
        if (!added.insert(&type).second) return;
        // Links get no name of their own; what they lead to is added instead. Of two types with
        // one name, the first added is kept.
        if (!std::holds_alternative<LinkForm>(type.form)) byName.emplace(type.name, &type);
        std::visit([this](const auto& form) { AddInside(form); }, type.form);
    }

    const Type* Find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }

private:
    void AddInside(const ScalarForm&) {}
    void AddInside(const StandInForm&) {}
    void AddInside(const OptionalForm& form) { Add(form.content()); }
    void AddInside(const ArrayForm& form) { Add(form.element()); }
    void AddInside(const DictionaryForm& form) { Add(form.entry()); }
    void AddInside(const LinkForm& form) { Add(form.declared ? form.declared() : TypeOf<PlainObject>()); }
    void AddInside(const RecordForm& form) {
        for (const Field& field : form.fields) Add(field.type());
        for (const TypeGetter kind : form.kinds) Add(kind());
        if (form.base) Add(form.base());
    }

    std::unordered_set<const Type*> added;
    std::unordered_map<std::string_view, const Type*> byName;
};

const Catalogue& BasicTypes() {
    static const Catalogue kBasic{{TypeOf<bool>, TypeOf<int>, TypeOf<std::int64_t>, TypeOf<float>, TypeOf<double>,
                                   TypeOf<std::string>, TypeOf<ValueArray>, TypeOf<ValueMap>,
                                   TypeOf<Dictionary<std::string, bool>>}};
    return kBasic;
}

/// A value of the text, with its metadata set apart.
struct Tagged {
    // Without a content member the node is its own content. A repeated tag counts by its last
    // occurrence, and one that is not a text counts as present but empty.
    explicit Tagged(const Node& node) : content(&node) {
        if (!node.Is<Node::Object>()) return;
        for (const Node& member : node) {
            if (!member.name.starts_with('$')) continue;
            if (member.name == reserved::kContent) content = &member;
            if (member.name == reserved::kType) type = TextOf(member);
            if (member.name == reserved::kId) id = TextOf(member);
            if (member.name == reserved::kRef) ref = TextOf(member);
        }
    }

    static std::string_view TextOf(const Node& node) {
        return node.Is<std::string_view>() ? *node.As<std::string_view>() : std::string_view{};
    }

    const Node* content;
    std::optional<std::string_view> type;
    std::optional<std::string_view> id;
    std::optional<std::string_view> ref;
};

bool IsReserved(std::string_view name) {
    using namespace reserved;
    return name == kType || name == kContent || name == kId || name == kRef || name == kVersion;
}

/// Whether a value decodes is settled by its outermost node alone. So decoding an array or a record only queues what is
/// inside it, and a stack of that work takes the place of recursion.
class Reader {
public:
    Reader(std::string_view source, const Type* declared, const ReadOptions& readOptions)
        : text(source), rootType(declared), options(readOptions) {}

    Graph Read() && {
        const Document document{text};
        if (!document.Root().Is<std::nullptr_t>()) graph.root = DecodeObject(document.Root(), rootType, {});
        // The queued nodes lie in `document`, so no work may be left when it is destroyed.
        FinishWorkAbove(0);
        return std::move(graph);
    }

private:
    struct Work {
        const Node* node;
        const Type* type;
        void* place;
    };

    void FinishWorkAbove(std::size_t depth) {
        while (pending.size() > depth) {
            // Copied before the pop, because decoding may queue more and move the stack. A failure
            // is only counted, and the rest goes on.
            const Work work = pending.back();
            pending.pop_back();
            if (!Decode(*work.node, *work.type, work.place)) ++graph.undecoded;
        }
    }

    bool Decode(const Node& node, const Type& type, void* place) {
        if (node.Is<std::nullptr_t>()) {
            // Null empties a place whose type can be cleared, and counts as undecoded for the
            // others.
            if (type.clear) type.clear(place);
            return type.clear != nullptr;
        }
        if (const auto* link = std::get_if<LinkForm>(&type.form)) {
            const Value value = DecodeObject(node, link->declared ? &link->declared() : nullptr, link->get(place));
            // Set only on success, so after a failure the place still links to the object it had.
            if (value) link->set(place, value);
            return static_cast<bool>(value);
        }

        const Tagged tagged{node};
        if (tagged.ref) {
            Resolve(*tagged.ref, node);  // a value that is held directly cannot be shared, but may still be an error
            return false;
        }
        // The place is a `type` and cannot hold another, so the tag only decides whether to go on:
        // the content is decoded as `type` even when a subtype is named.
        return SelectType(tagged, &type) && DecodeContent(*tagged.content, type, place);
    }

    /// Decodes what lives in the heap. `current` is what the place holds now. Answers nothing on failure.
    Value DecodeObject(const Node& node, const Type* declared, Value current) {
        const Tagged tagged{node};
        if (tagged.ref) {
            const Value shared = Resolve(*tagged.ref, node);
            return shared && (!declared || shared.type->IsA(*declared)) ? shared : Value{};
        }

        const Type* const type = SelectType(tagged, declared);
        if (!type) return {};
        // An object already in the place is reused if its dynamic type is exactly the one wanted,
        // so record fields that the text does not mention keep their values. Otherwise the heap
        // adopts a new one.
        const bool fillsInPlace = current && typeid(*current.target) == *type->heapType;
        const Value value{type, fillsInPlace ? *current.target : graph.heap.Adopt(type->create())};
        const Node& content = type == &TypeOf<PlainObject>() ? node : *tagged.content;
        if (!DecodeContent(content, *type, type->placeIn(*value.target))) return {};
        if (tagged.id) identified[*tagged.id] = value;  // in time for its members, which have only been queued
        return value;
    }

    Value Resolve(std::string_view id, const Node& where) const {
        // Finds only objects decoded so far. Records are decoded in the order of their fields, not
        // of the text, so field order has a say in which references resolve.
        if (const auto found = identified.find(id); found != identified.end()) return found->second;
        if (options.unboundReferenceIsError) throw Error("Reference to an unknown object", text, where.offset);
        return {};
    }

    /// Null when the tag fails the value.
    const Type* SelectType(const Tagged& tagged, const Type* declared) {
        const Type* const untagged = declared ? declared : &TypeOf<PlainObject>();
        if (!tagged.type || *tagged.type == untagged->name) return untagged;
        const Type* const named = FindType(*tagged.type);
        if (!named) return options.ignoreUnknownTypes ? untagged : nullptr;
        // A known type that does not fit the declared one is no failure: the declared one is used.
        return !declared || named->IsA(*declared) ? named : declared;
    }

    const Type* FindType(std::string_view name) {
        // Basic names win over registered ones, and a text that names no others does not build the
        // catalogue.
        if (const Type* basic = BasicTypes().Find(name)) return basic;
        if (!catalogue) {
            catalogue.emplace(options.moreTypes);
            if (rootType) catalogue->Add(*rootType);
        }
        return catalogue->Find(name);
    }

    bool DecodeContent(const Node& node, const Type& type, void* place) {
        return std::visit([&](const auto& form) { return DecodeAs(form, node, type, place); }, type.form);
    }

    bool DecodeAs(const ScalarForm& form, const Node& node, const Type&, void* place) { return form.read(node, place); }

    bool DecodeAs(const LinkForm&, const Node& node, const Type& type, void* place) {
        return Decode(node, type, place);
    }

    bool DecodeAs(const OptionalForm& form, const Node& node, const Type&, void* place) {
        return form.fill(place, [&](void* content) { return Decode(node, form.content(), content); });
    }

    bool DecodeAs(const StandInForm& form, const Node& node, const Type&, void* place) {
        const Value standIn = form.make(place, graph.heap);
        const std::size_t depth = pending.size();
        if (!DecodeContent(node, form.standIn(), form.standIn().placeIn(*standIn.target))) return false;
        FinishWorkAbove(depth);
        form.takeOver(place, standIn);
        return true;
    }

    bool DecodeAs(const RecordForm& form, const Node& node, const Type&, void* place) {
        if (!node.Is<Node::Object>()) return false;
        QueueInOrder([&] {
            // A field that the text does not mention gives a null node, which `Queue` skips.
            // Members that match no field are ignored.
            for (const Field& field : form.fields) Queue(node.Member(field.name), field.type(), field.locate(place));
        });
        return true;
    }

    bool DecodeAs(const ArrayForm& form, const Node& node, const Type&, void* place) {
        if (!node.Is<Node::Array>()) return false;
        // Sized before any place is taken, as later growth could move elements that pending work
        // points to.
        form.rebuild(place, node.ChildCount());
        QueueInOrder([&] {
            std::size_t index = 0;
            for (const Node& element : node) Queue(&element, form.element(), form.at(place, index++));
        });
        return true;
    }

    bool DecodeAs(const DictionaryForm& form, const Node& node, const Type& type, void* place) {
        const bool isListOfEntries = node.Is<Node::Array>();
        if (!isListOfEntries && !node.Is<Node::Object>()) return false;
        type.clear(place);
        QueueInOrder([&] {
            for (const Node& child : node) {
                if (isListOfEntries && child.Member("Key")) {
                    // An entry without a "Value" is still added, and keeps the value it was added
                    // with; one without a "Key" is skipped. Places must stay valid through later
                    // calls of `add`.
                    Queue(child.Member("Value"), form.value(), form.add(place, *child.Member("Key")));
                } else if (!isListOfEntries && !IsReserved(child.name)) {
                    // The name is wrapped in a node so that `add` gets the keys of both spellings
                    // alike. That node lasts only for this call.
                    Queue(&child, form.value(), form.add(place, Node{child.name}));
                }
            }
        });
        return true;
    }

    /// What `queueAll` queues first is decoded first, with all that is inside it.
    void QueueInOrder(auto queueAll) {
        // The stack gives back its top first, so the new part is turned round: fields a, b, c end
        // up as c, b, a, and a is popped first. An index is kept because queueing may move the
        // stack.
        const auto first = std::ssize(pending);
        queueAll();
        std::reverse(pending.begin() + first, pending.end());
    }

    void Queue(const Node* node, const Type& type, void* place) {
        if (node && place) pending.push_back({node, &type, place});
    }

    std::string_view text;
    const Type* rootType;
    const ReadOptions& options;
    Graph graph;
    std::vector<Work> pending;
    // The ids are views into the text or the document, so they can be looked up only while `Read`
    // runs.
    std::unordered_map<std::string_view, Value> identified;
    std::optional<Catalogue> catalogue;  // made when a tag first needs it
};

}  // namespace

Graph Read(std::string_view text, const Type* declared, const ReadOptions& options) {
    return Reader{text, declared, options}.Read();
}

}  // namespace game::json
