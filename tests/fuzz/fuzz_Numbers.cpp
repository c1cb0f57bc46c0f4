// Numbers with units as the readers take them: the first byte picks the "value unit"
// text of the keyword files, the parameter's text and binary forms, or the number
// attribute of the XML files. Only the library's own exception may leave them.

#include <sstream>
#include <string>

#include <QXmlStreamReader>

#include <ZEB_Exception.h>
#include <ZEB_Parameter.h>
#include <ZEB_StreamNumber.h>

#include "FuzzSupport.h"
#include "T2_KeywordLines.h"
#include "T2_XMLHelpers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 5) {
        case 0:
            valueInBaseUnit(text);
            valueInUnit(text, "m");
            break;
        case 1: {
            std::istringstream in(text);
            ZEB::Parameter p;
            p.read(in, (data[0] & 8) != 0);
            p.toString(false);
            break;
        }
        case 2: {
            std::istringstream in(text);
            ZEB::Parameter p;
            p.readBinary(in);
            p.toString(false);
            break;
        }
        case 3: {
            std::istringstream in(text);
            double value = 0;
            while (ZEB::read_number_word(in, value)) {
            }
            break;
        }
        default: {
            QXmlStreamReader reader(QStringLiteral("<e v=\"%1\"/>").arg(QString::fromUtf8(text.data(), int(text.size())).toHtmlEscaped()));
            reader.readNextStartElement();
            double value = 0;
            readDoubleAttribute(reader, "v", value);
            break;
        }
        }
    }
    catch (const ZEB::Exception&) {
    }
    return 0;
}
