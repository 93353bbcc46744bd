#include "sample_lines.h"

#include "platform/texttable/text_decoder.h"
#include "platform/texttable/utf16_text.h"

#include <QFile>
#include <QFileInfo>

namespace importwizard {

QStringList readSampleLines(const QString &path, int maxLines)
{
    QStringList lines;
    QFile file(path);
    if (maxLines <= 0 || !file.open(QIODevice::ReadOnly))
        return lines;
    // Its bytes would show as characters with gaps: the import refuses it.
    if (texttable::isUtf16Text(file))
        return {texttable::utf16TextRefusal(QFileInfo(path).fileName())};
    QStringDecoder decoder = texttable::textDecoderFor(file, "windows-1252");
    QByteArray line;
    bool afterCR = false; // an LF right after a CR ends nothing more
    char c = 0;
    // Read byte by byte through QFile's buffer: a sample needs only the start
    // of what may be a large file.
    while (lines.size() < maxLines && file.getChar(&c)) {
        if (c == '\n' && afterCR) {
            afterCR = false;
            continue;
        }
        afterCR = c == '\r';
        if (c == '\r' || c == '\n') {
            lines.append(decoder.decode(line));
            line.clear();
        } else {
            line.append(c);
        }
    }
    if (lines.size() < maxLines && !line.isEmpty())
        lines.append(decoder.decode(line));
    return lines;
}

} // namespace importwizard
