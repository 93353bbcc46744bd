#include "text_decoder.h"

namespace texttable {

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

} // namespace

QStringDecoder textDecoderFor(QIODevice &file, const QByteArray &encoding)
{
    if (file.peek(Utf8Mark.size()) != Utf8Mark)
        return QStringDecoder(encoding.constData());
    file.skip(Utf8Mark.size());
    // The mark is passed over already: a second one would be a character of
    // the first cell, not dropped as well.
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
}

} // namespace texttable
