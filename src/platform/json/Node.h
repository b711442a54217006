// Parsed JSON documents: `Document` parses text (with simdjson) and `Node` is a read-only view
// of one value in it, read straight from the parser's tape. Nodes stay valid while their
// document lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// Small accessors that must not cost a call each: they run once for every value read.
#define TW_JSON_INLINE inline __attribute__((always_inline))

namespace tw::json {

enum class Kind : uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };

// "null", "a boolean", "an integer", "a number", "a string", "an array", "an object".
const char* KindName(Kind kind);

class Node {
public:
    Node() = default;

    TW_JSON_INLINE Kind kind() const {
        switch (Tag()) {
            case '{':
                return Kind::Object;
            case '[':
                return Kind::Array;
            case '"':
                return Kind::String;
            case 'l':
                return Kind::Int;
            case 'u':
                return Kind::UInt;
            case 'd':
                return Kind::Double;
            case 't':
            case 'f':
                return Kind::Bool;
            default:
                return Kind::Null;
        }
    }
    TW_JSON_INLINE bool IsNull() const { return Tag() == 'n'; }
    TW_JSON_INLINE bool IsBool() const { return Tag() == 't' || Tag() == 'f'; }
    TW_JSON_INLINE bool IsString() const { return Tag() == '"'; }
    TW_JSON_INLINE bool IsArray() const { return Tag() == '['; }
    TW_JSON_INLINE bool IsObject() const { return Tag() == '{'; }

    TW_JSON_INLINE bool GetBool() const { return Tag() == 't'; }
    // The value of an Int, else 0.
    TW_JSON_INLINE int64_t GetInt() const { return Tag() == 'l' ? Next<int64_t>() : 0; }
    // The value of a UInt or of a non-negative Int, else 0.
    TW_JSON_INLINE uint64_t GetUInt() const {
        char t = Tag();
        if (t == 'u')
            return Next<uint64_t>();
        if (t == 'l' && Next<int64_t>() >= 0)
            return static_cast<uint64_t>(Next<int64_t>());
        return 0;
    }
    // Any number, converted; else 0.
    TW_JSON_INLINE double GetDouble() const {
        switch (Tag()) {
            case 'd':
                return Next<double>();
            case 'l':
                return static_cast<double>(Next<int64_t>());
            case 'u':
                return static_cast<double>(Next<uint64_t>());
            default:
                return 0;
        }
    }
    // Empty unless a string.
    TW_JSON_INLINE std::string_view GetString() const {
        if (Tag() != '"')
            return {};
        return StringAt(strings_, word_);
    }
    // Elements of an array or members of an object, else 0.
    size_t Size() const;

    // The members of an object in document order (none for other kinds):
    //   for (auto m = node.Members(); !m.done(); m.next()) use(m.key(), m.value());
    class MemberCursor {
    public:
        TW_JSON_INLINE bool done() const { return i_ >= end_; }
        // Keys are always strings.
        TW_JSON_INLINE std::string_view key() const { return StringAt(strings_, tape_[i_]); }
        TW_JSON_INLINE Node value() const { return Node(tape_, strings_, i_ + 1); }
        TW_JSON_INLINE void next() { i_ = After(tape_, i_ + 1); }

    private:
        friend class Node;
        MemberCursor(const uint64_t* tape, const uint8_t* strings, size_t i, size_t end)
            : tape_(tape), strings_(strings), i_(i), end_(end) {}
        const uint64_t* tape_;
        const uint8_t* strings_;
        size_t i_, end_;
    };
    TW_JSON_INLINE MemberCursor Members() const {
        if (Tag() != '{')
            return {tape_, strings_, 0, 0};
        return {tape_, strings_, index_ + 1, static_cast<uint32_t>(word_) - size_t{1}};
    }

    // f(Node) for each element of an array, in document order.
    template <class F>
    void ForEachElement(F&& f) const {
        if (Tag() != '[')
            return;
        const size_t end = static_cast<uint32_t>(word_) - size_t{1};
        for (size_t i = index_ + 1; i < end; i = After(tape_, i))
            f(Node(tape_, strings_, i));
    }
    // f(std::string_view key, Node value) for each member of an object, in document order.
    template <class F>
    void ForEachMember(F&& f) const {
        for (MemberCursor m = Members(); !m.done(); m.next())
            f(m.key(), m.value());
    }

private:
    friend class Document;
    TW_JSON_INLINE Node(const uint64_t* tape, const uint8_t* strings, size_t index)
        : tape_(tape), strings_(strings), index_(index), word_(tape[index]) {}

    TW_JSON_INLINE char Tag() const { return static_cast<char>(word_ >> 56); }
    // The string a tape word of type '"' points to: a 32-bit length, then the bytes.
    TW_JSON_INLINE static std::string_view StringAt(const uint8_t* strings, uint64_t word) {
        const uint8_t* at = strings + (word & 0x00FFFFFFFFFFFFFFull);
        uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }
    template <class T>
    TW_JSON_INLINE T Next() const {
        T v;
        std::memcpy(&v, &tape_[index_ + 1], sizeof v);
        return v;
    }
    // The tape position after the value at i: past the closing bracket for arrays and
    // objects, past the value word for numbers.
    TW_JSON_INLINE static size_t After(const uint64_t* tape, size_t i) {
        const uint64_t word = tape[i];
        const char t = static_cast<char>(word >> 56);
        const size_t plain = i + 1 + (t == 'l' || t == 'u' || t == 'd');
        return t == '[' || t == '{' ? static_cast<uint32_t>(word) : plain;
    }

    const uint64_t* tape_ = nullptr;  // none for a node of no document: reads as null
    const uint8_t* strings_ = nullptr;
    size_t index_ = 0;
    uint64_t word_ = uint64_t{'n'} << 56;  // tape_[index_], read once
};

// One parse of a text. Each thread keeps one parser's buffers for reuse: a document borrows
// them while it lives (a second live document on the same thread gets buffers of its own).
class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Parses `text`; on failure returns false and `error()` says why. Nesting deeper than
    // kMaxDepth is refused.
    bool Parse(std::string_view text);
    // The same for a text that may be given spare capacity (its content never changes), so
    // that the parser reads it where it is instead of copying it first.
    bool ParseInPlace(std::string& text);
    const std::string& error() const { return error_; }
    // The top-level value (null before a successful parse).
    Node root() const { return root_; }
    // Hands over the buffer that the parsed strings sit in (each followed by a NUL), so that
    // texts read from this parse may borrow them for as long as the returned owner lives.
    // The document's values are gone afterwards: root() reads as null.
    std::shared_ptr<const void> TakeStrings();

    static constexpr size_t kMaxDepth = 1024;

private:
    bool Parse(const char* data, size_t size, bool copy);
    struct Buffers;
    struct Shared;
    static Shared& ThreadShared();
    Buffers* buffers_ = nullptr;
    bool borrowed_ = false;
    Node root_;
    std::string error_;
};

}  // namespace tw::json
