#ifndef T2_OldMaterialBlockH
#define T2_OldMaterialBlockH

#include <iosfwd>
#include <string>

#include "T2_InputLimits.h"
#include "T2_KeywordLines.h"

class Material;

/*! The material keywords of the old keyword-text formats, shared by the first
    edition's material block and the version 1.9 material database.
*/
class OldMaterialBlock {
public:
    /*! Where the two formats read the same keyword differently. "Kategorie" reads alike:
        the German category names of version 1.9 first, then the category names of every
        interface language. */
    struct Dialect {
        /*! "Flags": values that the line does not give keep their state (else false). */
        bool flagsKeepMissing;
        /*! Numbers must be finite and units must measure the keyword's quantity. */
        bool strictValues;
    };

    /*! Outcome of one keyword line; the failures name the keyword that failed. */
    enum Result {
        Ok,
        NameMissing,
        InvalidKeyword,
        BadRho,
        BadLambda,
        BadMew,
        BadWhyg,
        BadWh80,
        BadWsat,
        BadAw,
        NotFinite,      ///< strictValues: a number that is not finite
        WrongUnit,      ///< strictValues: a unit of another quantity
        Ignored         ///< a line this version skips (a density that version 1.3 could not read)
    };

    /*! For a number keyword, the quantity it sets and the value it left in m (in the
        model's unit), for the check of its range; false for any other keyword. */
    static bool storedValue(const std::string& keyword, const Material& m, InputQuantity& quantity, double& value);

    /*! True for a version text of 1.3, whose files store the moisture content at 95 % instead
        of 80 % and may hold unreadable densities. */
    static bool isVersion13(const std::string& version);

    /*! readKeywordLine() for material blocks: one trailing ':' is dropped from the keyword
        and lines without keyword are skipped. */
    static KeywordLineResult readLine(std::istream& in, KeywordLine& line);

    /*! Acts on one keyword line. The version text matters only through whether it
        contains "1.3". Fields without a line keep their values. */
    static Result apply(const Dialect& dialect, const KeywordLine& line, const std::string& version, Material& m);
};

#endif // T2_OldMaterialBlockH
