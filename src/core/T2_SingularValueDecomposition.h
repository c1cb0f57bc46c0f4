/*
 * Computes a singular value decomposition of an m×n matrix in place. The constructor copies A into
 * u. decompose() reduces it to bidiagonal form, builds v and then u from the stored reflections,
 * and runs shifted QR sweeps until every superdiagonal entry is negligible, leaving non-negative
 * singular values in w. decompose() must run before reorder() or solve(). solve()'s default
 * threshold scales with w[0], which is the largest singular value only after reorder() has sorted
 * them. reorder() sorts w in descending order together with the columns of u and v, and evens out
 * their signs.
 */
#ifndef T2_SingularValueDecompositionH
#define T2_SingularValueDecompositionH

#include <algorithm>
#include <cmath>
#include <vector>

#include <ZEB_Exception.h>

#include "T2_SimpleMatrix.h"

namespace Tavo {

/*! Golub-Reinsch singular value decomposition A = u · diag(w) · vᵀ
    (Householder bidiagonalisation, then implicit-shift QR). */
template <typename T>
class SingularValueDecomposition {
public:
    // u starts as a copy of A and ends as the left singular vectors; v is n×n and w holds n
    // values.
    explicit SingularValueDecomposition(const simple_matrix<T>& A) :
        m(A.rows()), n(A.cols()), u(A), v(n, n, T(0)), w(n, T(0))
    {}

    void decompose();
    void reorder();

    /*! Pseudo-inverse solution; singular values at or below the threshold count as zero.
        A negative threshold selects the default one. */
    void solve(const std::vector<T>& b, std::vector<T>& x, T thresh) {
        // b must have one entry per row, and at least two rows are needed; otherwise it throws.
        if (b.size() != m || m < 2)
            throw ZEB::Exception("SingularValueDecomposition::solve bad size",
                                 "[SingularValueDecomposition<T>::solve]");
        x.assign(n, T(0));
        if (n == 0)
            return;
        // The default threshold scales w[0] by the size and eps: for m=4, n=2 and w[0]=10 it is
        // 0.5·√7·10·eps ≈ 2.94e-15. The value used is kept in tsh.
        tsh = thresh >= 0 ? thresh : T(0.5) * std::sqrt(T(m + n + 1)) * w[0] * eps;
        std::vector<T> tmp(n, T(0));
        for (size_t j = 0; j < n; ++j) {
            // A direction whose singular value is at or below tsh keeps tmp[j]=0 instead of
            // dividing by a tiny w[j], which gives the minimum-norm least-squares solution.
            if (w[j] > tsh) {
                T s = 0;
                for (size_t i = 0; i < m; ++i)
                    s += u[i][j] * b[i];
                // tmp[j] = (column j of u · b) / w[j].
                tmp[j] = s / w[j];
            }
        }
        // x = v · tmp maps the scaled coefficients back to the unknowns.
        for (size_t j = 0; j < n; ++j) {
            T s = 0;
            for (size_t jj = 0; jj < n; ++jj)
                s += v[j][jj] * tmp[jj];
            x[j] = s;
        }
    }

    size_t m;
    size_t n;
    simple_matrix<T> u;
    simple_matrix<T> v;
    std::vector<T> w;
    T eps = T(2.220446049250313e-16);
    // The threshold used by the last solve() call.
    T tsh = T(0);
    /*! When set, counts the multiply-adds of the rotations of the QR iterations of decompose():
        the part of its work that depends on how soon each singular value converges. */
    double* rotationWork = nullptr;

private:
    // Computes √(a²+b²) by scaling with the larger magnitude, so the squares cannot overflow: a=3,
    // b=4 gives 4·√(1+0.5625)=5. Two zeros give 0 instead of 0/0.
    static T pythag(T a, T b) {
        const T absa = std::fabs(a);
        const T absb = std::fabs(b);
        if (absa > absb)
            return absa * std::sqrt(1 + (absb / absa) * (absb / absa));
        return absb == 0 ? T(0) : absb * std::sqrt(1 + (absa / absb) * (absa / absb));
    }
    // The magnitude of a with the sign of b; b=0 counts as positive.
    static T sign(T a, T b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }
    /*! A rotation of two columns of the given length: four multiply-adds per row. */
    void countRotation(long rows) {
        if (rotationWork != nullptr)
            *rotationWork += 4 * double(rows);
    }

    void bidiagonalize(std::vector<T>& rv1, T& anorm);
    void accumulateRight(const std::vector<T>& rv1);
    void accumulateLeft();
    void diagonalize(std::vector<T>& rv1, T anorm);
};


// accumulateRight() must come before accumulateLeft(), because accumulateLeft() zeroes the parts
// of u's rows that hold the right reflections accumulateRight() reads.
template <typename T>
void SingularValueDecomposition<T>::decompose() {
    std::vector<T> rv1(n, T(0));
    T anorm = 0;
    bidiagonalize(rv1, anorm);
    accumulateRight(rv1);
    accumulateLeft();
    diagonalize(rv1, anorm);
}


// For each column i, a Householder reflection from the left zeroes column i below the diagonal,
// giving w[i]. A reflection from the right then zeroes row i beyond the superdiagonal, and that
// superdiagonal entry reaches rv1[i+1] on the next pass. Both reflection vectors stay in u.
template <typename T>
void SingularValueDecomposition<T>::bidiagonalize(std::vector<T>& rv1, T& anorm) {
    const long M = static_cast<long>(m);
    const long N = static_cast<long>(n);
    T g = 0, scale = 0;
    for (long i = 0; i < N; ++i) {
        const long l = i + 1;
        // This takes the superdiagonal entry from the previous pass; rv1[0] is 0 because scale and
        // g start at 0.
        rv1[i] = scale * g;
        g = scale = 0;
        T s = 0;
        // Dividing by the sum of magnitudes before squaring keeps s from overflowing or
        // underflowing.
        if (i < M) {
            for (long k = i; k < M; ++k)
                scale += std::fabs(u[k][i]);
            if (scale != 0) {
                for (long k = i; k < M; ++k) {
                    u[k][i] /= scale;
                    s += u[k][i] * u[k][i];
                }
                const T f = u[i][i];
                // g takes the sign opposite to f, so f − g adds magnitudes and does not cancel.
                g = -sign(std::sqrt(s), f);
                const T h = f * g - s;
                u[i][i] = f - g;
                for (long j = l; j < N; ++j) {
                    T sum = 0;
                    for (long k = i; k < M; ++k)
                        sum += u[k][i] * u[k][j];
                    const T fac = sum / h;
                    for (long k = i; k < M; ++k)
                        u[k][j] += fac * u[k][i];
                }
                for (long k = i; k < M; ++k)
                    u[k][i] *= scale;
            }
        }
        w[i] = scale * g;
        g = s = scale = 0;
        // The right reflection exists only while row i exists and column i is not the last.
        if (i + 1 <= M && i + 1 != N) {
            for (long k = l; k < N; ++k)
                scale += std::fabs(u[i][k]);
            if (scale != 0) {
                for (long k = l; k < N; ++k) {
                    u[i][k] /= scale;
                    s += u[i][k] * u[i][k];
                }
                const T f = u[i][l];
                g = -sign(std::sqrt(s), f);
                const T h = f * g - s;
                u[i][l] = f - g;
                for (long k = l; k < N; ++k)
                    rv1[k] = u[i][k] / h;
                for (long j = l; j < M; ++j) {
                    T sum = 0;
                    for (long k = l; k < N; ++k)
                        sum += u[j][k] * u[i][k];
                    for (long k = l; k < N; ++k)
                        u[j][k] += sum * rv1[k];
                }
                for (long k = l; k < N; ++k)
                    u[i][k] *= scale;
            }
        }
        // anorm bounds the bidiagonal matrix; diagonalize() counts an entry as zero when it is at
        // most eps·anorm.
        anorm = std::max(anorm, std::fabs(w[i]) + std::fabs(rv1[i]));
    }
}


template <typename T>
void SingularValueDecomposition<T>::accumulateRight(const std::vector<T>& rv1) {
    const long N = static_cast<long>(n);
    T g = 0;
    long l = N;
    // Works backwards. At step i, g holds rv1[i+1] and l holds i+1, both left over from the
    // previous step.
    for (long i = N - 1; i >= 0; --i) {
        if (i < N - 1) {
            if (g != 0) {
                for (long j = l; j < N; ++j)
                    v[j][i] = (u[i][j] / u[i][l]) / g; // double division avoids underflow
                for (long j = l; j < N; ++j) {
                    T s = 0;
                    for (long k = l; k < N; ++k)
                        s += u[i][k] * v[k][j];
                    for (long k = l; k < N; ++k)
                        v[k][j] += s * v[k][i];
                }
            }
            // Row and column i of v beyond the diagonal are cleared before the diagonal is set to
            // 1.
            for (long j = l; j < N; ++j)
                v[i][j] = v[j][i] = 0;
        }
        v[i][i] = 1;
        g = rv1[i];
        l = i;
    }
}


template <typename T>
void SingularValueDecomposition<T>::accumulateLeft() {
    const long M = static_cast<long>(m);
    const long N = static_cast<long>(n);
    // A zero w[i] leaves column i as the unit vector eᵢ: the column is zeroed, and then the
    // diagonal is incremented.
    for (long i = std::min(M, N) - 1; i >= 0; --i) {
        const long l = i + 1;
        T g = w[i];
        for (long j = l; j < N; ++j)
            u[i][j] = 0;
        if (g != 0) {
            g = 1 / g;
            for (long j = l; j < N; ++j) {
                T s = 0;
                for (long k = l; k < M; ++k)
                    s += u[k][i] * u[k][j];
                const T f = (s / u[i][i]) * g;
                for (long k = i; k < M; ++k)
                    u[k][j] += f * u[k][i];
            }
            for (long j = i; j < M; ++j)
                u[j][i] *= g;
        }
        else {
            for (long j = i; j < M; ++j)
                u[j][i] = 0;
        }
        ++u[i][i];
    }
}


template <typename T>
void SingularValueDecomposition<T>::diagonalize(std::vector<T>& rv1, T anorm) {
    const long M = static_cast<long>(m);
    const long N = static_cast<long>(n);
    // Each singular value from the last one down gets at most 30 sweeps; after that decompose()
    // throws.
    for (long k = N - 1; k >= 0; --k) {
        for (int its = 0; its < 30; ++its) {
            bool flag = true;
            long l = k;
            long nm = 0;
            // Looks for the start l of the block that ends at k. The loop stops with flag false
            // when rv1[l] is negligible, which always happens at l=0, and with flag true when
            // w[l−1] is negligible.
            for (; l >= 0; --l) {
                nm = l - 1;
                if (l == 0 || std::fabs(rv1[l]) <= eps * anorm) {
                    flag = false;
                    break;
                }
                if (std::fabs(w[nm]) <= eps * anorm)
                    break;
            }
            if (flag) { // cancel rv1[l] when w[l-1] is negligible
                T c = 0, s = 1;
                for (long i = l; i < k + 1; ++i) {
                    const T f = s * rv1[i];
                    rv1[i] = c * rv1[i];
                    if (std::fabs(f) <= eps * anorm)
                        break;
                    const T g = w[i];
                    T h = pythag(f, g);
                    w[i] = h;
                    h = 1 / h;
                    c = g * h;
                    s = -f * h;
                    countRotation(M);
                    for (long j = 0; j < M; ++j) {
                        const T y = u[j][nm];
                        const T z = u[j][i];
                        u[j][nm] = y * c + z * s;
                        u[j][i] = z * c - y * s;
                    }
                }
            }
            T z = w[k];
            if (l == k) { // converged: make the singular value non-negative
                if (z < 0) {
                    w[k] = -z;
                    for (long j = 0; j < N; ++j)
                        v[j][k] = -v[j][k];
                }
                break;
            }
            // The test runs only when the value has not yet converged, so the 30th failed sweep
            // throws.
            if (its == 29)
                throw ZEB::Exception("no convergence in 30 svdcmp iterations",
                                     "[SingularValueDecomposition::decompose]");
            // shift from the bottom 2x2 minor
            T x = w[l];
            // The shift comes from the bottom 2×2 minor of the block l..k; f seeds the first
            // rotation.
            nm = k - 1;
            T y = w[nm];
            T g = rv1[nm];
            T h = rv1[k];
            T f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2 * h * y);
            g = pythag(f, T(1));
            f = ((x - z) * (x + z) + h * ((y / (f + sign(g, f))) - h)) / x;
            T c = 1, s = 1;
            // Chases the bulge along the block: each step rotates columns j and i of v from the
            // right, then columns j and i of u from the left.
            for (long j = l; j <= nm; ++j) {
                const long i = j + 1;
                g = rv1[i];
                y = w[i];
                h = s * g;
                g = c * g;
                z = pythag(f, h);
                rv1[j] = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                countRotation(N);
                for (long jj = 0; jj < N; ++jj) {
                    x = v[jj][j];
                    z = v[jj][i];
                    v[jj][j] = x * c + z * s;
                    v[jj][i] = z * c - x * s;
                }
                z = pythag(f, h);
                w[j] = z;
                // When z is zero, the previous c and s are reused.
                if (z != 0) {
                    z = 1 / z;
                    c = f * z;
                    s = h * z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                countRotation(M);
                for (long jj = 0; jj < M; ++jj) {
                    y = u[jj][j];
                    z = u[jj][i];
                    u[jj][j] = y * c + z * s;
                    u[jj][i] = z * c - y * s;
                }
            }
            // After the sweep, the block's first superdiagonal entry is zero, and k gets its new
            // superdiagonal f and diagonal x.
            rv1[l] = 0;
            rv1[k] = f;
            w[k] = x;
        }
    }
}


template <typename T>
void SingularValueDecomposition<T>::reorder() {
    const long M = static_cast<long>(m);
    const long N = static_cast<long>(n);
    std::vector<T> su(m), sv(n);
    // These are Shell sort increments 1, 4, 13, 40… For N=5 the loop stops at 13, and the passes
    // then use 4 and 1.
    long inc = 1;
    do {
        inc = inc * 3 + 1;
    } while (inc <= N);
    do {
        inc /= 3;
        for (long i = inc; i < N; ++i) {
            const T sw = w[i];
            for (long k = 0; k < M; ++k)
                su[k] = u[k][i];
            for (long k = 0; k < N; ++k)
                sv[k] = v[k][i];
            long j = i;
            // The strict < puts larger values first and leaves equal values where they are.
            while (w[j - inc] < sw) {
                w[j] = w[j - inc];
                for (long k = 0; k < M; ++k)
                    u[k][j] = u[k][j - inc];
                for (long k = 0; k < N; ++k)
                    v[k][j] = v[k][j - inc];
                j -= inc;
                if (j < inc)
                    break;
            }
            w[j] = sw;
            for (long k = 0; k < M; ++k)
                u[k][j] = su[k];
            for (long k = 0; k < N; ++k)
                v[k][j] = sv[k];
        }
    } while (inc > 1);
    for (long k = 0; k < N; ++k) {
        long negatives = 0;
        for (long i = 0; i < M; ++i)
            if (u[i][k] < 0)
                ++negatives;
        for (long j = 0; j < N; ++j)
            if (v[j][k] < 0)
                ++negatives;
        // Flips a pair when more than half of its M+N entries are negative (M=3, N=2 flips at 3 or
        // more). Negating both columns leaves u·diag(w)·vᵀ unchanged.
        if (negatives > (M + N) / 2) {
            for (long i = 0; i < M; ++i)
                u[i][k] = -u[i][k];
            for (long j = 0; j < N; ++j)
                v[j][k] = -v[j][k];
        }
    }
}

} // namespace Tavo

#endif // T2_SingularValueDecompositionH
