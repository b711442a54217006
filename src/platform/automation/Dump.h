// The state dump: the active scene, game time, every object, every preference and a `state`
// object that subsystems fill through registered providers, as one JSON document.
#pragma once

#include <functional>
#include <string>

namespace tw {

class World;

class Dump {
public:
    // `provider` returns one JSON value (object, array, number...) for state[name].
    static void RegisterState(const std::string& name, std::function<std::string()> provider);
    static void UnregisterState(const std::string& name);
    static std::string ToJson(World& world);
    // JSON string literal for a text.
    static std::string Quote(const std::string& text);
};

}  // namespace tw
