/*
 * Turns a value into text with a stack of pending steps: WriteValue picks the WriteAs for the
 * type's form, a scalar is appended at once, and an array or object pushes its closing step and
 * then its contents. The last step pushed runs first, which is why contents are queued backwards
 * and closers before them. Links number the objects that they reach, so a second visit writes a
 * reference instead of the contents, and cycles end. WithIdentities then makes a second pass that
 * adds the numbers that were referred to.
 */
#include "game/core/json/writer.h"

#include <algorithm>
#include <unordered_map>

namespace game::json {
namespace {

/// Writing an array or a record only opens it and queues the rest, so a stack of work takes the place of recursion.
/// Whether an object needs an "$id" is known only at the end, when those are put in.
class Writer {
public:
    // Uses the writer up, since the text is moved out and the numbers given to objects stay
    // behind.
    std::string Write(const void* place, const Type& type, bool isTagged) && {
        WriteValue(place, type, {.isTagged = isTagged});
        while (!pending.empty()) {
            // A copy, because the step may push more work and so move the stack's storage.
            const Work work = pending.back();
            pending.pop_back();
            std::visit([this](const auto& step) { Do(step); }, work);
        }
        return WithIdentities();
    }

private:
    struct Metadata {
        bool isTagged = false;
        std::optional<std::size_t> identity;
    };

    struct Child {
        const void* place;
        const Type* type;
        std::string_view name;  // empty for an element of an array
    };
    struct Entry {
        const void* pair;
        const RecordForm* form;
    };
    struct EndOfArray {};
    struct EndOfObject {
        const Type* type;
        Metadata metadata;
    };
    using Work = std::variant<Child, Entry, EndOfArray, EndOfObject>;

    struct Identity {
        std::size_t endOffset = 0;  // of the closing brace of its first occurrence
        bool isReferred = false;
    };

    void Do(const Child& child) {
        if (child.name.empty()) {
            Separate();
        } else {
            WriteName(child.name);
        }
        WriteValue(child.place, *child.type, {});
    }

    // The key must be complete when the colon follows, which holds for a text but not for a value
    // that queues work. The value may queue work, and that runs before the next entry.
    void Do(const Entry& entry) {
        const Child key = FieldOf(entry.pair, entry.form->fields.front());
        const Child value = FieldOf(entry.pair, entry.form->fields.back());
        Separate();
        WriteValue(key.place, *key.type, {});
        out += ':';
        WriteValue(value.place, *value.type, {});
    }

    void Do(const EndOfArray&) { out += ']'; }

    void Do(const EndOfObject& end) {
        // The tag comes after the members, and the offset is taken after the tag, so an "$id"
        // later lands between the tag and the brace.
        if (end.metadata.isTagged) WriteTextMember(reserved::kType, end.type->name);
        if (end.metadata.identity) identities[*end.metadata.identity].endOffset = out.size();
        out += '}';
    }

    void WriteValue(const void* place, const Type& type, Metadata metadata) {
        std::visit([&](const auto& form) { WriteAs(form, place, type, metadata); }, type.form);
    }

    void WriteAs(const ScalarForm& form, const void* place, const Type& type, Metadata metadata) {
        WrapIfTagged(type, metadata);
        form.write(place, out);
    }

    // Leaves no trace of the optional: the tag and identity pass on to the content.
    void WriteAs(const OptionalForm& form, const void* place, const Type&, Metadata metadata) {
        if (const void* content = form.get(place)) return WriteValue(content, form.content(), metadata);
        out += "null";
    }

    void WriteAs(const ArrayForm& form, const void* place, const Type& type, Metadata metadata) {
        OpenArray(type, metadata);
        for (std::size_t i = form.size(place); i-- > 0;) {
            pending.emplace_back(Child{form.at(const_cast<void*>(place), i), &form.element()});
        }
    }

    // Text keys give an object, other keys an array of entry records.
    void WriteAs(const DictionaryForm& form, const void* place, const Type& type, Metadata metadata) {
        form.hasTextKeys ? OpenObject(type, metadata) : OpenArray(type, metadata);
        for (std::size_t i = form.size(place); i-- > 0;) {
            const void* const pair = form.entryAt(place, i);
            pending.push_back(form.hasTextKeys ? Work{Entry{pair, &std::get<RecordForm>(form.entry().form)}}
                                               : Work{Child{pair, &form.entry()}});
        }
    }

    void WriteAs(const RecordForm& form, const void* place, const Type& type, Metadata metadata) {
        OpenObject(type, metadata);
        for (const Field& field : std::views::reverse(form.fields)) pending.emplace_back(FieldOf(place, field));
    }

    void WriteAs(const StandInForm& form, const void* place, const Type& type, Metadata metadata) {
        const Type& standIn = form.standIn();
        WriteAs(std::get<RecordForm>(standIn.form), standIn.placeIn(*form.make(place, standIns).target), type,
                metadata);
    }

    void WriteAs(const LinkForm& form, const void* place, const Type&, Metadata metadata) {
        const Value value = form.get(place);
        if (!value) {
            out += "null";
            return;
        }

        const Type& actual = value.type->ClassOf(*value.target);
        metadata.isTagged = metadata.isTagged || !form.declared || &actual != &form.declared();
        if (HasIdentity(actual)) {
            // Two links to one object give its contents once and then {"$ref":"0"}, if it was the
            // first object numbered. The number is entered before the contents are written, so
            // that an object which links back to itself finds it.
            const auto [known, isFirst] = numbers.try_emplace(value.target, identities.size());
            if (!isFirst) return WriteReference(known->second);
            metadata.identity = known->second;
            identities.emplace_back();
        }
        WriteValue(actual.placeIn(*value.target), actual, metadata);
    }

    // A shared scalar is written out in full at each link.
    static bool HasIdentity(const Type& type) { return !std::holds_alternative<ScalarForm>(type.form); }

    static Child FieldOf(const void* record, const Field& field) {
        return {field.locate(const_cast<void*>(record)), &field.type(), field.name};
    }

    void WriteReference(std::size_t number) {
        identities[number].isReferred = true;
        out += '{';
        WriteTextMember(reserved::kRef, std::to_string(number));
        out += '}';
    }

    void OpenObject(const Type& type, Metadata metadata) {
        out += '{';
        pending.emplace_back(EndOfObject{&type, metadata});
    }

    void OpenArray(const Type& type, Metadata metadata) {
        WrapIfTagged(type, metadata);
        out += '[';
        pending.emplace_back(EndOfArray{});
    }

    /// Only an object can carry metadata, so any other value goes inside one.
    void WrapIfTagged(const Type& type, Metadata metadata) {
        // A tagged array of 1 and 2 becomes {"$content":[1,2],"$type":...}; the wrapper's closer
        // is pushed first and so runs last.
        if (!metadata.isTagged) return;
        OpenObject(type, metadata);
        WriteName(reserved::kContent);
    }

    void WriteTextMember(std::string_view name, std::string_view text) {
        WriteName(name);
        AppendQuoted(out, text);
    }

    void WriteName(std::string_view name) {
        Separate();
        AppendQuoted(out, name);
        out += ':';
    }

    void Separate() {
        if (out.back() != '{' && out.back() != '[') out += ',';
    }

    std::string WithIdentities() {
        std::vector<std::pair<std::size_t, std::size_t>> offsetsAndNumbers;
        for (std::size_t number = 0; number < identities.size(); ++number) {
            if (identities[number].isReferred) offsetsAndNumbers.emplace_back(identities[number].endOffset, number);
        }
        if (offsetsAndNumbers.empty()) return std::move(out);
        // An object closes after those inside it, so number 0 can have a later offset than number
        // 1, while the copying below only moves forward.
        std::ranges::sort(offsetsAndNumbers);

        const std::string draft = std::exchange(out, {});
        std::size_t copied = 0;
        for (const auto& [offset, number] : offsetsAndNumbers) {
            // Offsets count in the draft, so earlier insertions do not shift them. With offset 6,
            // {"a":1} becomes {"a":1,"$id":"0"}.
            out.append(draft, copied, offset - copied);
            copied = offset;
            WriteTextMember(reserved::kId, std::to_string(number));
        }
        return std::move(out.append(draft, copied));
    }

    std::string out;
    std::vector<Work> pending;
    std::unordered_map<engine::Ref<engine::Referable>, std::size_t> numbers;
    std::vector<Identity> identities;  // by number
    Heap standIns;
};

}  // namespace

std::string Write(const void* place, const Type& type, RootTag tag) {
    return Writer{}.Write(place, type, tag == RootTag::Written);
}

}  // namespace game::json
