// Writing and reading date-times as text in the patterns of a culture.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/time/Culture.h"
#include "platform/time/DateTime.h"

namespace tw {
namespace {

struct Token {
    char field = 0;  // 0 for a literal
    int count = 0;
    std::string literal;
    bool whitespace = false;  // a space of the pattern: any run of blanks when reading
};

bool IsField(char c) {
    return std::string_view("dMyhHmsfFt").find(c) != std::string_view::npos;
}

// The pattern that a standard one-letter format stands for; empty when the letter is none.
std::string StandardPattern(char letter, const Culture& culture) {
    switch (letter) {
        case 'd':
            return culture.shortDatePattern;
        case 't':
            return culture.shortTimePattern;
        case 'T':
            return culture.longTimePattern;
        case 'g':
            return culture.shortDatePattern + " " + culture.shortTimePattern;
        case 'G':
            return culture.GeneralPattern();
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        default:
            return "";
    }
}

void AddLiteral(std::vector<Token>& tokens, const std::string& text) {
    for (char c : text) {
        if (c == ' ') {
            tokens.push_back({0, 0, " ", true});
        } else if (!tokens.empty() && !tokens.back().field && !tokens.back().whitespace) {
            tokens.back().literal.push_back(c);
        } else {
            tokens.push_back({0, 0, std::string(1, c), false});
        }
    }
}

// Splits a pattern into fields and literals; false (with the reason) for a pattern this
// layer does not handle.
bool Tokenize(std::string_view format, const Culture& culture, std::vector<Token>& tokens,
              std::string& error) {
    std::string pattern(format);
    if (pattern.empty())
        pattern = "G";
    if (pattern.size() == 1) {
        pattern = StandardPattern(pattern[0], culture);
        if (pattern.empty()) {
            error = "unknown standard date-time format \"" + std::string(format) + "\"";
            return false;
        }
    } else if (pattern.size() == 2 && pattern[0] == '%') {
        pattern.erase(0, 1);  // one custom field on its own
    }
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (IsField(c)) {
            size_t j = i;
            while (j < pattern.size() && pattern[j] == c)
                ++j;
            const int count = static_cast<int>(j - i);
            const bool supported =
                ((c == 'd' || c == 'M') && count <= 2) || c == 'y' ||
                ((c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 't') && count <= 2) ||
                ((c == 'f' || c == 'F') && count <= 7);
            if (!supported) {
                error = "the pattern \"" + pattern + "\" uses \"" + pattern.substr(i, count) +
                        "\", which is not supported";
                return false;
            }
            tokens.push_back({c, count, "", false});
            i = j;
        } else if (c == '\'' || c == '"') {
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string::npos) {
                error = "the pattern \"" + pattern + "\" has an unclosed quote";
                return false;
            }
            AddLiteral(tokens, pattern.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            AddLiteral(tokens, pattern.substr(i + 1, 1));
            i += 2;
        } else if (c == '/' || c == ':') {
            AddLiteral(tokens, c == '/' ? culture.dateSeparator : culture.timeSeparator);
            ++i;
        } else if (c == '%') {
            ++i;
        } else {
            AddLiteral(tokens, std::string(1, c));
            ++i;
        }
    }
    return true;
}

std::string Number(long long value, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", digits, value);
    return buf;
}

// The first character (UTF-8 sequence) of a designator.
std::string FirstCharacter(const std::string& s) {
    if (s.empty())
        return s;
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        ++n;
    return s.substr(0, n);
}

std::string Write(const DateTime& t, const std::vector<Token>& tokens, const Culture& culture) {
    std::string out;
    const int64_t fraction = t.Ticks() % TimeSpan::TicksPerSecond;
    for (const Token& tok : tokens) {
        const int n = tok.count;
        switch (tok.field) {
            case 0:
                out += tok.literal;
                break;
            case 'd':
                out += Number(t.Day(), n);
                break;
            case 'M':
                out += Number(t.Month(), n);
                break;
            case 'y':
                out += n <= 2 ? Number(t.Year() % 100, n) : Number(t.Year(), n);
                break;
            case 'h':
                out += Number(t.Hour() % 12 == 0 ? 12 : t.Hour() % 12, n);
                break;
            case 'H':
                out += Number(t.Hour(), n);
                break;
            case 'm':
                out += Number(t.Minute(), n);
                break;
            case 's':
                out += Number(t.Second(), n);
                break;
            case 'f':
            case 'F': {
                long long scale = 1;
                for (int k = n; k < 7; ++k)
                    scale *= 10;
                std::string digits = Number(fraction / scale, n);
                if (tok.field == 'F') {
                    while (!digits.empty() && digits.back() == '0')
                        digits.pop_back();
                    // An empty fraction takes its decimal point with it.
                    if (digits.empty() && !out.empty() && out.back() == '.')
                        out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string& d = t.Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
                out += n == 1 ? FirstCharacter(d) : d;
                break;
            }
        }
    }
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The length of the blank at `pos` (space, tab, no-break spaces), 0 when there is none.
size_t BlankAt(std::string_view s, size_t pos) {
    if (pos >= s.size())
        return 0;
    if (s[pos] == ' ' || s[pos] == '\t')
        return 1;
    if (s.substr(pos, 2) == "\xC2\xA0")
        return 2;
    if (s.substr(pos, 3) == "\xE2\x80\xAF")
        return 3;
    return 0;
}

size_t SkipBlanks(std::string_view s, size_t pos) {
    while (size_t n = BlankAt(s, pos))
        pos += n;
    return pos;
}

const char* FieldName(char field) {
    switch (field) {
        case 'd':
            return "the day";
        case 'M':
            return "the month";
        case 'y':
            return "the year";
        case 'h':
        case 'H':
            return "the hour";
        case 'm':
            return "the minutes";
        case 's':
            return "the seconds";
        case 'f':
        case 'F':
            return "the fraction of a second";
        default:
            return "the AM/PM designator";
    }
}

struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    bool hasDate = false, twelveHour = false;
    int designator = -1;  // 0 AM, 1 PM
};

bool Read(std::string_view text, const std::vector<Token>& tokens, const Culture& culture,
          Parsed& p, std::string& error) {
    size_t pos = SkipBlanks(text, 0);
    auto fail = [&](const std::string& expected) {
        error = "expected " + expected + " at position " + std::to_string(pos + 1);
        return false;
    };
    for (const Token& tok : tokens) {
        if (!tok.field) {
            if (tok.whitespace) {
                if (!BlankAt(text, pos))
                    return fail("a space");
                pos = SkipBlanks(text, pos);
            } else {
                if (text.substr(pos, tok.literal.size()) != tok.literal)
                    return fail("\"" + tok.literal + "\"");
                pos += tok.literal.size();
            }
            continue;
        }
        if (tok.field == 't') {
            int found = -1;
            size_t length = 0;
            const std::string* names[] = {&culture.amDesignator, &culture.pmDesignator};
            for (int k = 0; k < 2; ++k) {
                const std::string d = tok.count == 1 ? FirstCharacter(*names[k]) : *names[k];
                if (!d.empty() && d.size() > length &&
                    EqualsIgnoringCase(text.substr(pos, d.size()), d)) {
                    found = k;
                    length = d.size();
                }
            }
            if (found < 0)
                return fail(FieldName('t'));
            p.designator = found;
            pos += length;
            continue;
        }
        int minDigits = 1, maxDigits = 2;
        if (tok.field == 'y' && tok.count == 1)
            maxDigits = 4;
        if (tok.field == 'y' && tok.count >= 3)
            minDigits = tok.count, maxDigits = std::max(tok.count, 4);
        if (tok.field == 'f')
            minDigits = maxDigits = tok.count;
        if (tok.field == 'F')
            minDigits = 0, maxDigits = tok.count;
        int digits = 0;
        long long value = 0;
        while (digits < maxDigits && pos < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits < minDigits)
            return fail(FieldName(tok.field));
        switch (tok.field) {
            case 'd':
                p.day = static_cast<int>(value), p.hasDate = true;
                break;
            case 'M':
                p.month = static_cast<int>(value), p.hasDate = true;
                break;
            case 'y':
                p.year = static_cast<int>(value);
                if (tok.count == 2)
                    p.year += p.year < 50 ? 2000 : 1900;
                p.hasDate = true;
                break;
            case 'h':
                p.hour = static_cast<int>(value);
                p.twelveHour = true;
                if (p.hour < 1 || p.hour > 12)
                    return fail("an hour from 1 to 12");
                break;
            case 'H':
                p.hour = static_cast<int>(value);
                break;
            case 'm':
                p.minute = static_cast<int>(value);
                break;
            case 's':
                p.second = static_cast<int>(value);
                break;
            case 'f':
            case 'F':
                for (int k = digits; k < 7; ++k)
                    value *= 10;
                p.fraction = value;
                break;
        }
    }
    pos = SkipBlanks(text, pos);
    if (pos != text.size())
        return fail("the end of the text");
    return true;
}

std::optional<DateTime> ParseWith(std::string_view text, std::string_view format,
                                  const Culture& culture, std::string& error) {
    std::vector<Token> tokens;
    if (!Tokenize(format, culture, tokens, error))
        return std::nullopt;
    Parsed p;
    if (!Read(text, tokens, culture, p, error))
        return std::nullopt;
    if (p.twelveHour && p.designator >= 0)
        p.hour = p.hour % 12 + (p.designator == 1 ? 12 : 0);
    if (!p.hasDate) {
        const DateTime today = DateTime::Today();
        p.year = today.Year(), p.month = today.Month(), p.day = today.Day();
    }
    auto t = DateTime::TryCreate(p.year, p.month, p.day, p.hour, p.minute, p.second);
    if (!t) {
        error = "there is no such date and time";
        return std::nullopt;
    }
    return t->AddTicks(p.fraction);
}

}  // namespace

std::string DateTime::ToString() const {
    return ToString(Culture::Current());
}

std::string DateTime::ToString(const Culture& culture) const {
    return ToString("G", culture);
}

std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, Culture::Current());
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    std::vector<Token> tokens;
    std::string error;
    if (!Tokenize(format, culture, tokens, error)) {
        Debug::LogError("Date-time format: " + error);
        tokens.clear();
        Tokenize("G", culture, tokens, error);
    }
    return Write(*this, tokens, culture);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::string* error) {
    return TryParse(text, Culture::Current(), error);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture,
                                           std::string* error) {
    const std::string formats[] = {
        culture.GeneralPattern(),
        culture.shortDatePattern + " " + culture.shortTimePattern,
        culture.shortDatePattern,
        "s",
    };
    std::string first, reason;
    for (const auto& format : formats) {
        if (auto t = ParseWith(text, format, culture, reason))
            return t;
        if (first.empty())
            first = reason;
    }
    if (error)
        *error = "\"" + std::string(text) + "\" is not a date and time of the culture \"" +
                 culture.name + "\" (" + culture.GeneralPattern() + "): " + first;
    return std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const Culture& culture, std::string* error) {
    std::string reason;
    if (auto t = ParseWith(text, format, culture, reason))
        return t;
    if (error)
        *error = "\"" + std::string(text) + "\" does not match \"" + std::string(format) +
                 "\": " + reason;
    return std::nullopt;
}

}  // namespace tw
