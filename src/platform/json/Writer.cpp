#include "platform/json/Writer.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>

namespace tw::json {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscaped(std::string& out, std::string_view s) {
    size_t run = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
    out.append(s.data() + run, s.size() - run);
}

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t SequenceLength(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    auto cont = [&](size_t k) { return k < s.size() && (at(k) & 0xC0) == 0x80; };
    unsigned char c = at(i);
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2))
            return 0;
        unsigned char c1 = at(i + 1);
        if (c == 0xE0 && c1 < 0xA0)
            return 0;  // overlong
        if (c == 0xED && c1 > 0x9F)
            return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3))
            return 0;
        unsigned char c1 = at(i + 1);
        if (c == 0xF0 && c1 < 0x90)
            return 0;  // overlong
        if (c == 0xF4 && c1 > 0x8F)
            return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

std::string ReplaceInvalidUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceLength(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s.data() + i, n);
            i += n;
        }
    }
    return out;
}

template <class T>
void AppendShortest(std::string& out, T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string_view text(buf, ec == std::errc() ? end - buf : 0);
    out += text;
    if (text.find_first_of(".eE") == std::string_view::npos)
        out += ".0";
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    if (simdjson::validate_utf8(text.data(), text.size()))
        AppendEscaped(out, text);
    else
        AppendEscaped(out, ReplaceInvalidUtf8(text));
    out += '"';
}

void Writer::NewLine() {
    out_ += '\n';
    out_.append(levels_.size() * 4, ' ');
}

void Writer::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (!level.empty)
        out_ += ',';
    level.empty = false;
    if (indented_)
        NewLine();
}

void Writer::Close(char bracket) {
    if (levels_.empty())
        return;
    bool empty = levels_.back().empty;
    levels_.pop_back();
    if (indented_ && !empty)
        NewLine();
    out_ += bracket;
}

Writer& Writer::BeginObject() {
    BeforeValue();
    out_ += '{';
    levels_.push_back({});
    return *this;
}

Writer& Writer::EndObject() {
    Close('}');
    return *this;
}

Writer& Writer::BeginArray() {
    BeforeValue();
    out_ += '[';
    levels_.push_back({});
    return *this;
}

Writer& Writer::EndArray() {
    Close(']');
    return *this;
}

Writer& Writer::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(out_, key);
    out_ += indented_ ? ": " : ":";
    afterKey_ = true;
    return *this;
}

Writer& Writer::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

Writer& Writer::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
    return *this;
}

Writer& Writer::Int(int64_t v) {
    BeforeValue();
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
    return *this;
}

Writer& Writer::UInt(uint64_t v) {
    BeforeValue();
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
    return *this;
}

Writer& Writer::Double(double v) {
    if (!std::isfinite(v))
        return Null();
    BeforeValue();
    AppendShortest(out_, v);
    return *this;
}

Writer& Writer::Float(float v) {
    if (!std::isfinite(v))
        return Null();
    BeforeValue();
    AppendShortest(out_, v);
    return *this;
}

Writer& Writer::String(std::string_view v) {
    BeforeValue();
    AppendQuoted(out_, v);
    return *this;
}

Writer& Writer::Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
    return *this;
}

}  // namespace tw::json
