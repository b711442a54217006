#include "Sheet.h"

#include <algorithm>
#include <cstdio>

namespace tw::sound {

using namespace raster;

Canvas WaveformSheet(const std::vector<std::pair<std::string, const Signal*>>& sounds,
                     const Font& font) {
    constexpr int kW = 1400, kRow = 64, kLabel = 260;
    Canvas c(kW, kRow * int(sounds.size()));
    c.Fill(RoundRect(c.Bounds(), 0), Hex(0x0A1846));
    for (size_t r = 0; r < sounds.size(); ++r) {
        const auto& [name, signal] = sounds[r];
        const float top = float(r) * kRow, mid = top + kRow / 2.0f;
        if (r % 2)
            c.Fill(RoundRect({0, top, float(kW), top + kRow}, 0), Hex(0x12286E));
        char label[96];
        std::snprintf(label, sizeof label, "%s  %.2fs  peak %.2f", name.c_str(), signal->Seconds(),
                      signal->Peak());
        c.Fill(font.TextFitted(label, {kLabel / 2.0f, mid}, 10, kLabel - 16), Hex(0xFFFFFF));
        // The waveform's extent per column, against a scale where 1.0 fills the row.
        const int n = signal->Length();
        const int columns = kW - kLabel - 10;
        for (int x = 0; x < columns; ++x) {
            const int a = int(int64_t(n) * x / columns),
                      b = std::max(a + 1, int(int64_t(n) * (x + 1) / columns));
            float lo = 0, hi = 0;
            for (int i = a; i < std::min(b, n); ++i)
                lo = std::min(lo, (*signal)[i]), hi = std::max(hi, (*signal)[i]);
            const float px = float(kLabel + x);
            c.Fill(RoundRect({px, mid - hi * (kRow / 2.0f - 3) - 0.5f, px + 1,
                              mid - lo * (kRow / 2.0f - 3) + 0.5f},
                             0),
                   Hex(0xFFC531));
        }
        c.Fill(RoundRect({float(kLabel), mid - 0.5f, float(kW - 10), mid + 0.5f}, 0),
               Hex(0x5C8EF0, 0.5f));
    }
    return c;
}

}  // namespace tw::sound
