// A project file as the program opens it: by its extension, "tpj" as first-edition
// file, any other as XML and then as first-edition file. The first byte picks the
// extension, the rest is the file.

#include "FuzzSupport.h"
#include "T2_Project.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString name = (data[0] & 1) ? QStringLiteral("project.tpj") : QStringLiteral("project.dat");
    const QString path = FuzzSupport::writeFile(name, data + 1, size - 1);
    QString errorText;
    Project& project = Project::instance();
    project.create();
    if (project.read(path, errorText))
        FuzzSupport::calculate(project.document()->m_inputData);
    return 0;
}
