/*
 * Reads an input stream's characters through its former buffer so that each line end reaches the
 * reader as a single '\n'. m_lastEOL holds the raw line-end character last delivered, and
 * isSecondHalf uses it to skip the matching partner of a CR LF, LF CR or RS RS pair. underflow
 * only looks ahead, while uflow consumes. Both skip such a partner first, so a look ahead and the
 * read after it agree.
 */
#include "ZEB_EOLStreamBuffer.h"

namespace ZEB {

namespace {

const int LF = 10;
const int CR = 13;
const int RS = 30;

bool isLineEnd(int c) {
    return c == LF || c == CR || c == RS;
}

} // namespace


EOLStreamBuffer::EOLStreamBuffer(std::basic_ios<char> & stream) :
    m_stream(stream),
    m_oldBuffer(stream.rdbuf()),
    m_lastEOL(0)
{
    // From here on the stream reads through this object, until the destructor puts the old buffer
    // back.
    m_stream.rdbuf(this);
}


EOLStreamBuffer::~EOLStreamBuffer() {
    m_stream.rdbuf(m_oldBuffer);
}


bool EOLStreamBuffer::isSecondHalf(int_type c) const {
    return (c == RS && m_lastEOL == RS) || (c == LF && m_lastEOL == CR) || (c == CR && m_lastEOL == LF);
}


std::streamsize EOLStreamBuffer::readRaw(char * buffer, std::streamsize n) {
    if (isSecondHalf(m_oldBuffer->sgetc()))
        m_oldBuffer->sbumpc();
    m_lastEOL = 0;
    return m_oldBuffer->sgetn(buffer, n);
}


EOLStreamBuffer::int_type EOLStreamBuffer::uflow() {
    for (;;) {
        const int_type c = m_oldBuffer->sbumpc();
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return c;
        // For "a\r\nb", CR comes out as '\n' and sets m_lastEOL to CR. LF is then skipped, and 'b'
        // clears the state.
        if (isSecondHalf(c)) {
            m_lastEOL = 0;
            continue;
        }
        if (isLineEnd(c)) {
            m_lastEOL = c;
            return traits_type::to_int_type('\n');
        }
        m_lastEOL = 0;
        return c;
    }
}


EOLStreamBuffer::int_type EOLStreamBuffer::underflow() {
    for (;;) {
        const int_type c = m_oldBuffer->sgetc();
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return c;
        if (isSecondHalf(c)) {
            // drop it now, so that the look shows what uflow() will deliver
            m_oldBuffer->sbumpc();
            m_lastEOL = 0;
            continue;
        }
        return isLineEnd(c) ? traits_type::to_int_type('\n') : c;
    }
}

} // namespace ZEB
