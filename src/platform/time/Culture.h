// How a culture writes dates, times and decimal numbers as text. The device culture is the
// setting "device.culture" (en-US unless set).
#pragma once

#include <string>
#include <string_view>

namespace tw {

struct Culture {
    std::string name;
    std::string shortDatePattern;  // "M/d/yyyy"
    std::string longTimePattern;   // "h:mm:ss tt"
    std::string shortTimePattern;  // "h:mm tt"
    std::string dateSeparator;     // what "/" in a pattern writes
    std::string timeSeparator;     // what ":" in a pattern writes
    std::string amDesignator, pmDesignator;
    std::string decimalSeparator;

    // Short date, a space, long time: the pattern of a date-time written without one.
    std::string GeneralPattern() const { return shortDatePattern + " " + longTimePattern; }

    // The number rounded to `decimals` digits after the decimal separator, such as 1.50 or
    // 1,50 ("F2").
    std::string FormatFixed(double value, int decimals) const;

    // One of the cultures known here by name (invariant "", en-US, en-GB, de-DE, fr-FR,
    // es-ES); nothing for any other.
    static const Culture* Find(std::string_view name);
    static const Culture& Invariant();
    // The device culture; an unknown name in the setting is logged once and en-US used.
    static const Culture& Current();
};

}  // namespace tw
