/*
 * Shared helpers for the printed-panel tests. They reduce surface records to short strings, fill
 * the price arrays, and print one indicator panel alone on a recording surface. print() and
 * geometry() derive the bar width from the window in the same way, so positions recorded by a
 * print can be checked against the computed geometry. The filters over rec pick lines, boxes,
 * texts, colours and series segments out of what was drawn.
 */
#include "print_panel_fixture.h"

#include "platform/settings/settings.h"

#include <cmath>
#include <cstdio>

namespace print_test {

std::string describe(const surface::Record &r)
{
    char colour[16];
    // The colour holds red in its low byte, so red is written first to get #rrggbb.
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", r.color & 0xff, (r.color >> 8) & 0xff,
                  (r.color >> 16) & 0xff);
    switch (r.kind) {
    case surface::RecordKind::Line: {
        std::string s = "line";
        if (r.state.drawStyle == surface::DrawStyle::Dot)
            s += ".dot";
        if (r.state.drawWidth != 1)
            s += ".w" + std::to_string(r.state.drawWidth);
        return s + " " + colour;
    }
    case surface::RecordKind::FilledBox:
        return std::string("box ") + colour;
    case surface::RecordKind::Print:
        return "text '" + r.text.toStdString() + "'";
    default:
        // Other kinds are described by their kind name alone.
        return surface::kindName(r.kind).toStdString();
    }
}

std::vector<std::string> sequence(const std::vector<surface::Record> &records)
{
    std::vector<std::string> out;
    std::string last;
    int run = 0;
    // Writes out the pending run: a single record bare, two or more with " xN" appended.
    const auto flush = [&] {
        if (run)
            out.push_back(run == 1 ? last : last + " x" + std::to_string(run));
    };
    for (const auto &r : records) {
        const std::string d = describe(r);
        // An equal description extends the run without writing anything yet.
        if (d == last) {
            ++run;
            continue;
        }
        flush();
        last = d;
        run = 1;
    }
    // The final run still has to be written after the loop.
    flush();
    return out;
}

PrintPanelTest::PrintPanelTest()
{
    // A printer's unit is its pixel.
    rec.setTwipsPerPixel(1, 1);
    // Foreground 0 from the start, the colour the legend and label tests expect.
    rec.setForeColor(0);
}

void PrintPanelTest::save(const QString &key, const QString &value)
{
    settings::SaveSetting(settings::appName(), QStringLiteral("Settings"), key, value);
}

void PrintPanelTest::waveDays(int count)
{
    for (int i = 1; i <= count; ++i) {
        const float mid = 50 + 10 * std::sin(i * 0.3f) + 0.01f * i;
        day(i, mid + 1 + (i % 3) * 0.25f, mid - 1 - (i % 2) * 0.5f, mid + 0.5f * std::cos(i * 0.7f),
            100000 + (i * 7919) % 50000);
    }
}

void PrintPanelTest::day(int i, float h, float l, float c, rt::Long v)
{
    high(i) = h;
    low(i) = l;
    close(i) = c;
    volume(i) = v;
}

rt::Single PrintPanelTest::barWidth(rt::Integer start, rt::Integer end)
{
    // Plot width 6600 - 750 = 5850 split over the window's days plus one; for days 1..10 that is
    // 5850 / 11, about 531.8.
    return rt::CSng((kSW - 750) / (end - start + 2));
}

int PrintPanelTest::print(rt::Integer indicator, rt::Integer start, rt::Integer end, rt::Integer panel)
{
    const chart::print::PrintPanelData data{symbol, high, low, close, volume, start, end, barWidth(start, end),
                                            endingIndexLimit};
    // A run-time error ends only this call; its number is returned so a test can tell a panel that
    // failed from one that printed.
    try {
        chart::print::PrintIndicatorPanel(rec, kH, data, panel, indicator);
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

chart::print::PrintPanelGeometry PrintPanelTest::geometry(rt::Integer start, rt::Integer end, rt::Integer panel) const
{
    // Built from rec and the same height and bar width that print uses.
    return chart::print::PrintPanelGeometry(rec, kH, panel, start, barWidth(start, end));
}

std::vector<QString> PrintPanelTest::texts() const
{
    std::vector<QString> out;
    for (const auto &r : rec.ofKind(surface::RecordKind::Print))
        out.push_back(r.text);
    return out;
}

std::vector<surface::Record> PrintPanelTest::inColour(surface::Color c) const
{
    std::vector<surface::Record> out;
    for (const auto &r : rec.records())
        if (r.color == c && r.kind != surface::RecordKind::Print)
            out.push_back(r);
    return out;
}

std::vector<surface::Record> PrintPanelTest::segments() const
{
    std::vector<surface::Record> out;
    for (const auto &r : lines())
        if (r.state.drawStyle == surface::DrawStyle::Solid && r.x1 > 249 && r.x2 < kSW - 500 - 0.001)
            out.push_back(r);
    return out;
}

} // namespace print_test
