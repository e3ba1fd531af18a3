// What a conversion error's message must read for a text: the text quoted whole, a NUL
// included, up to EConvertError::QuotedLength characters; a longer one by its beginning (never
// half a character) and an ellipsis. A quote holding right-to-left letters or directional
// controls stands between U+2068 and U+2069 after a U+200E, with one more U+2068 for each
// U+2069 that closes nothing in it and one more U+2069 for each isolate it leaves open.
#pragma once

#include "common/errors.h"

#include <QList>
#include <QString>
#include <algorithm>

inline QString ExpectedConversionMessage(const QString& text, const char* tail) {
    QString quoted = text;
    if (text.size() > EConvertError::QuotedLength) {
        quoted.truncate(EConvertError::QuotedLength);
        if (quoted.back().isHighSurrogate())
            quoted.chop(1);
        quoted += u'…';
    }
    int depth = 0, lowest = 0;
    bool isolate = false;
    for (const char32_t c : quoted.toUcs4()) {
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirLRI || d == QChar::DirRLI || d == QChar::DirFSI)
            ++depth;
        else if (d == QChar::DirPDI)
            lowest = std::min(lowest, --depth);
        else if (!(d == QChar::DirR || d == QChar::DirAL || (d >= QChar::DirLRE && d <= QChar::DirPDF)))
            continue;
        isolate = true;
    }
    if (isolate)
        quoted =
            QChar(0x200E) + QString(1 - lowest, QChar(0x2068)) + quoted + QString(1 + depth - lowest, QChar(0x2069));
    return u'\'' + quoted + u'\'' + QLatin1String(tail);
}
