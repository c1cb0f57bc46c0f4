#ifndef TestHelpersH
#define TestHelpersH

#include <QString>

// Folder of a suite's fixture files (tests/<suite>/data).
inline QString testDataPath(const QString &name)
{
    return QStringLiteral(T2_TEST_DATA_DIR "/") + name;
}

#endif // TestHelpersH
