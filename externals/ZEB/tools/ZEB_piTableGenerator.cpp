// Build-time generator of the Blowfish initial tables: the P-array and the
// four S-boxes are the fractional hexadecimal digits of pi, taken 8 at a time.
// Pi is computed with Machin's formula in fixed-point arithmetic, so no table
// is typed by hand.
//
// Usage: ZEB_piTableGenerator <output .cpp file>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <vector>

namespace {

const std::size_t P_WORDS = 18;
const std::size_t S_WORDS = 4 * 256;
const std::size_t OUT_WORDS = P_WORDS + S_WORDS;
// Extra words absorb the truncation error of the series (a few thousand units
// in the last word at most).
const std::size_t GUARD_WORDS = 4;

// Fixed-point number: word 0 is the integer part, then 32-bit fraction words,
// most significant first.
using Fixed = std::vector<std::uint32_t>;

void divide(Fixed & x, std::uint32_t d) {
    std::uint64_t rem = 0;
    for (std::uint32_t & w : x) {
        std::uint64_t cur = (rem << 32) | w;
        w = static_cast<std::uint32_t>(cur / d);
        rem = cur % d;
    }
}

void multiply(Fixed & x, std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        std::uint64_t cur = static_cast<std::uint64_t>(x[i]) * m + carry;
        x[i] = static_cast<std::uint32_t>(cur);
        carry = cur >> 32;
    }
}

void add(Fixed & x, const Fixed & y) {
    std::uint64_t carry = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        std::uint64_t cur = static_cast<std::uint64_t>(x[i]) + y[i] + carry;
        x[i] = static_cast<std::uint32_t>(cur);
        carry = cur >> 32;
    }
}

void subtract(Fixed & x, const Fixed & y) {
    std::int64_t borrow = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        std::int64_t cur = static_cast<std::int64_t>(x[i]) - y[i] - borrow;
        borrow = cur < 0 ? 1 : 0;
        x[i] = static_cast<std::uint32_t>(cur + (borrow << 32));
    }
}

bool isZero(const Fixed & x) {
    for (std::uint32_t w : x)
        if (w != 0)
            return false;
    return true;
}

// arctan(1/x) = sum_k (-1)^k / ((2k+1) x^(2k+1))
Fixed arctanInverse(std::uint32_t x, std::size_t words) {
    Fixed power(words, 0);
    power[0] = 1;
    divide(power, x);
    Fixed sum = power;
    const std::uint32_t xx = x * x;
    for (std::uint32_t k = 1; ; ++k) {
        divide(power, xx);
        if (isZero(power))
            break;
        Fixed term = power;
        divide(term, 2 * k + 1);
        if (k % 2 == 1)
            subtract(sum, term);
        else
            add(sum, term);
    }
    return sum;
}

} // namespace

int main(int argc, char * argv[]) {
    if (argc != 2) {
        std::cerr << "Usage: " << argv[0] << " <output file>" << std::endl;
        return 1;
    }
    const std::size_t words = 1 + OUT_WORDS + GUARD_WORDS;
    // pi = 4 * (4 * arctan(1/5) - arctan(1/239))
    Fixed pi = arctanInverse(5, words);
    multiply(pi, 4);
    subtract(pi, arctanInverse(239, words));
    multiply(pi, 4);
    if (pi[0] != 3 || pi[1] != 0x243F6A88u) {
        std::cerr << "Pi computation failed" << std::endl;
        return 1;
    }

    std::ofstream out(argv[1]);
    out << "// Generated at build time from the hexadecimal digits of pi. Do not edit.\n"
        << "#include \"ZEB_crypt.h\"\n\n"
        << "namespace ZEB {\n\n"
        << std::hex << std::uppercase << std::setfill('0');
    auto writeWords = [&out, &pi](std::size_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            out << (i % 6 == 0 ? "\t" : " ") << "0x" << std::setw(8) << pi[1 + first + i] << "u"
                << (i + 1 < count ? "," : "") << (i % 6 == 5 || i + 1 == count ? "\n" : "");
        }
    };
    out << "const std::uint32_t BlowFish::scm_auiInitP[" << std::dec << P_WORDS << std::hex << "] = {\n";
    writeWords(0, P_WORDS);
    out << "};\n\nconst std::uint32_t BlowFish::scm_auiInitS[4][256] = {\n";
    for (std::size_t box = 0; box < 4; ++box) {
        out << "{\n";
        writeWords(P_WORDS + box * 256, 256);
        out << (box < 3 ? "},\n" : "}\n");
    }
    out << "};\n\n} // namespace ZEB\n";
    out.close();
    if (!out) {
        std::cerr << "Could not write " << argv[1] << std::endl;
        return 1;
    }
    return 0;
}
