#include "T2_KeywordLines.h"

#include <istream>
#include <sstream>

#include <QCoreApplication>

#include "ZEB_Parameter.h"
#include "ZEB_StringUtils.h"

namespace {

const char* const BLANKS = " \t\r";

ZEB::Parameter readParameter(const std::string& text)
{
    std::istringstream in(text);
    ZEB::Parameter p;
    p.read(in, true);
    return p;
}

} // namespace

KeywordLineResult readKeywordLine(std::istream& in, KeywordLine& line)
{
    std::string text;
    while (std::getline(in, text)) {
        ZEB::remove_comment(text);
        ZEB::trim(text, BLANKS);
        if (text == "}")
            return KLR_Close;
        if (text.empty())
            continue;
        splitKeywordLine(text, line);
        return KLR_Keyword;
    }
    return KLR_End;
}

void splitKeywordLine(const std::string& text, KeywordLine& line)
{
    const size_t end = text.find_first_of(" \t");
    line.keyword = text.substr(0, end);
    ZEB::trim_keyword(line.keyword);
    line.rest = end == std::string::npos ? std::string() : ZEB::trim_copy(text.substr(end), BLANKS);
}

std::string firstWord(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    words >> word;
    return word;
}

double valueInBaseUnit(const std::string& text)
{
    return readParameter(text).value;
}

double valueInUnit(const std::string& text, const char* unitName)
{
    return readParameter(text).get_value(ZEB::Unit(unitName));
}

std::string translatedUtf8(const char* context, const char* sourceText)
{
    return QCoreApplication::translate(context, sourceText).toStdString();
}

std::string translatedUtf8(const char* context, const char* sourceText, const std::string& arg)
{
    return QCoreApplication::translate(context, sourceText).arg(QString::fromStdString(arg)).toStdString();
}
