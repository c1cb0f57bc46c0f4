#include "T2_UserDatabase.h"

#include "T2_FileAccess.h"
#include "T2_MessageStream.h"

bool UserDatabase::save() {
    const QString path = filePath();
    // an unchanged list leaves the file as it is, unless another copy put something else in its place
    if (!m_rewrite && !m_changed && !changedInPlace() && DatabaseMerge::unchangedSince(m_history.file(), path))
        return true;
    const DatabaseLock lock(path, m_names.saveFunction);
    if (!lock.isHeld())
        return false;
    // a problem found at a save may be gone: the file is looked at again
    if (m_protectedAtSave)
        m_protectFile = false;
    const FileContent now = DatabaseHistory::readIfChanged(m_history.file(), path);
    // a file that is no regular one is refused by the write
    if (!m_protectFile && !FileAccess::isNotRegularFile(path)
        && DatabaseMerge::changedByAnotherCopy(m_history.file(), now))
        takeIn(now);
    if (!writeFile(path, now))
        return false;
    m_rewrite = false;
    m_changed = false;
    keepSaved();
    return true;
}


bool UserDatabase::writeFile(const QString& path, const FileContent& now) {
    // the file may hold the list already (one changed back, or the other copy's same change): it is
    // compared with what is known of it, and then left as it is
    const QByteArray* current = now.state == FileContent::Present && !m_rewrite ? &now.bytes : nullptr;
    bool replaced = false;
    QByteArray written;
    const auto writer = [this, &path](QDataStream& s) { writeList(s, path); };
    const bool ok = DatabaseFile::save(path, m_protectFile, isEmpty(), writer, m_names.writeFunction,
        m_names.fileKind, current, &written, [&](const QByteArray& stamp) {
            replaced = true;
            // first, so that whenever the save ends, the lineage names the file there
            if (!DatabaseLineage::writeText(path, m_history.lineageOfSave(stamp, path)))
                MessageStream(m_names.saveFunction, ZEB::MSG_WARNING, ZEB::VL_ALWAYS)
                    << "Cannot write '" << path << ".lineage'; another running copy of the program will count "
                    << "its changes from its own last save." << MessageStream::end;
        });
    if (ok && replaced)
        m_history.saved(DatabaseMerge::saved(path, written));
    return ok;
}


bool UserDatabase::writeTo(const QString& path, bool isProtected) const {
    return DatabaseFile::save(path, isProtected, isEmpty(), [this, &path](QDataStream& s) { writeList(s, path); },
                              m_names.writeFunction, m_names.fileKind);
}


void UserDatabase::startFrom(const FileContent& file, bool rewrite) {
    m_history.start(file);
    m_rewrite = rewrite;
    m_changed = false;
}


bool UserDatabase::setAsideDamaged(const QString& problem, std::size_t recordsRead, const char* functionName,
                                   DatabaseFile::Found found) {
    m_protectFile = DatabaseFile::setAsideDamaged(filePath(), problem, functionName, m_names.fileKind, recordsRead,
                                                  m_names.recordKind, found);
    m_protectedAtSave = m_protectFile && found == DatabaseFile::FoundWhenSaving;
    return m_protectFile;
}
