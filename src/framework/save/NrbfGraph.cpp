/*
 * Looks objects up by id in a list sorted once, and hands out their contents as slices. The
 * constructor settles that ids are unique and that stored references lead somewhere, so that
 * filling the records can follow them. Strings are slices of the stream; members and elements are
 * slices of one shared list of values.
 */
#include "framework/save/NrbfGraph.h"

#include <algorithm>

#include "framework/save/SaveRecord.h"

namespace {

// A stream of 1000 bytes lets 16000 characters, members and elements be handed out in total.
constexpr size_t kAllowancePerByte = 16;

[[noreturn]] void Expected(std::string_view what) {
    throw SaveFormatError(std::string("expected ").append(what).append(" and found something else"));
}

}  // namespace

NrbfGraph::NrbfGraph(std::string_view stream, std::vector<Object> parsedObjects, std::vector<NrbfValue> parsedValues,
                     int32_t rootId)
    : stream(stream),
      objects(std::move(parsedObjects)),
      values(std::move(parsedValues)),
      root{.kind = NrbfValue::Kind::Object, .bits = static_cast<uint32_t>(rootId)},
      allowance(stream.size() * kAllowancePerByte) {
    std::ranges::sort(objects, {}, &Object::id);
    if (std::ranges::adjacent_find(objects, {}, &Object::id) != objects.end()) {
        throw SaveFormatError("two objects have the same id");
    }
    // The root is not among these values. An id of it that leads nowhere shows when the root is
    // first asked for.
    for (const NrbfValue& value : values) {
        if (value.kind == NrbfValue::Kind::Object && !Find(value)) throw SaveFormatError("a reference leads nowhere");
    }
}

// Spends nothing, since the member or element was paid for with its object.
uint64_t NrbfGraph::Primitive(NrbfValue value, const NrbfType& type) const {
    if (value.primitive != type.primitive) Expected(type.plainName);
    return value.bits;
}

std::string_view NrbfGraph::String(NrbfValue value) {
    const Object* object = Find(value);
    if (!object || object->kind != Object::Kind::String) Expected("a string");
    Spend(object->count);
    return stream.substr(object->first, object->count);
}

std::span<const NrbfValue> NrbfGraph::Members(NrbfValue value, const NrbfType& type) {
    const Object* object = Find(value);
    if (!object || object->kind != Object::Kind::Class || object->type != &type) Expected(type.plainName);
    Spend(object->count);
    return std::span(values).subspan(object->first, object->count);
}

// An array that names no class passes for an array of anything; its elements are then checked one
// by one as they are used.
std::span<const NrbfValue> NrbfGraph::Elements(NrbfValue value, const NrbfType& element) {
    const Object* object = Find(value);
    if (!object || object->kind != Object::Kind::Array || (object->type && object->type != &element)) {
        Expected("an array of " + element.plainName);
    }
    Spend(object->count);
    return std::span(values).subspan(object->first, object->count);
}

const NrbfGraph::Object* NrbfGraph::Find(NrbfValue value) const {
    if (value.kind != NrbfValue::Kind::Object) return nullptr;
    const auto id = static_cast<int32_t>(value.bits);
    const auto found = std::ranges::lower_bound(objects, id, {}, &Object::id);
    return found != objects.end() && found->id == id ? &*found : nullptr;
}

// Comparing before subtracting keeps the unsigned allowance from wrapping around.
void NrbfGraph::Spend(size_t amount) {
    if (amount > allowance) throw SaveFormatError("the content unfolds to far more than the file's size");
    allowance -= amount;
}
