// Writes JSON text value by value, compact or indented (four spaces, "key": value). Strings
// are escaped, and bytes that are not UTF-8 become U+FFFD, so the output always parses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::json {

class Writer {
public:
    explicit Writer(bool indented = false) : indented_(indented) {}

    Writer& BeginObject();
    Writer& EndObject();
    Writer& BeginArray();
    Writer& EndArray();
    // The key of the next value inside an object.
    Writer& Key(std::string_view key);

    Writer& Null();
    Writer& Bool(bool v);
    Writer& Int(int64_t v);
    Writer& UInt(uint64_t v);
    // The shortest text that reads back as the same number; a whole number keeps a ".0".
    // Infinities and NaN, which JSON cannot hold, are written as null.
    Writer& Double(double v);
    Writer& Float(float v);
    Writer& String(std::string_view v);
    // A value that is already JSON text, inserted as it is.
    Writer& Raw(std::string_view json);

    const std::string& str() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void Close(char bracket);
    void NewLine();

    struct Level {
        bool empty = true;
    };
    std::string out_;
    std::vector<Level> levels_;
    bool indented_;
    bool afterKey_ = false;
};

// Appends `text` as a quoted JSON string.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace tw::json
