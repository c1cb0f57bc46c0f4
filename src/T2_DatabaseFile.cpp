/*
 * Collects the file helpers for binary database files: an all-or-nothing write through QSaveFile,
 * renaming an old file to a backup, keeping a numbered copy of a damaged file, and checking a
 * record count read from a stream against the bytes that remain.
 */
#include "T2_DatabaseFile.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>


bool DatabaseFile::writeAtomically(const QString& path, const std::function<void(QDataStream&)>& writer) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&file);
    s.setVersion(QDataStream::Qt_5_12);
    writer(s);
    // A write error in the stream leaves the target untouched; only commit replaces the old file.
    if (s.status() != QDataStream::Ok) {
        file.cancelWriting();   // the new file is discarded, the old one stays
        return false;
    }
    return file.commit();
}


bool DatabaseFile::moveToBackup(const QString& path) {
    if (!QFile::exists(path))
        return true;
    const QString backup = path + ".backup";
    // QFile::rename does not overwrite, so an older backup is removed first.
    if (QFile::exists(backup) && !QFile::remove(backup))
        return false;
    return QFile::rename(path, backup);
}


QString DatabaseFile::keepDamagedCopy(const QString& path) {
    QString copy = path + ".damaged";
    // Tries path.damaged, then path.damaged-2, -3 and so on until a free name is found; an empty
    // string means the copy failed.
    for (int i = 2; QFile::exists(copy); ++i)
        copy = QString("%1.damaged-%2").arg(path).arg(i);
    return QFile::copy(path, copy) ? copy : QString();
}


qint64 DatabaseFile::bytesLeft(const QDataStream& s) {
    const QIODevice* dev = s.device();
    return dev ? dev->size() - dev->pos() : 0;
}


bool DatabaseFile::countFits(const QDataStream& s, qint64 count, qint64 minRecordSize) {
    // Rejects counts that could not fit in the remaining data before anything is allocated; with
    // 100 bytes left and records of at least 8 bytes, at most 12 are accepted. minRecordSize must
    // be positive.
    return count >= 0 && count <= bytesLeft(s) / minRecordSize;
}
