#ifndef ZEB_FileUtilsH
#define ZEB_FileUtilsH

#include <fstream>
#include <string>
#include <vector>

#include "ZEB_Path.h"

namespace ZEB {

/*! Home directory of the process's real user; empty when the user database has no entry. */
Path userDirectory();

/*! Opens the stream on the path with mode plus output; true when the stream is good afterwards. */
bool open_ofstream(std::ofstream & stream, const Path & path, std::ios_base::openmode mode = std::ios_base::out);
/*! Opens the stream on the path with mode plus input; true when the stream is good afterwards. */
bool open_ifstream(std::ifstream & stream, const Path & path, std::ios_base::openmode mode = std::ios_base::in);
/*! A new stream owned by the caller, never null; a failed open leaves it in the failed state. */
std::ofstream * create_ofstream(const Path & path, std::ios_base::openmode mode = std::ios_base::out);
std::ifstream * create_ifstream(const Path & path, std::ios_base::openmode mode = std::ios_base::in);

/*! The first line without its newline. Throws Exception when nothing can be read. */
std::string read_one_line(const Path & path);
/*! The whole content byte for byte; empty when the file cannot be opened. */
std::string file2String(const Path & path);
/*! At most count bytes from the start of the file; errmsg is set when it cannot be opened. */
std::vector<unsigned char> read_some_bytes(const Path & path, unsigned int count, std::string & errmsg);

/*! The number after the last '_' of the name without extension ("run_12.txt" gives 12), else 0. */
unsigned int extract_ID_from_filename(const Path & path);
/*! The name with the number after its last '_' replaced (or "_id" added before the extension);
    empty for a name without '.'. */
Path replace_ID_in_filename(const Path & path, unsigned int id);
/*! Splits "name.ext?N" into "name.ext" and N. False (base = path) when there is no valid suffix. */
bool extract_number_suffix(const Path & path, Path & base, int & number);

} // namespace ZEB

#endif // ZEB_FileUtilsH
