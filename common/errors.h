// Error types thrown by handlers and reported by the default error report.
// message() is the exact text shown to the pupil. It is kept as a QString, so a text quoted
// in it keeps every character, a NUL included; what() gives the same text in UTF-8 for
// whoever reads it as a standard exception.
#pragma once

#include <QByteArray>
#include <QList>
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
// out a whole pasted page to show a line of it. A quoted text that holds right-to-left letters
// or directional controls is isolated (see IsolatedQuote).
class EConvertError : public EError {
public:
    static constexpr qsizetype QuotedLength = 60;
    // format holds %1 where the quoted text goes.
    EConvertError(const QString& format, QStringView text) : EError(format.arg(IsolatedQuote(quoted(text)))) {}

    // The text as it goes into a message. Right-to-left letters or directional controls would
    // spread their direction over the message around them: a message box takes its direction
    // from the first strong letter, so "12שלום34" turned the whole message round, and an
    // unclosed override reverses the rest of it. Such a text goes between a first-strong
    // isolate and its end (U+2068, U+2069), which keeps its direction to itself; an end that
    // the text holds without its start gets a start of its own, and a start without its end an
    // end, so that the last U+2069 closes ours. A left-to-right mark (U+200E) goes before it:
    // Qt's text documents, which a message box's label is, take the first strong letter for
    // the message's direction without passing over isolates. Any other text is quoted as
    // typed, so that every message about ordinary input stays exactly as designed.
    static QString IsolatedQuote(const QString& text) {
        bool directional = false;
        qsizetype open = 0, strayEnds = 0;
        for (const char32_t c : text.toUcs4()) {
            switch (QChar::direction(c)) {
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
                ++open;
                directional = true;
                break;
            case QChar::DirPDI:
                open > 0 ? --open : ++strayEnds;
                directional = true;
                break;
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
                directional = true;
                break;
            default:
                break;
            }
        }
        if (!directional)
            return text;
        return QChar(0x200E) + QString(1 + strayEnds, QChar(0x2068)) + text + QString(open + 1, QChar(0x2069));
    }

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
