// Text read from a document into records. While records read under a TextStore sit where
// they were read, their texts borrow the store's bytes (no allocation each); any copy of a
// Text owns its bytes, so a copied record outlives the store safely. Always NUL-terminated.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tw::json {

// A read-only string of a record: borrowed from a TextStore or owned.
class Text {
public:
    Text() noexcept = default;
    Text(std::string_view text);
    Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}
    Text(const Text& other) : Text(other.view()) {}
    Text(Text&& other) noexcept : data_(other.data_), size_(other.size_), owned_(other.owned_) {
        other.Forget();
    }
    Text& operator=(const Text& other) {
        if (this != &other)
            *this = Text(other);
        return *this;
    }
    Text& operator=(Text&& other) noexcept {
        if (this != &other) {
            Release();
            data_ = other.data_;
            size_ = other.size_;
            owned_ = other.owned_;
            other.Forget();
        }
        return *this;
    }
    Text& operator=(std::string_view text) { return *this = Text(text); }
    Text& operator=(const std::string& text) { return *this = Text(text); }
    Text& operator=(const char* text) { return *this = Text(text); }
    ~Text() { Release(); }

    const char* data() const noexcept { return data_; }
    const char* c_str() const noexcept { return data_; }
    size_t size() const noexcept { return size_; }
    size_t length() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const char* begin() const noexcept { return data_; }
    const char* end() const noexcept { return data_ + size_; }
    char operator[](size_t i) const noexcept { return data_[i]; }

    std::string_view view() const noexcept { return {data_, size_}; }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(data_, size_); }
    operator std::string() const { return str(); }

    friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
    friend std::strong_ordering operator<=>(const Text& a, const Text& b) noexcept {
        return a.view() <=> b.view();
    }
    // Against any other string kind, as its characters.
    template <class S>
    requires(std::is_convertible_v<const S&, std::string_view> &&
             !std::is_same_v<S, Text>) friend bool
    operator==(const Text& a, const S& b) noexcept {
        return a.view() == std::string_view(b);
    }
    template <class S>
    requires(std::is_convertible_v<const S&, std::string_view> &&
             !std::is_same_v<S, Text>) friend std::strong_ordering
    operator<=>(const Text& a, const S& b) noexcept {
        return a.view() <=> std::string_view(b);
    }

private:
    friend class TextStore;
    static constexpr const char* kEmpty = "";
    void Release() noexcept {
        if (owned_)
            delete[] data_;
    }
    void Forget() noexcept {
        data_ = kEmpty;
        size_ = 0;
        owned_ = false;
    }

    const char* data_ = kEmpty;
    uint32_t size_ = 0;
    bool owned_ = false;
};

// Holds the bytes of the texts read while it is current on its thread; it must outlive the
// records read then (keep it beside them).
class TextStore {
public:
    // `expectedBytes`: about how many bytes of text will be kept (the first block's size).
    explicit TextStore(size_t expectedBytes = 0);
    // A store that keeps no copies: texts borrow the bytes they are read from, which must be
    // followed by a NUL and outlive them (a parse's strings, Document::TakeStrings).
    struct BorrowParsed {};
    explicit TextStore(BorrowParsed) : blockSize_(0), borrow_(true) {}
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // Sets `out` to borrow a kept copy of `bytes`.
    void Keep(std::string_view bytes, Text& out) {
        if (bytes.empty()) {
            out = Text();
            return;
        }
        if (borrow_) {
            out.Release();
            out.data_ = bytes.data();
            out.size_ = static_cast<uint32_t>(bytes.size());
            out.owned_ = false;
            return;
        }
        if (bytes.size() >= left_)
            NewBlock(bytes.size() + 1);
        char* at = next_;
        Copy(at, bytes.data(), bytes.size());
        at[bytes.size()] = '\0';
        next_ += bytes.size() + 1;
        left_ -= bytes.size() + 1;
        out.Release();
        out.data_ = at;
        out.size_ = static_cast<uint32_t>(bytes.size());
        out.owned_ = false;
    }

    // The store texts read on this thread are kept in, if any.
    static TextStore* Current() noexcept { return current_; }
    // Makes a store current on this thread while it lives.
    class Scope {
    public:
        explicit Scope(TextStore& store) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TextStore* previous_;
    };

private:
    void NewBlock(size_t atLeast);
    // memcpy for the short texts most are, without the call: overlapping fixed-size copies.
    static void Copy(char* to, const char* from, size_t n) {
        if (n > 16) {
            std::memcpy(to, from, n);
        } else if (n >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    static constinit inline thread_local TextStore* current_ = nullptr;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    size_t left_ = 0;
    size_t blockSize_;
    bool borrow_ = false;
};

}  // namespace tw::json
