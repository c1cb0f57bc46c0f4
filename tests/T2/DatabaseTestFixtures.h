#ifndef DatabaseTestFixturesH
#define DatabaseTestFixturesH

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <ZEB_crypt.h>

#include "CapturingHandler.h"
#include "FileSizeLimit.h"
#include "PipeWatchdog.h"
#include "T2_DatabaseFile.h"
#include "T2_Constants.h"
#include "T2_EditionIdentifier.h"
#include "T2_Settings.h"

// Points the resources root ("DatabaseRoot") and the user materials folder at
// temporary folders for one test; the built-in files go to <root>/DB_materials.
class DatabaseFolders {
public:
    DatabaseFolders() :
        m_previousUserDir(Settings::instance().m_userMaterialsDir)
    {
        QSettings s(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
        s.setValue("DatabaseRoot", m_root.path());
        QDir(m_root.path()).mkpath("DB_materials");
        Settings::instance().setUserMaterialsDir(m_user.path());
        DatabaseFile::takeNotices();    // those of earlier tests
    }
    ~DatabaseFolders() {
        QSettings s(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
        s.remove("DatabaseRoot");
        s.remove(EDITION_IDENTIFIER_KEY);
        Settings::instance().setUserMaterialsDir(m_previousUserDir);
    }
    QString builtinDir() const { return m_root.path() + "/DB_materials"; }
    QString builtinFile(const QString& name) const { return builtinDir() + "/" + name; }
    QString userDir() const { return m_user.path(); }
    QString userFile(const QString& name) const { return m_user.path() + "/" + name; }

private:
    QTemporaryDir   m_root;
    QTemporaryDir   m_user;
    QString         m_previousUserDir;
};

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One record of a built-in (t2m) file, written field by field as the format says.
struct T2mRecord {
    qint32                  id = 1;
    std::vector<QStringList> texts;     // per language: name, data source, producer, product name, notes
    qint32                  category = 4;
    double                  rho = 2400, lambda = 2.0, mu = 130, Aw = 0.02, w80 = 0.06, wsat = 0.15;
    bool                    air = false, wood = false, woodBased = false, foil = false;
    std::vector<qint32>     types = { 7 };
    std::optional<qint32>   typeCountField;     // replaces the true type count
    double                  muMin = 80, muMax = 130, sd = 0;
    quint32                 julianDays[3] = { 0, 0, 0 };    // measuring, sampling, production
};

// A whole t2m file; the defaults make a valid version 6 file with the languages de and en.
struct T2mFile {
    qint32                  versionCode = 38;
    QStringList             languages = { "de", "en" };
    QString                 headerId = QString::fromLatin1(DEFAULT_EDITION_IDENTIFIER);
    QString                 payloadId = QString::fromLatin1(DEFAULT_EDITION_IDENTIFIER);
    QByteArray              key = QByteArray(DEFAULT_EDITION_IDENTIFIER);
    std::vector<T2mRecord>  records;
    std::optional<qint32>   languageCountField;     // replaces the true count
    std::optional<qint32>   lengthField;            // replaces the true payload length
    int                     payloadCut = 0;         // payload bytes left out at the end of the file

    QByteArray bytes() const {
        QByteArray plain;
        {
            QDataStream s(&plain, QIODevice::WriteOnly);
            s.setVersion(QDataStream::Qt_4_8);
            s << payloadId;
            for (const T2mRecord& r : records) {
                s << r.id;
                for (const QStringList& group : r.texts)
                    for (const QString& t : group)
                        s << t;
                s << r.category << r.rho << r.lambda << r.mu << r.Aw << r.w80 << r.wsat
                  << r.air << r.wood << r.woodBased << r.foil << r.typeCountField.value_or(qint32(r.types.size()));
                for (qint32 t : r.types)
                    s << t;
                s << r.muMin << r.muMax << r.sd << qint32(99);
                if (versionCode == 38)
                    s << r.julianDays[0] << r.julianDays[1] << r.julianDays[2];
            }
        }
        std::vector<unsigned char> out;
        ZEB::blowfish_encode(std::vector<unsigned char>(key.begin(), key.end()),
                             std::vector<unsigned char>(plain.begin(), plain.end()), out);
        QByteArray payload(reinterpret_cast<const char*>(out.data()), int(out.size()));

        QByteArray file;
        QDataStream s(&file, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_5_12);
        s << versionCode << languageCountField.value_or(languages.size());
        for (const QString& l : languages)
            s << l;
        s << headerId << lengthField.value_or(payload.size());
        s.writeRawData(payload.constData(), payload.size() - payloadCut);
        return file;
    }
};

// A record with the name name_<language> in every language of the file.
inline T2mRecord namedRecord(qint32 id, const QStringList& languages) {
    T2mRecord r;
    r.id = id;
    for (const QString& l : languages)
        r.texts.push_back({ QString("name%1_%2").arg(id).arg(l), "source_" + l, "producer_" + l,
                            "product_" + l, "notes_" + l });
    return r;
}

inline T2mFile fileWithRecords(int count, int firstId = 1) {
    T2mFile f;
    for (int i = 0; i < count; ++i)
        f.records.push_back(namedRecord(firstId + i, f.languages));
    return f;
}

// A database whose file is there but cannot be read (a folder or a pipe stands
// in its place) must neither hang nor open it and must leave it alone, also when it ends empty and would otherwise move
// its file aside at exit. useDatabase creates, reads and destroys the database.
inline void expectUnreadableFileKept(const QString& file, const std::function<void()>& useDatabase) {
    DatabaseFile::takeNotices();
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        std::unique_ptr<PipeWatchdog> watchdog;
        if (pipe) {
            watchdog.reset(new PipeWatchdog(file));
            ASSERT_TRUE(watchdog->made());
        }
        else {
            ASSERT_TRUE(QDir().mkpath(file + "/inside"));
        }
        CapturingHandler log;
        useDatabase();
        if (pipe) {
            EXPECT_FALSE(watchdog->fired()) << "the pipe was opened for reading";
            EXPECT_FALSE(QFileInfo(file).isFile());
        }
        else {
            EXPECT_TRUE(QFileInfo(file).isDir());
            EXPECT_TRUE(QDir(file + "/inside").exists());
        }
        EXPECT_FALSE(QFile::exists(file + ".backup"));
        EXPECT_FALSE(QFile::exists(file + ".damaged"));
        ASSERT_FALSE(log.messages.empty());
        EXPECT_EQ(log.messages.back().type, ZEB::MSG_ERROR);
        EXPECT_NE(log.messages.back().text.find("was left unchanged"), std::string::npos);
        // the user is told, not only the log
        EXPECT_EQ(DatabaseFile::takeNotices(),
                  QStringList{QString("The database file '%1' was not read. It is a folder, a pipe or a device, "
                                      "not a regular file. It will not be overwritten.").arg(file)});
        watchdog.reset();
        if (pipe)
            QFile::remove(file);
        else
            QDir(file).removeRecursively();
    }
}

#endif // DatabaseTestFixturesH
