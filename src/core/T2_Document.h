#ifndef T2_DocumentH
#define T2_DocumentH

#include <iosfwd>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "T2_Calculation.h"
#include "T2_InputData.h"
#include "T2_ProjectInformation.h"

class QXmlStreamReader;
class QXmlStreamWriter;

/*! The content of one project: layers and climate, the calculation with its
    results (never stored) and the project information.
*/
class Document
{
    Q_DECLARE_TR_FUNCTIONS(Document)
public:
    /*! Writes the whole XML project file. */
    void writeXML(QXmlStreamWriter& writer) const;
    /*! Reads a whole XML project file into this document, starting from a new
        calculation input; true when the reader has no error at the end.
    */
    bool readXML(QXmlStreamReader& reader);

    /*! Reads a first-edition project file into this document as it is; false
        with a translated error text.
    */
    bool readOld(const QString& fileName, QString& errorText);
    /*! Reads the keywords and blocks of a first-edition file behind its version line. */
    bool readOld(std::istream& in, const std::string& version, QString& errorText);

    /*! A translated line for each part the project file left out, uncertain or invalid
        beyond a value's range (InputData::fileFaults(), the heat-flow direction); no
        verdict is given while one stands.
    */
    QStringList fileFaults() const;

    InputData           m_inputData;
    Calculation         m_calculation;
    ProjectInformation  m_projectInformation;

private:
    /*! Acts on one document-level keyword line; false with the error text set. */
    bool readOldKeyword(std::istream& in, const std::string& keyword, const std::string& rest,
                        const std::string& version, QString& errorText);
};

#endif // T2_DocumentH
