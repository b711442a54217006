// Parsed JSON documents: `Document` parses text (with simdjson) and `Node` is a read-only view
// of one value in it. Nodes stay valid while their document lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace tw::json {

enum class Kind : uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };

// "null", "a boolean", "an integer", "a number", "a string", "an array", "an object".
const char* KindName(Kind kind);

class Node {
public:
    Kind kind() const;
    bool GetBool() const;                // false unless a boolean
    int64_t GetInt() const;              // the value of an Int, else 0
    uint64_t GetUInt() const;            // the value of a UInt or a non-negative Int, else 0
    double GetDouble() const;            // any number, converted; else 0
    std::string_view GetString() const;  // empty unless a string
    size_t Size() const;                 // elements of an array, members of an object, else 0

    // f(Node) for each element of an array, in document order.
    template <class F>
    void ForEachElement(F&& f) const {
        ElementsImpl(Erase(f),
                     [](void* c, Node n) { (*static_cast<std::remove_reference_t<F>*>(c))(n); });
    }
    // f(std::string_view key, Node value) for each member of an object, in document order.
    template <class F>
    void ForEachMember(F&& f) const {
        MembersImpl(Erase(f), [](void* c, std::string_view k, Node n) {
            (*static_cast<std::remove_reference_t<F>*>(c))(k, n);
        });
    }

private:
    friend class Document;
    template <class F>
    static void* Erase(F& f) {
        return const_cast<void*>(static_cast<const void*>(&f));
    }
    void ElementsImpl(void* ctx, void (*fn)(void*, Node)) const;
    void MembersImpl(void* ctx, void (*fn)(void*, std::string_view, Node)) const;

    alignas(8) unsigned char raw_[16] = {};
    bool valid_ = false;  // false for a node of no document: reads as null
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
    const std::string& error() const { return error_; }
    // The top-level value (null before a successful parse).
    Node root() const { return root_; }

    static constexpr size_t kMaxDepth = 1024;

private:
    struct Buffers;
    struct Shared;
    static Shared& ThreadShared();
    Buffers* buffers_ = nullptr;
    bool borrowed_ = false;
    Node root_;
    std::string error_;
};

}  // namespace tw::json
