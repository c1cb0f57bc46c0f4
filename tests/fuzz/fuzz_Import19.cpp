// The import of version 1.9 material database text files. It may fail only with the
// library's own exception.

#include <ZEB_Exception.h>

#include "FuzzSupport.h"
#include "T2_MaterialList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeFile("materials.txt", data, size);
    try {
        const MaterialList::Materials materials = MaterialList::read_1_9_list(path.toStdString());
        for (const auto& m : materials)
            m->isValid();
    }
    catch (const ZEB::Exception&) {
    }
    return 0;
}
