#ifndef T2_ProjectH
#define T2_ProjectH

#include <memory>

#include <QFileDevice>
#include <QObject>
#include <QString>

#include "T2_Document.h"

/*! The one open project: owns the current document, knows its file and
    whether it has unsaved changes, and recalculates on every data change.
*/
class Project : public QObject
{
    Q_OBJECT
public:
    /*! The kind of a change. */
    enum modification_t {
        MT_Data = 0,                ///< layers, materials, climate: needs a new calculation
        MT_Display = 1,             ///< layer colour, material name
        MT_ProjectInformation = 2   ///< project texts, final remarks
    };

    static Project& instance();

    /*! Makes a new default document current and forgets the file name.
        Replacing or deleting the document (create, destroy, setDocument, read)
        also empties the undo stack.
    */
    void create();
    /*! Deletes the current document; file name and modified flag stay. */
    void destroy();
    bool isValid() const { return m_document != nullptr; }
    Document* document() const { return m_document.get(); }
    /*! Replaces the content of the current document (made when there is none). */
    void setDocument(const Document& document);

    bool isModified() const { return m_modified; }
    /*! Sets the modified flag; for data changes checks the input and calculates
        first; then emits modified(kind).
    */
    void setModified(modification_t kind);
    void clearModified() { m_modified = false; }

    /*! Reads a project file into the current document by its extension: "tpj" as
        first-edition file, "t2p" as XML, others as XML and then as first-edition
        file. A project without layers is refused, and so is a file that is no regular
        file or beyond FileAccess::MAX_FILE_SIZE. False with a translated error text.
    */
    bool read(const QString& fileName, QString& errorText);
    /*! Writes the current document as XML project file. The previous file is
        replaced only when everything was written, and its replacement keeps its
        group and mode; a path that is no regular file is never written, and neither is
        a file larger than the program reads (FileAccess::MAX_FILE_SIZE). False on
        any error, with the translated reason in errorText when given.
    */
    bool write(const QString& fileName, QString* errorText = nullptr);

    QString     m_projectFile;      ///< empty while never read or saved

signals:
    void modified(int modType);

private:
    Project() = default;
    ~Project() override;

    /*! Write steps of write(); each returns the translated reason of a failure, empty on success. */
    static QString targetProblem(const QString& fileName);
    static QString writeSafely(const QString& fileName, const QByteArray& xml);
    static QString openFailure(const QString& fileName);
    /*! Why size bytes could not be written into file. */
    static QString writeFailure(const QFileDevice& file, qint64 size);

    /*! The first-edition reader with the error text of Project::read. */
    bool readFirstEdition(const QString& fileName, QString& errorText);

    std::unique_ptr<Document>   m_document;
    bool                        m_modified = false;
};

#endif // T2_ProjectH
