#ifndef ZEB_InputOutputH
#define ZEB_InputOutputH

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

namespace ZEB {

/*! Interface through which long-running readers report progress. */
class NotificationHandler {
public:
    virtual ~NotificationHandler();
    virtual void notify() = 0;
    /*! Ignores the fraction and calls notify(). */
    virtual void notify(double fraction);
};

/*! Writes a 4-byte length (machine byte order) and then the bytes. */
void write_string_binary(std::ostream & out, const std::string & str);

/*! Reads a string written by write_string_binary. A length above maxLength
    throws Exception. When the stream ends early, str is empty and the stream
    is in its fail state.
*/
void read_string_binary(std::istream & in, std::string & str, unsigned int maxLength);

/*! Writes length + 1, the bytes and a terminating NUL. */
void write_string_binary_with_termination_character(std::ostream & out, const std::string & str);

/*! Reads a string written by write_string_binary_with_termination_character.
    A length above maxLength or of 0, and a last byte other than 0, throw Exception.
    When the stream ends early, str is empty and the stream is in its fail state.
*/
void read_string_binary_with_termination_character(std::istream & in, std::string & str, unsigned int maxLength);

/*! Writes the 4-byte count and the elements' bytes into the buffer and advances ptr.
    The caller provides a buffer large enough. */
void serialize_vector(char *& ptr, const std::vector<double> & vec);
void serialize_vector(char *& ptr, const std::vector<unsigned int> & vec);
void serialize_vector(char *& ptr, const std::vector<long> & vec);

/*! Reads the count, which must equal vec's size (else Exception, nothing changed),
    copies the elements into vec and advances ptr. */
void deserialize_vector(const char *& ptr, std::vector<double> & vec);
void deserialize_vector(const char *& ptr, std::vector<unsigned int> & vec);
void deserialize_vector(const char *& ptr, std::vector<long> & vec);

/*! Reads the count, resizes vec to it, copies the elements and advances ptr. */
void recreate_vector(const char *& ptr, std::vector<double> & vec);
void recreate_vector(const char *& ptr, std::vector<unsigned int> & vec);
void recreate_vector(const char *& ptr, std::vector<long> & vec);

/*! Each value right-aligned in the field width, no separator, then a line end. */
void write_vector(std::ostream & out, unsigned int n, const double * values, int width);
/*! Left alignment; the name, a tab and each value followed by a tab; no line end. */
void write_vector(std::ostream & out, const std::string & name, const std::vector<double> & values);
/*! Left alignment; the name and a tab, then the values right-aligned in the field width, then a line end. */
void write_vector(std::ostream & out, const char * name, unsigned int n, const double * values, int width);
/*! The name, ":" and a line end, then one line "[ value ]" per value. */
void dump_vector(std::ostream & out, const char * name, unsigned int n, const double * values, int width);

/*! Reads the white-space separated numbers of str. True when the whole text
    was read and held at least two numbers; otherwise false and, when errmsg
    is given, an error text.
*/
bool read_vector(const std::string & str, std::vector<double> & vec, std::string * errmsg = nullptr);

/*! Reads the remaining lines of a text stream block-wise and appends them to
    lines (a CR before the LF is dropped, text after the last LF is not returned).
    Stops after the first line that begins with one of the end markers and leaves
    the stream just behind it. The handler, if given, gets the progress per block.
*/
void read_string_list_binary(std::istream & in, const std::vector<std::string> & endMarkers,
                             std::list<std::string> & lines, NotificationHandler * notify = nullptr);
void read_string_vector_binary(std::istream & in, const std::vector<std::string> & endMarkers,
                               std::vector<std::string> & lines, NotificationHandler * notify = nullptr);

} // namespace ZEB

#endif // ZEB_InputOutputH
