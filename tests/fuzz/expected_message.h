// What a conversion error's message must read for a text: the text quoted whole, a NUL
// included, up to EConvertError::QuotedLength characters; a longer one by its beginning (never
// half a character) and an ellipsis.
#pragma once

#include "common/errors.h"

#include <QString>

inline QString ExpectedConversionMessage(const QString& text, const char* tail) {
    QString quoted = text;
    if (text.size() > EConvertError::QuotedLength) {
        quoted.truncate(EConvertError::QuotedLength);
        if (quoted.back().isHighSurrogate())
            quoted.chop(1);
        quoted += u'…';
    }
    return u'\'' + quoted + u'\'' + QLatin1String(tail);
}
