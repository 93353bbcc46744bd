// Shows a symbol of a quote database in the installed chart control, through
// its published properties and methods only, and checks what a person would
// see: the days loaded and a captured picture of the chart.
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

    QTextStream(stdout) << chart.property("Symbol").toString() << ": " << days << " days, newest close "
                        << closes.first() << "\n";
    return 0;
}
