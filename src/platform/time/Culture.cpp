#include "platform/time/Culture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"

namespace tw {
namespace {

const std::vector<Culture>& Known() {
    static const std::vector<Culture> cultures = {
        {"", "MM/dd/yyyy", "HH:mm:ss", "HH:mm", "/", ":", "AM", "PM", "."},
        {"en-US", "M/d/yyyy", "h:mm:ss tt", "h:mm tt", "/", ":", "AM", "PM", "."},
        {"en-GB", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "/", ":", "am", "pm", "."},
        {"de-DE", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ".", ":", "AM", "PM", ","},
        {"fr-FR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "/", ":", "AM", "PM", ","},
        {"es-ES", "dd/MM/yyyy", "H:mm:ss", "H:mm", "/", ":", "a. m.", "p. m.", ","},
    };
    return cultures;
}

}  // namespace

std::string Culture::FormatFixed(double value, int decimals) const {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "\u221E" : "-\u221E";
    decimals = std::clamp(decimals, 0, 99);
    // Every double has a finite decimal expansion of at most 1074 fraction digits; from the
    // exact digits, halves round away from zero (1.125 gives 1.13).
    std::vector<char> buf(1400);
    std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(value));
    std::string digits(buf.data());
    const size_t point = digits.find_first_not_of("0123456789");  // the C locale's point
    const std::string whole = digits.substr(0, point);
    const std::string fraction = digits.substr(point + 1);
    std::string kept = whole + fraction.substr(0, static_cast<size_t>(decimals));
    if (fraction[static_cast<size_t>(decimals)] >= '5') {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const size_t wholeDigits = kept.size() - static_cast<size_t>(decimals);
    std::string text = std::signbit(value) ? "-" : "";
    text += kept.substr(0, wholeDigits);
    if (decimals > 0)
        text += decimalSeparator + kept.substr(wholeDigits);
    return text;
}

const Culture* Culture::Find(std::string_view name) {
    for (const auto& c : Known())
        if (c.name == name)
            return &c;
    return nullptr;
}

const Culture& Culture::Invariant() {
    return Known().front();
}

const Culture& Culture::Current() {
    const std::string name = AppSettings::Get("device.culture", "en-US");
    if (const Culture* c = Find(name))
        return *c;
    static std::string reported;
    if (reported != name) {
        Debug::LogWarning("Unknown culture \"" + name + "\"; using en-US");
        reported = name;
    }
    return *Find("en-US");
}

}  // namespace tw
