#ifndef ZEB_EOLStreamBufferH
#define ZEB_EOLStreamBufferH

#include <ios>
#include <streambuf>

namespace ZEB {

/*! Installed between an input stream and its buffer, it turns every line end
    (CR, LF, CR LF, LF CR and the record separator 30, also doubled) into one '\n'.
    The stream gets its old buffer back when this object is destroyed, which must
    happen while the stream still exists.
*/
class EOLStreamBuffer : public std::streambuf {
public:
    explicit EOLStreamBuffer(std::basic_ios<char> & stream);
    ~EOLStreamBuffer() override;

    EOLStreamBuffer(const EOLStreamBuffer &) = delete;
    EOLStreamBuffer & operator=(const EOLStreamBuffer &) = delete;

    /*! Reads up to n bytes unfiltered, for binary data embedded in the text; the second
        half of a line-end pair just delivered is dropped first. Returns the count read.
    */
    std::streamsize readRaw(char * buffer, std::streamsize n);

protected:
    int_type underflow() override;
    int_type uflow() override;

private:
    /*! True when c is the second half of a line-end pair whose first half was delivered last. */
    bool isSecondHalf(int_type c) const;

    std::basic_ios<char> & m_stream;
    std::streambuf *    m_oldBuffer;
    int                 m_lastEOL;
};

} // namespace ZEB

#endif // ZEB_EOLStreamBufferH
