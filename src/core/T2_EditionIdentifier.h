#ifndef T2_EditionIdentifierH
#define T2_EditionIdentifierH

/*! Default edition identifier: compared with the header of the built-in
    material files and used as the key of their payload. The settings key
    below may replace it; neither value is ever logged or shown. The build's
    database generator enciphers the shipped files with this default.
*/
inline constexpr const char* DEFAULT_EDITION_IDENTIFIER = "VX24PRO-KS7";

/*! Settings key of the edition identifier (group "MaterialDatabase"). */
inline constexpr const char* EDITION_IDENTIFIER_KEY = "MaterialDatabase/EditionIdentifier";

#endif // T2_EditionIdentifierH
