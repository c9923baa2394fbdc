// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfViewerPreferences.h"

#include "print/Printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

#include "print/LoadedLibrary.h"

#include <qpdf/qpdf-c.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw EPrinterError(
        QCoreApplication::translate("PdfViewerPreferences", "Cannot finish the PDF file %1: %2")
            .arg(path, reason)
            .toStdString());
}

} // namespace

std::optional<qint64> LastCrossReferenceOffset(QIODevice& pdf) {
    if (pdf.size() < 16)
        return std::nullopt;
    const qint64 tailSize = std::min<qint64>(pdf.size(), 1024);
    if (!pdf.seek(pdf.size() - tailSize))
        return std::nullopt;
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch match = end.match(QString::fromLatin1(pdf.read(tailSize)));
    bool number = false;
    const qint64 offset = match.captured(1).toLongLong(&number);
    if (!match.hasMatch() || !number)
        return std::nullopt;
    return offset;
}

namespace {

// libqpdf, through its C interface, and the cryptography libraries it brings are loaded when
// a first PDF is finished rather than at every start of the window.
struct TQpdf {
    decltype(&qpdf_init) Init = nullptr;
    decltype(&qpdf_cleanup) Cleanup = nullptr;
    decltype(&qpdf_read_memory) ReadMemory = nullptr;
    decltype(&qpdf_get_error) GetError = nullptr;
    decltype(&qpdf_get_error_full_text) ErrorText = nullptr;
    decltype(&qpdf_get_root) Root = nullptr;
    decltype(&qpdf_oh_get_key) GetKey = nullptr;
    decltype(&qpdf_oh_is_dictionary) IsDictionary = nullptr;
    decltype(&qpdf_oh_new_dictionary) NewDictionary = nullptr;
    decltype(&qpdf_oh_new_name) NewName = nullptr;
    decltype(&qpdf_oh_replace_key) ReplaceKey = nullptr;
    decltype(&qpdf_init_write_memory) InitWriteMemory = nullptr;
    decltype(&qpdf_set_object_stream_mode) SetObjectStreamMode = nullptr;
    decltype(&qpdf_set_stream_data_mode) SetStreamDataMode = nullptr;
    decltype(&qpdf_write) Write = nullptr;
    decltype(&qpdf_get_buffer_length) BufferLength = nullptr;
    decltype(&qpdf_get_buffer) Buffer = nullptr;
    std::string Failure;
};

const TQpdf& Qpdf() {
    static const TQpdf qpdf = [] {
        TLoadedLibrary library(QStringLiteral("qpdf"), GRADUATOR_QPDF_VERSION);
        TQpdf found;
        library.Resolve(found.Init, "qpdf_init");
        library.Resolve(found.Cleanup, "qpdf_cleanup");
        library.Resolve(found.ReadMemory, "qpdf_read_memory");
        library.Resolve(found.GetError, "qpdf_get_error");
        library.Resolve(found.ErrorText, "qpdf_get_error_full_text");
        library.Resolve(found.Root, "qpdf_get_root");
        library.Resolve(found.GetKey, "qpdf_oh_get_key");
        library.Resolve(found.IsDictionary, "qpdf_oh_is_dictionary");
        library.Resolve(found.NewDictionary, "qpdf_oh_new_dictionary");
        library.Resolve(found.NewName, "qpdf_oh_new_name");
        library.Resolve(found.ReplaceKey, "qpdf_oh_replace_key");
        library.Resolve(found.InitWriteMemory, "qpdf_init_write_memory");
        library.Resolve(found.SetObjectStreamMode, "qpdf_set_object_stream_mode");
        library.Resolve(found.SetStreamDataMode, "qpdf_set_stream_data_mode");
        library.Resolve(found.Write, "qpdf_write");
        library.Resolve(found.BufferLength, "qpdf_get_buffer_length");
        library.Resolve(found.Buffer, "qpdf_get_buffer");
        found.Failure = library.Failure();
        return found;
    }();
    return qpdf;
}

// The reason of the last call that failed on the document.
QString ErrorOf(const TQpdf& qpdf, qpdf_data pdf) {
    const char* text = qpdf.ErrorText(pdf, qpdf.GetError(pdf));
    return QString::fromLocal8Bit(text != nullptr ? text : "");
}

} // namespace

// Qt's writer gives each page's dictionary, resources and annotations objects of their own,
// uncompressed, and the cross-reference table 20 bytes an object: some 500 bytes a page besides
// what it draws, more than the drawing on a tiled scale of many pages. Rewritten by qpdf, every
// object that is not a stream goes compressed into object streams, the table into a
// cross-reference stream; the streams themselves (the pages' contents, the fonts) are kept
// byte for byte as Qt wrote them.
QByteArray FinishedPdf(const QByteArray& bytes, const QString& name) {
    const TQpdf& qpdf = Qpdf();
    if (!qpdf.Failure.empty())
        Fail(name, QString::fromStdString(qpdf.Failure));
    const auto cleanup = [&qpdf](qpdf_data pdf) { qpdf.Cleanup(&pdf); };
    const std::unique_ptr<std::remove_pointer_t<qpdf_data>, decltype(cleanup)> document(qpdf.Init(),
                                                                                        cleanup);
    qpdf_data pdf = document.get();
    if (qpdf.ReadMemory(pdf, "pdf", bytes.constData(), bytes.size(), nullptr) & QPDF_ERRORS)
        Fail(name, ErrorOf(qpdf, pdf));
    const qpdf_oh catalog = qpdf.Root(pdf);
    qpdf_oh preferences = qpdf.GetKey(pdf, catalog, "/ViewerPreferences");
    if (!qpdf.IsDictionary(pdf, preferences))
        preferences = qpdf.NewDictionary(pdf);
    qpdf.ReplaceKey(pdf, preferences, "/PrintScaling", qpdf.NewName(pdf, "/None"));
    qpdf.ReplaceKey(pdf, catalog, "/ViewerPreferences", preferences);
    if (qpdf.InitWriteMemory(pdf) & QPDF_ERRORS)
        Fail(name, ErrorOf(qpdf, pdf));
    qpdf.SetObjectStreamMode(pdf, qpdf_o_generate);
    qpdf.SetStreamDataMode(pdf, qpdf_s_preserve);
    if (qpdf.Write(pdf) & QPDF_ERRORS)
        Fail(name, ErrorOf(qpdf, pdf));
    return QByteArray(reinterpret_cast<const char*>(qpdf.Buffer(pdf)),
                      qsizetype(qpdf.BufferLength(pdf)));
}

void FinishPdfFile(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        Fail(pdfPath, file.errorString());
    const QByteArray finished = FinishedPdf(file.readAll(), pdfPath);
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(finished) != finished.size() || !file.flush())
        Fail(pdfPath, file.errorString());
}
