#include "fractals/SaveDrawing.h"

#include "toolkit/Dialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace {

// The program's own texts about saving, marked for Qt's translation tools.
const char* const Context = "SaveDrawing";
//: The save dialog's caption.
const char* const Caption = QT_TRANSLATE_NOOP("SaveDrawing", "Сохранить рисунок");
//: The name the save dialog proposes for the drawing's file.
const char* const SuggestedName = QT_TRANSLATE_NOOP("SaveDrawing", "фрактал.png");
//: The kind of file the save dialog writes; the part in brackets stays as it is.
const char* const Filter = QT_TRANSLATE_NOOP("SaveDrawing", "Рисунок PNG (*.png)");
//: %1 is the file's name, %2 one of the reasons below.
const char* const Failure = QT_TRANSLATE_NOOP("SaveDrawing", "Не удалось сохранить рисунок в файл \"%1\": %2");
// The reasons, each completing the sentence above.
//: %1 is the first folder of the path that does not exist.
const char* const MissingFolder = QT_TRANSLATE_NOOP("SaveDrawing", "папки \"%1\" нет.");
const char* const FileAsFolder = QT_TRANSLATE_NOOP("SaveDrawing", "\"%1\" — это файл, а не папка.");
const char* const FolderAsFile = QT_TRANSLATE_NOOP("SaveDrawing", "это имя папки, а не файла.");
const char* const NameTooLong = QT_TRANSLATE_NOOP("SaveDrawing", "имя файла слишком длинное.");
const char* const PathTooLong = QT_TRANSLATE_NOOP("SaveDrawing", "путь к файлу слишком длинный.");
//: %1 is the folder the file would go into.
const char* const ReadOnlyFolder = QT_TRANSLATE_NOOP("SaveDrawing", "в папку \"%1\" запись запрещена.");
//: %1 is the folder the file would go into.
const char* const ReadOnlyDisk = QT_TRANSLATE_NOOP("SaveDrawing", "диск с папкой \"%1\" открыт только для чтения.");
const char* const ReadOnlyFile = QT_TRANSLATE_NOOP("SaveDrawing", "файл защищён от записи.");
const char* const DiskFull = QT_TRANSLATE_NOOP("SaveDrawing", "на диске не хватает места.");

QString text(const char* source) { return QCoreApplication::translate(Context, source); }

// A path as the pupil reads it in a message.
QString shown(const QString& path) { return QDir::toNativeSeparators(ShortenedPath(path)); }

QString failure(const QString& fileName, const QString& reason) { return text(Failure).arg(shown(fileName), reason); }

// Why a file of this name cannot be written, as far as can be told before writing; nothing when
// it can. Our own words: the errors of Qt's file classes lose the system's reason (a write that
// fails says "Unknown error"), and some of its reasons (a name too long) are not translated.
QString obstacle(const QString& fileName) {
    const QFileInfo file(fileName);
    const QString folder = file.absolutePath();
    if (QFile::encodeName(file.absoluteFilePath()).size() >= PATH_MAX)
        return text(PathTooLong);
    // The nearest folder on the way that exists; the one after it is missing, unless it is a file.
    QString existing = folder, missing;
    while (!QFileInfo::exists(existing)) {
        missing = existing;
        existing = QFileInfo(existing).absolutePath();
    }
    if (!QFileInfo(existing).isDir())
        return text(FileAsFolder).arg(shown(existing));
    if (!missing.isEmpty())
        return text(MissingFolder).arg(shown(missing));
    const QByteArray folderName = QFile::encodeName(folder);
    const long longestName = pathconf(folderName.constData(), _PC_NAME_MAX);
    if (QFile::encodeName(file.fileName()).size() > (longestName > 0 ? longestName : NAME_MAX))
        return text(NameTooLong);
    if (file.isDir())
        return text(FolderAsFile);
    if (access(folderName.constData(), W_OK) != 0)
        return text(errno == EROFS ? ReadOnlyDisk : ReadOnlyFolder).arg(shown(folder));
    // A read-only file stays as it is, although a new file could take its name.
    if (file.exists() && access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0)
        return text(ReadOnlyFile);
    return {};
}

QString refusal(const QString& fileName) {
    const QString reason = obstacle(fileName);
    return reason.isEmpty() ? reason : failure(fileName, reason);
}

// Writes the PNG; gives the reason of a failure, or nothing. The file appears only once it is
// complete, so a failed write leaves no part of it and keeps an old one.
QString writePng(const QImage& image, const QString& fileName) {
    if (const QString reason = obstacle(fileName); !reason.isEmpty())
        return reason;
    // Encoded in memory first: whatever fails afterwards is the file's fault.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(image))
        return writer.errorString();
    // Unbuffered: Qt 6.4's QSaveFile renames its temporary file into place even when the last
    // of its buffer could not be written at commit (a small drawing onto a full disk became an
    // empty file, replacing an old one); a failed direct write makes the commit fail.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(png.data()) == png.size() &&
        file.commit())
        return {};
    file.cancelWriting();
    // The system's reason is lost on the way: a disk that lacks the room is found by its
    // free space, and anything else is told in the file's own words.
    const QStorageInfo disk(QFileInfo(fileName).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < png.size())
        return text(DiskFull);
    if (const QString reason = obstacle(fileName); !reason.isEmpty())
        return reason; // changed meanwhile
    return file.errorString();
}

// Where the dialog opens: the pictures folder, else the home folder. A home folder whose name is
// not valid UTF-8 cannot be named by Qt at all (its name decodes to one that does not exist); the
// dialog then opens in the nearest folder above it that exists, so that it shows the folder the
// file goes to, not the working folder that Qt would fall back on.
QString startFolder() {
    for (const QString& folder : {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    QString folder = QDir::homePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

void SaveDrawingAsPng(const QImage& drawing) {
    const QString fileName = AskSaveFileName(text(Caption), QDir(startFolder()).filePath(text(SuggestedName)),
                                             text(Filter), QStringLiteral("png"), refusal);
    if (fileName.isEmpty())
        return;
    if (const QString reason = writePng(drawing, fileName); !reason.isEmpty())
        ShowMessage(failure(fileName, reason));
}
