// A number field that documents may also fill with a value of another kind, which is then
// passed over: for a member that one reader of a document takes as a number and another
// holds in a form of its own.
#pragma once

namespace tw::json {

template <class T>
struct LooseNumber {
    T value{};
    LooseNumber() = default;
    LooseNumber(T v) : value(v) {}
    operator T() const { return value; }
};

}  // namespace tw::json
