#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A field value as content gives it, decoded once when a scene or template
// is compiled: null, true/false, an integer, a number, a text, a list or a
// record of named values (kept in key order). Building objects reads field
// values from here, never from the content's text; the state dump writes
// them back out. A missing entry or a value of another kind reads as null.
class FieldValue {
public:
    using List = std::vector<FieldValue>;
    using Entry = std::pair<std::string, FieldValue>;
    using Record = std::vector<Entry>;

    FieldValue() = default;
    FieldValue(std::nullptr_t) {}
    FieldValue(bool b) : value_(b) {}
    FieldValue(int i) : value_(int64_t(i)) {}
    FieldValue(int64_t i) : value_(i) {}
    FieldValue(float f) : value_(double(f)) {}
    FieldValue(double d) : value_(d) {}
    FieldValue(const char* s) : value_(std::string(s)) {}
    FieldValue(std::string s) : value_(std::move(s)) {}
    FieldValue(std::string_view s) : value_(std::string(s)) {}

    static FieldValue list(List items = {});
    static FieldValue list(std::initializer_list<FieldValue> items) { return list(List(items)); }
    // Entries with the same key keep the last; the record is sorted by key.
    static FieldValue record(Record entries = {});
    static FieldValue record(std::initializer_list<Entry> entries) { return record(Record(entries)); }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<int64_t>(value_); }
    // An integer or a number with a fraction.
    bool isNumber() const { return isInt() || std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isList() const { return std::holds_alternative<List>(value_); }
    bool isRecord() const { return std::holds_alternative<Record>(value_); }

    // The value as that kind; false, 0 or "" when it is of another kind.
    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const { return float(asDouble()); }
    double asDouble() const;
    const std::string& text() const;

    // List items and record entries; empty for other kinds. A range-for
    // runs over the list items.
    size_t size() const;
    const List& items() const;
    const Record& entries() const;
    List::const_iterator begin() const { return items().begin(); }
    List::const_iterator end() const { return items().end(); }
    // The list item at i (null when out of range).
    const FieldValue& operator[](size_t i) const;
    // The record entry of that key (null when missing).
    const FieldValue& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const FieldValue* find(std::string_view key) const;

    // Appends to a list (a null value becomes an empty list first).
    void push(FieldValue item);
    // Sets a record entry (a null value becomes an empty record first).
    void set(std::string_view key, FieldValue value);

    bool operator==(const FieldValue&) const = default;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Record> value_;
};

// Numbers as codecs take them from content: false when the value is not a
// number or does not fit the kind asked for.
// A number that fits a finite 32-bit float.
bool readFloat(const FieldValue& v, float& out);
// A finite number.
bool readDouble(const FieldValue& v, double& out);
// A whole number that fits a 32-bit signed integer (1.0 is not whole here).
bool readInt(const FieldValue& v, int& out);

}  // namespace engine
