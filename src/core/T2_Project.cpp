#include "T2_Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_FileAccess.h"
#include "T2_Settings.h"

Project& Project::instance()
{
    static Project project;
    return project;
}

Project::~Project() = default;

// A first-edition project begins with its version keyword; a file that
// fails as XML without it is reported with the XML reader's reason.
static bool startsLikeFirstEdition(QFile& file)
{
    if (!file.seek(0))
        return false;
    return file.peek(256).simplified().split(' ').value(0).contains("FileVersion");
}

// The undo commands hold layer indices of the document they were made for;
// applied to another document or to none they would corrupt it or crash.
static void forgetUndoHistory()
{
    Settings::instance().m_undoStack.clear();
}

void Project::create()
{
    forgetUndoHistory();
    m_document.reset(new Document);
    m_projectFile.clear();
}

void Project::destroy()
{
    forgetUndoHistory();
    m_document.reset();
}

void Project::setDocument(const Document& document)
{
    forgetUndoHistory();
    if (m_document)
        *m_document = document;
    else
        m_document.reset(new Document(document));
}

void Project::setModified(modification_t kind)
{
    m_modified = true;
    if (kind == MT_Data && m_document) {
        Document& d = *m_document;
        d.m_inputData.check();
        d.m_calculation.calculate(d.m_inputData, HeatFlowDirection(d.m_projectInformation.m_heatFlowDirection));
    }
    emit modified(kind);
}

bool Project::read(const QString& fileName, QString& errorText)
{
    // a pipe or a device could wait for good, a file of gigabytes take minutes and all memory
    errorText = FileAccess::readProblem(fileName);
    QFile file(fileName);
    if (!errorText.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    forgetUndoHistory();
    if (!m_document)
        m_document.reset(new Document);
    const QString extension = QFileInfo(fileName).suffix().toLower();
    bool ok = false;
    if (extension == QLatin1String("tpj")) {
        ok = readFirstEdition(fileName, errorText);
    }
    else {
        QXmlStreamReader reader(&file);
        ok = m_document->readXML(reader);
        if (!ok) {
            // the parser's own words are not translated into every language: only ours are shown
            const QString reason = reader.error() == QXmlStreamReader::CustomError
                ? reader.errorString() : tr("The file is damaged or is not a project file.");
            errorText = tr("%1 Error in line %2, column %3.").arg(reason).arg(reader.lineNumber()).arg(reader.columnNumber());
            if (extension != QLatin1String("t2p") && startsLikeFirstEdition(file))
                ok = readFirstEdition(fileName, errorText);
        }
    }
    if (!ok)
        return false;
    if (m_document->m_inputData.m_layers.empty()) {
        errorText = tr("Project doesn't contain any layers. Please create a new project!");
        return false;
    }
    return true;
}

bool Project::readFirstEdition(const QString& fileName, QString& errorText)
{
    if (m_document->readOld(fileName, errorText))
        return true;
    errorText = tr("Error reading file as first-edition project.\n") + errorText;
    return false;
}

bool Project::write(const QString& fileName, QString* errorText)
{
    if (!m_document)
        return false;
    // Written in memory first: there the writer's only error is a character that
    // XML cannot hold, which it leaves out and which must not make the project
    // unsaveable. A short write to the file is then a real failure.
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    m_document->writeXML(writer);
    QString reason = targetProblem(fileName);
    if (reason.isEmpty())
        reason = FileAccess::sizeProblem(xml.size());
    if (reason.isEmpty())
        reason = writeSafely(fileName, xml);
    if (errorText != nullptr)
        *errorText = reason;
    return reason.isEmpty();
}

QString Project::targetProblem(const QString& fileName)
{
    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        return tr("The folder '%1' does not exist.").arg(QDir::toNativeSeparators(target.absolutePath()));
    if (target.isDir())
        return tr("'%1' is a folder.").arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    // a pipe would block the save for good; a write-protected file is no matter of its folder
    return FileAccess::writeProblem(fileName);
}

QString Project::writeSafely(const QString& fileName, const QByteArray& xml)
{
    // A new file replaces the old one only when it is complete, so that a
    // full disk never destroys the previous project.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return openFailure(fileName);
    FileAccess::keepOwnership(file, fileName);
    // commit() would replace the old file even after a failed final flush
    if (file.write(xml) != xml.size() || !file.flush()) {
        const QString reason = writeFailure(file, xml.size());
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : writeFailure(file, xml.size());
}

QString Project::openFailure(const QString& fileName)
{
    // a link is written through: the folder is its target's
    const QFileInfo link(fileName);
    const QFileInfo target(link.isSymLink() ? link.symLinkTarget() : fileName);
    return tr("You have no permission to write into the folder '%1', or it is write-protected.")
        .arg(QDir::toNativeSeparators(target.absolutePath()));
}

QString Project::writeFailure(const QFileDevice& file, qint64 size)
{
    // the file's error names a full disk only when it was full before the first byte
    if (file.error() == QFileDevice::ResourceError
        || QStorageInfo(QFileInfo(file.fileName()).absolutePath()).bytesAvailable() < size)
        return tr("There is not enough free space on the disk.");
    return tr("The file could not be written completely (%1).").arg(file.errorString());
}
