/*
 * Factorises a square matrix in place of a copy by Crout's method, choosing each pivot by its size
 * relative to the largest entry of its row, and keeps the row swaps for later solves. The
 * constructor does all the factoring; solve() then applies the swaps and runs forward and back
 * substitution on the stored factors. mprove() forms the residual against the original matrix,
 * held by reference, so that matrix must outlive the object.
 */
#ifndef T2_LUdecompH
#define T2_LUdecompH

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <ZEB_Exception.h>

#include "T2_SimpleMatrix.h"

namespace Tavo {

/*! LU decomposition with partial pivoting and implicit row scaling (Crout),
    with iterative improvement of a solution. */
template <typename T>
class LUdecomp {
public:
    explicit LUdecomp(const simple_matrix<T>& A) :
        n(A.rows()), lu(A), aref(A), indx(A.rows()), d(1)
    {
        if (A.cols() != n)
            throw ZEB::Exception("Singular matrix in LUdecomp", "[LUdecomp::constructor]");
        std::vector<T> scale(n);
        for (size_t i = 0; i < n; ++i) {
            T big = 0;
            for (size_t j = 0; j < n; ++j)
                big = std::max(big, static_cast<T>(std::fabs(lu[i][j])));
            // A row of zeros would make its scale 1/0, so it is rejected as singular.
            if (big == 0)
                throw ZEB::Exception("Singular matrix in LUdecomp", "[LUdecomp::constructor]");
            scale[i] = 1 / big;
        }
        for (size_t k = 0; k < n; ++k) {
            T big = 0;
            size_t imax = k;
            for (size_t i = k; i < n; ++i) {
                // Scaled pivot example: rows (1, 1000) and (0.5, 0.1) get scales 0.001 and 2,
                // giving 0.001 and 1, so the second row is chosen.
                const T temp = scale[i] * std::fabs(lu[i][k]);
                if (temp > big) {
                    big = temp;
                    imax = i;
                }
            }
            if (k != imax) {
                std::swap(lu[imax], lu[k]);
                d = -d;
                // The scale follows its row to position imax; scale[k] is not read again.
                scale[imax] = scale[k];
            }
            indx[k] = imax;
            // A zero pivot becomes tiny so the division below goes on; the result is then
            // near-singular.
            if (lu[k][k] == 0)
                lu[k][k] = static_cast<T>(1e-40);
            for (size_t i = k + 1; i < n; ++i) {
                // The multiplier is stored below the diagonal, as L with an implied unit diagonal.
                const T f = lu[i][k] /= lu[k][k];
                for (size_t j = k + 1; j < n; ++j)
                    lu[i][j] -= f * lu[k][j];
            }
        }
    }

    /*! x = A⁻¹ b; b and x may be the same vector. */
    void solve(const std::vector<T>& b, std::vector<T>& x) const {
        if (b.size() != n || n < 2)
            throw ZEB::Exception("LUdecomp::solve bad size", "[LUdecomp<T>::solve]");
        x = b;
        size_t ii = 0; // one past the first non-zero entry of b, 0 while none
        for (size_t i = 0; i < n; ++i) {
            const size_t ip = indx[i];
            T sum = x[ip];
            // Applies the recorded swaps in the order they were made.
            x[ip] = x[i];
            if (ii != 0) {
                for (size_t j = ii - 1; j < i; ++j)
                    sum -= lu[i][j] * x[j];
            }
            else if (sum != 0) {
                ii = i + 1;
            }
            x[i] = sum;
        }
        for (size_t i = n; i-- > 0;) {
            T sum = x[i];
            for (size_t j = i + 1; j < n; ++j)
                sum -= lu[i][j] * x[j];
            x[i] = sum / lu[i][i];
        }
    }

    /*! One step of iterative improvement of x, residual in extended precision. */
    void mprove(const std::vector<T>& b, std::vector<T>& x) const {
        if (b.size() != n || x.size() != n)
            throw ZEB::Exception("LUdecomp::solve bad size", "[LUdecomp<T>::solve]");
        std::vector<T> r(n);
        for (size_t i = 0; i < n; ++i) {
            // The residual A·x − b is summed in long double, so the correction is not lost in
            // rounding.
            long double sdp = -static_cast<long double>(b[i]);
            for (size_t j = 0; j < n; ++j)
                sdp += static_cast<long double>(aref[i][j]) * x[j];
            r[i] = static_cast<T>(sdp);
        }
        solve(r, r);
        for (size_t i = 0; i < n; ++i)
            x[i] -= r[i];
    }

    size_t n;
    simple_matrix<T> lu;
    const simple_matrix<T>& aref;
    std::vector<size_t> indx;
    // Sign of the row permutation, flipped at each swap.
    T d;
};

} // namespace Tavo

#endif // T2_LUdecompH
