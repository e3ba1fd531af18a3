// Error types thrown by handlers and reported by the default error report.
// message() is the exact text shown to the pupil. It is kept as a QString, so a text quoted
// in it keeps every character, a NUL included; what() gives the same text in UTF-8 for
// whoever reads it as a standard exception.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <exception>

class EError : public std::exception {
public:
    explicit EError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number. The message quotes the text: whole up to QuotedLength
// characters, else its beginning and an ellipsis, so that a message box never has to lay
// out a whole pasted page to show a line of it.
class EConvertError : public EError {
public:
    static constexpr qsizetype QuotedLength = 60;
    // format holds %1 where the quoted text goes.
    EConvertError(const QString& format, QStringView text) : EError(format.arg(quoted(text))) {}

private:
    static QString quoted(QStringView text) {
        if (text.size() <= QuotedLength)
            return text.toString();
        qsizetype length = QuotedLength;
        if (text[length - 1].isHighSurrogate()) // never half a character
            --length;
        return text.left(length).toString() + u'…';
    }
};

class EInvalidOp : public EError {
public:
    EInvalidOp() : EError(QStringLiteral("Invalid floating point operation")) {}
};

class EOverflow : public EError {
public:
    EOverflow() : EError(QStringLiteral("Floating point overflow")) {}
};
