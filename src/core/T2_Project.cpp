#include "T2_Project.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_Settings.h"

Project& Project::instance()
{
    static Project project;
    return project;
}

Project::~Project() = default;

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
    // reading a pipe or a device would wait for data that may never come
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        errorText = tr("'%1' is not a project file: it is a folder, a pipe or a device, not a regular file.")
                        .arg(fileName);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errorText = tr("Cannot open file '%1' for reading (maybe missing permissions).").arg(fileName);
        return false;
    }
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
            errorText = reader.errorString();
            if (extension != QLatin1String("t2p"))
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
    errorText = tr("Error reading file as TAVO 1 version.\n") + errorText;
    return false;
}

bool Project::write(const QString& fileName)
{
    if (!m_document)
        return false;
    // Written in memory first: there the writer's only error is a character that
    // XML cannot hold, which it leaves out and which must not make the project
    // unsaveable. A short write to the file is then a real failure.
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    m_document->writeXML(writer);
    // A new file replaces the old one only when it is complete, so that a
    // full disk never destroys the previous project.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // commit() would replace the old file even after a failed final flush
    if (file.write(xml) != xml.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
