#include "utf16_text.h"

namespace texttable {

namespace {

// The characters looked at without a mark: enough for a quote file's first
// date or header, few enough to stay within its ASCII start.
constexpr qint64 CharactersLookedAt = 4;

bool isAscii(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte != 0 && byte < 0x80;
}

// Every 2-byte unit of bytes has its NUL at nulAt (0 or 1) and an ASCII
// character in its other byte; at least two units.
bool isAsciiInUtf16(const QByteArray &bytes, int nulAt)
{
    const qsizetype units = bytes.size() / 2;
    if (units < 2)
        return false;
    for (qsizetype i = 0; i < units; ++i) {
        if (bytes[2 * i + nulAt] != '\0' || !isAscii(bytes[2 * i + 1 - nulAt]))
            return false;
    }
    return true;
}

} // namespace

bool isUtf16Text(QIODevice &file)
{
    const QByteArray start = file.peek(2 * CharactersLookedAt);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        return true;
    return isAsciiInUtf16(start, 1) || isAsciiInUtf16(start, 0);
}

QString utf16TextRefusal(const QString &fileName)
{
    return QStringLiteral("The file %1 is UTF-16 text, which the import does not read: save it as UTF-8 or ANSI.")
        .arg(fileName);
}

} // namespace texttable
