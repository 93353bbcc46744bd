// Shows a symbol of a quote database in the installed chart control, through
// its published properties and methods only, and checks what a person would
// see: the days loaded and a captured picture of the chart. Then it checks
// that a failure reaches it as the control's published error type, and that
// one the control traps inside stays there.
//
//   host <hist.mdb> <symbol>
//
// Exits 0 when the chart shows the symbol, 1 with the reason otherwise.

#include <plotvane/plotvane.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTextStream>

namespace {

int fail(const QString &reason)
{
    QTextStream(stderr) << "host: " << reason << "\n";
    return 1;
}

// How many different colours the picture holds: a drawn chart has many, an
// empty picture one.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return fail("usage: host <hist.mdb> <symbol>");

    chart::Plotvane chart;
    chart.resize(800, 480);
    chart.setProperty("DataBasePath", QString::fromLocal8Bit(argv[1]));
    chart.show();
    chart.setProperty("Symbol", QString::fromLocal8Bit(argv[2]));
    app.processEvents();

    const int days = chart.property("EndingIndexLimit").toInt();
    if (days <= 0)
        return fail("no days loaded");
    const QList<float> closes = chart.property("ArrayClose").value<QList<float>>();
    if (closes.isEmpty() || closes.first() <= 0)
        return fail("no closing prices");

    if (!QMetaObject::invokeMethod(&chart, "Capture"))
        return fail("Capture cannot be called by name");
    const QImage picture(QDir::home().filePath("tmp.bmp"));
    if (picture.size() != chart.size())
        return fail("the captured picture is missing or of another size");
    if (colourCount(picture) < 4)
        return fail("the captured picture shows no chart");

    // A window past the price series: drawing it fails with subscript out of
    // range, which the host catches by the control's type; stepping that
    // window ends silently inside the control.
    const qint16 pastTheSeries = 12000;
    try {
        chart.DrawChart(pastTheSeries, pastTheSeries + 130);
        return fail("a drawing past the price series did not fail");
    } catch (const chart::Plotvane::Error &e) {
        if (e.number() != 9 || e.description() != "Subscript out of range")
            return fail(QString("drawing past the series failed with %1 %2").arg(e.number()).arg(e.description()));
    }
    chart.setStartingIndex(pastTheSeries);
    chart.setEndingIndex(pastTheSeries + 130);
    try {
        chart.GoOneDayForward();
    } catch (const std::exception &e) {
        return fail(QString("a step that fails did not end silently: ") + e.what());
    }

    QTextStream(stdout) << chart.property("Symbol").toString() << ": " << days << " days, newest close "
                        << closes.first() << "\n";
    return 0;
}
