#ifndef FuzzSupportH
#define FuzzSupportH

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "T2_Calculation.h"
#include "T2_InputData.h"

// Shared set-up of the fuzz targets: an application object, and a private HOME and
// scratch folder, so that nothing the readers touch is the user's own. Each process
// has its own: fuzzers run side by side (-jobs, -fork) and their settings and
// databases must not meet.
namespace FuzzSupport {

inline QTemporaryDir& scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + "/t2fuzz-XXXXXX");
    return dir;
}

inline QTemporaryDir& home()
{
    static QTemporaryDir dir(QDir::tempPath() + "/t2fuzz-home-XXXXXX");
    return dir;
}

inline void initialise()
{
    static int argc = 1;
    static char name[] = "t2fuzz";
    static char* argv[] = {name, nullptr};
    const QByteArray root = home().path().toLocal8Bit();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", root.constData(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    static QCoreApplication app(argc, argv);
    scratch();
}

/*! Writes the bytes into the scratch folder under the name and returns its path. */
inline QString writeFile(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = scratch().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

/*! Checks the input and, for a construction small enough to stay fast, calculates it:
    whatever a reader lets through must not break the calculation. */
inline void calculate(InputData& input)
{
    input.check();
    if (input.m_layers.size() > 8)
        return;
    Calculation calc;
    calc.calculate(input, HeatFlowHorizontal);
}

} // namespace FuzzSupport

#endif // FuzzSupportH
