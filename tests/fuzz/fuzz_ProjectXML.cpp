// The XML project reader, followed by the check and the calculation of what it read.

#include <QXmlStreamReader>

#include "FuzzSupport.h"
#include "T2_Document.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QXmlStreamReader reader(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    Document document;
    if (document.readXML(reader))
        FuzzSupport::calculate(document.m_inputData);
    return 0;
}
