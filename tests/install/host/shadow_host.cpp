// A host that happens to define a function under the name and signature of
// one inside the control (the settings store's read). The control must go on
// using its own: it starts with the background colour stored for it, 255,
// never with this function's 4242.
//
//   shadow_host
//
// Exits 0 when the control shows the stored colour, 1 otherwise.

#include <plotvane/plotvane.h>

#include <QApplication>
#include <QString>
#include <QTextStream>

namespace settings {

QString GetSetting(const QString &, const QString &, const QString &, const QString &)
{
    return QStringLiteral("4242");
}

} // namespace settings

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    chart::Plotvane chart;
    if (chart.BKGcolor() != 255) {
        QTextStream(stderr) << "shadow_host: BKGcolor " << chart.BKGcolor() << " instead of the stored 255\n";
        return 1;
    }
    // The host's own function still answers the host.
    if (settings::GetSetting({}, {}, {}, {}) != QStringLiteral("4242"))
        return 1;
    QTextStream(stdout) << "BKGcolor 255 as stored\n";
    return 0;
}
