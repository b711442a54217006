#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "Parallel.h"

namespace tw::art {

using namespace raster;

namespace {

constexpr int kColumns = 16, kCellW = 128, kCellH = 148, kPad = 8, kThumb = 112;
constexpr int kMockW = 540, kMockH = 960;

// Draws a picture into `dest` as the renderer would: nine-sliced when it has borders.
class Stage {
public:
    Stage(Canvas& sheet, const Catalog& catalog, Vec2 origin)
        : sheet_(sheet), catalog_(catalog), origin_(origin) {}

    void Put(const std::string& name, Rect dest, Color tint = {1, 1, 1, 1}) {
        dest = dest.Moved(origin_);
        const Canvas src = catalog_.Picture(name);
        const Entry* entry = Find(name);
        if (!entry->border) {
            sheet_.Draw(src, src.Bounds(), dest, tint);
            return;
        }
        const Border b = *entry->border;
        const float sx[] = {0, float(b.left), float(src.Width() - b.right), float(src.Width())};
        const float sy[] = {0, float(b.top), float(src.Height() - b.bottom), float(src.Height())};
        // The mock is at half the design size; borders that do not fit shrink together.
        const float f = std::min({0.5f, dest.Width() / float(b.left + b.right),
                                  dest.Height() / float(b.top + b.bottom)});
        const float dx[] = {dest.x0, dest.x0 + b.left * f, dest.x1 - b.right * f, dest.x1};
        const float dy[] = {dest.y0, dest.y0 + b.top * f, dest.y1 - b.bottom * f, dest.y1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                sheet_.Draw(src, {sx[i], sy[j], sx[i + 1], sy[j + 1]},
                            {dx[i], dy[j], dx[i + 1], dy[j + 1]}, tint);
    }
    void Text(const std::string& text, Vec2 centre, float cap, Color c = palette::kWhite) {
        sheet_.Fill(catalog_.Font().TextFitted(text, centre + origin_, cap, 480), c);
    }

private:
    const Entry* Find(const std::string& name) const {
        for (const auto& e : catalog_.Entries())
            if (e.name == name)
                return &e;
        return nullptr;
    }

    Canvas& sheet_;
    const Catalog& catalog_;
    Vec2 origin_;
};

// A match screen at half the design size: ladder, question, options, lifelines.
void MatchMock(Stage& s) {
    s.Put("bg_match", {0, 0, kMockW, kMockH});
    s.Put("panel_dark", {16, 16, 524, 84});
    s.Put("coin", {30, 26, 78, 74});
    s.Text("12,500", {130, 50}, 14);
    s.Put("gem", {300, 26, 348, 74});
    s.Text("240", {386, 50}, 14);
    s.Put("panel", {40, 104, 500, 440});
    for (int i = 0; i < 14; ++i) {
        const float y = 404 - 22.0f * float(i);
        const char* rung = i == 13 ? "rung_top" : i == 5 ? "rung_lit" : "rung";
        s.Put(rung, {120, y, 420, y + 20});
        s.Text("$" + std::to_string(500 * (i + 1)), {170, y + 10}, 7,
               i == 5 ? palette::kInk : palette::kWhite);
    }
    s.Put("crown", {246, 108, 294, 130});
    s.Put("marker_player", {76, 404 - 22 * 5 - 12, 116, 404 - 22 * 5 + 28});
    s.Put("marker_opponent", {424, 404 - 22 * 3 - 12, 464, 404 - 22 * 3 + 28});
    s.Put("panel", {24, 460, 516, 600});
    s.Text("Which city is the capital of Australia?", {270, 530}, 13);
    const char* options[] = {"option_normal", "option_selected", "option_right", "option_wrong"};
    for (int i = 0; i < 4; ++i) {
        const float y = 616 + 62.0f * float(i);
        s.Put(options[i], {24, y, 516, y + 54});
        s.Put("option_letter", {36, y + 7, 76, y + 47});
        s.Text(std::string(1, char('A' + i)), {56, y + 27}, 12, palette::kInk);
        if (i == 2)
            s.Put("badge_tick", {462, y + 5, 506, y + 49});
        if (i == 3)
            s.Put("badge_cross", {462, y + 5, 506, y + 49});
    }
    const char* lifelines[] = {"lifeline_fifty_fifty", "lifeline_audience", "lifeline_expert",
                               "lifeline_change", "lifeline_hint"};
    for (int i = 0; i < 5; ++i) {
        const float x = 38 + 96.0f * float(i);
        s.Put(lifelines[i], {x, 872, x + 80, 952});
    }
}

// A home screen at half the design size: the level card, tinted, with its landmark.
void HomeMock(Stage& s) {
    s.Put("bg_home", {0, 0, kMockW, kMockH});
    s.Put("frame_player", {24, 20, 104, 100});
    s.Put("m12", {30, 26, 98, 94});
    s.Put("bar_track", {120, 44, 320, 72});
    s.Put("bar_fill_gold", {120, 44, 250, 72});
    s.Put("card", {60, 150, 480, 650}, Hex(0x4FA3E8));
    s.Put("landmark_01", {90, 190, 450, 550});
    s.Text("PARIS", {270, 600}, 22, palette::kInk);
    s.Put("icon_lock", {420, 160, 470, 210});
    s.Put("button_gold_normal", {120, 690, 420, 780});
    s.Text("PLAY", {270, 729}, 20, palette::kInk);
    s.Put("button_blue_pressed", {60, 810, 250, 880});
    s.Put("icon_settings", {130, 820, 180, 870});
    s.Put("button_green_normal", {290, 810, 480, 880});
    s.Put("icon_video", {360, 816, 410, 866});
}

// Rewards: the chests closed and with the lid lifted, the wheel and its pointer.
void RewardMock(Stage& s) {
    s.Put("bg_loader", {0, 0, kMockW, kMockH});
    const char* tiers[] = {"gold", "silver", "bronze"};
    for (int i = 0; i < 3; ++i) {
        const float x = 10 + 175.0f * float(i);
        const std::string chest = std::string("chest_") + tiers[i];
        s.Put(chest, {x, 20, x + 170, 190});
        s.Put(chest + "_lid", {x, 20, x + 170, 190});
        s.Put(chest, {x, 200, x + 170, 370});
        s.Put(chest + "_lid", {x, 150, x + 170, 320});
    }
    s.Put("wheel", {70, 420, 470, 820});
    s.Put("wheel_pointer", {240, 396, 300, 474});
    s.Put("plane", {300, 840, 460, 936});
    s.Put("coins_pile", {60, 850, 180, 950});
}

}  // namespace

Canvas ContactSheet(const Catalog& catalog) {
    const auto& entries = catalog.Entries();
    const int rows = int(entries.size() + kColumns - 1) / kColumns;
    const int gridH = rows * kCellH + 2 * kPad;
    Canvas sheet(kColumns * kCellW + 2 * kPad, gridH + kMockH + kPad);
    sheet.Fill(RoundRect(sheet.Bounds(), 0),
               Linear({0, 0}, {0, float(sheet.Height())}, palette::kNight2, palette::kNight0));
    // Cells do not overlap, so they are drawn side by side.
    ParallelFor(entries.size(), [&](size_t i) {
        const float x = kPad + float(i % kColumns) * kCellW;
        const float y = kPad + float(i / kColumns) * kCellH;
        // Alternate cells sit on a panel so pictures show on both backgrounds they meet.
        if ((i / kColumns + i) % 2)
            sheet.Fill(RoundRect({x + 2, y + 2, x + kCellW - 2, y + kCellH - 2}, 10),
                       WithAlpha(palette::kPanel, 0.8f));
        const float scale =
            std::min(1.0f, float(kThumb) / float(std::max(entries[i].width, entries[i].height)));
        const float w = std::round(entries[i].width * scale),
                    h = std::round(entries[i].height * scale);
        const float left = std::round(x + (kCellW - w) / 2),
                    top = std::round(y + 4 + (kThumb - h) / 2);
        sheet.Draw(catalog.Picture(entries[i].name), {left, top, left + w, top + h});
        sheet.Fill(
            catalog.Font().TextFitted(entries[i].name, {x + kCellW / 2.0f, y + 132}, 8, kCellW - 8),
            palette::kWhite);
    });
    const float mockY = float(gridH);
    Stage match(sheet, catalog, {kPad, mockY});
    MatchMock(match);
    Stage home(sheet, catalog, {kPad + kMockW + 20, mockY});
    HomeMock(home);
    Stage rewards(sheet, catalog, {kPad + 2 * (kMockW + 20), mockY});
    RewardMock(rewards);
    return sheet;
}

}  // namespace tw::art
