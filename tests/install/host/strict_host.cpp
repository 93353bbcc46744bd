// A host built the strict way: with QT_NO_KEYWORDS (as where another signals
// library or Python bindings are used) and every warning an error. It
// creates the control under a stored background colour "abc",
// which must fail with the control's error type and number 13 (type
// mismatch), described with the setting that holds the value.
//
//   strict_host
//
// Exits 0 when the creation fails that way, 1 with the reason otherwise.

#include <plotvane/plotvane.h>

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    try {
        chart::Plotvane chart;
        QObject::connect(&chart, &chart::Plotvane::DownloadComplete, &app, [] {});
        err << "strict_host: the control was created under a colour that is no number\n";
        return 1;
    } catch (const chart::Plotvane::Error &e) {
        if (e.number() != 13
            || e.description() != QStringLiteral("Type mismatch: the setting \"BKGcolor\" of section \"Settings\" holds \"abc\"")) {
            err << "strict_host: failed with " << e.number() << " " << e.description() << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << "creation failed with 13 Type mismatch\n";
    return 0;
}
