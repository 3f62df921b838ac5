/*
 * Stores one decoded content value and reads it leniently: an accessor asked for the wrong kind
 * returns false, 0 or a shared empty object, so lookups can be chained without checks. Records are
 * vectors sorted by key; set keeps that order and find's binary search depends on it. The read
 * functions at the end are the strict route: they refuse a misfit and leave out untouched.
 */
#include "engine/core/FieldValue.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Accessors return references, so their fallbacks must outlive the call.
const FieldValue kNull;
const FieldValue::List kNoItems;
const FieldValue::Record kNoEntries;
const std::string kNoText;

}  // namespace

FieldValue FieldValue::list(List items) {
    FieldValue v;
    v.value_ = std::move(items);
    return v;
}

FieldValue FieldValue::record(Record entries) {
    FieldValue v;
    // Starts as an empty record, so no entries still gives a record, not null. Going through set
    // sorts and merges: b=1, a=2, b=3 becomes a=2, b=3.
    v.value_ = Record{};
    for (Entry& e : entries) v.set(e.first, std::move(e.second));
    return v;
}

bool FieldValue::asBool() const {
    const bool* b = std::get_if<bool>(&value_);
    return b && *b;
}

int FieldValue::asInt() const { return int(asInt64()); }

int64_t FieldValue::asInt64() const {
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return *i;
    // Drops the fraction toward zero: 2.9 gives 2, -2.9 gives -2.
    if (const double* d = std::get_if<double>(&value_)) return int64_t(*d);
    return 0;
}

double FieldValue::asDouble() const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return double(*i);
    return 0.0;
}

const std::string& FieldValue::text() const {
    const std::string* s = std::get_if<std::string>(&value_);
    return s ? *s : kNoText;
}

size_t FieldValue::size() const {
    if (const List* l = std::get_if<List>(&value_)) return l->size();
    if (const Record* r = std::get_if<Record>(&value_)) return r->size();
    return 0;
}

const FieldValue::List& FieldValue::items() const {
    const List* l = std::get_if<List>(&value_);
    return l ? *l : kNoItems;
}

const FieldValue::Record& FieldValue::entries() const {
    const Record* r = std::get_if<Record>(&value_);
    return r ? *r : kNoEntries;
}

const FieldValue& FieldValue::operator[](size_t i) const {
    const List& l = items();
    return i < l.size() ? l[i] : kNull;
}

const FieldValue& FieldValue::operator[](std::string_view key) const {
    const FieldValue* v = find(key);
    return v ? *v : kNull;
}

const FieldValue* FieldValue::find(std::string_view key) const {
    const Record& r = entries();
    auto it = std::lower_bound(r.begin(), r.end(), key, [](const Entry& e, std::string_view k) { return e.first < k; });
    // lower_bound may land on the next larger key: looking for "b" among "a" and "c" stops at "c",
    // hence the equality test.
    return it != r.end() && it->first == key ? &it->second : nullptr;
}

void FieldValue::push(FieldValue item) {
    // Any other kind is replaced, not only null: pushing onto the number 5 discards the 5.
    if (!isList()) value_ = List{};
    std::get<List>(value_).push_back(std::move(item));
}

void FieldValue::set(std::string_view key, FieldValue value) {
    if (!isRecord()) value_ = Record{};
    Record& r = std::get<Record>(value_);
    // The position found serves both cases: overwrite an equal key, or insert there and stay
    // sorted.
    auto it = std::lower_bound(r.begin(), r.end(), key, [](const Entry& e, std::string_view k) { return e.first < k; });
    if (it != r.end() && it->first == key) it->second = std::move(value);
    else r.insert(it, Entry(std::string(key), std::move(value)));
}

bool readDouble(const FieldValue& v, double& out) {
    if (!v.isNumber() || !std::isfinite(v.asDouble())) return false;
    out = v.asDouble();
    return true;
}

bool readFloat(const FieldValue& v, float& out) {
    double d = 0.0;
    // Tested before narrowing: 1e39 is a finite double but exceeds the largest float, about
    // 3.4e38.
    if (!readDouble(v, d) || std::fabs(d) > double(FLT_MAX)) return false;
    out = float(d);
    return true;
}

bool readInt(const FieldValue& v, int& out) {
    if (!v.isInt()) return false;
    const int64_t i = v.asInt64();
    // Compared in 64 bits, because 2147483648 would no longer be recognisable as too large once
    // narrowed.
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = int(i);
    return true;
}

}  // namespace engine
