#ifndef T2_LinearSolverH
#define T2_LinearSolverH

#include <cmath>
#include <exception>
#include <vector>

#include "T2_LUdecomp.h"
#include "T2_SimpleMatrix.h"
#include "T2_SingularValueDecomposition.h"

namespace Tavo {

/*! Tolerance used after the given iterative-improvement step: from step 21 on it is
    relaxed tenfold per step while it is below 1e-6. */
template <typename T>
T relaxedTolerance(T tol, unsigned int step) {
    if (step >= 21 && tol < T(1e-6))
        tol *= 10;
    return tol;
}

/*! Solves A·x = b: LU decomposition, iterative improvement, and a singular value
    decomposition with a thresholded pseudo-inverse as the last resort.
    Returns false for every failure; never throws. */
template <typename T>
bool solve_LES(const simple_matrix<T>& A, const std::vector<T>& b, std::vector<T>& x, T tol) {
    try {
        LUdecomp<T> lu(A);
        lu.solve(b, x);
        if (A.checkResiduals(b, x, tol))
            return true;
        for (const T& xi : x)
            if (std::isnan(xi))
                return false;
        for (unsigned int step = 1; step <= 100; ++step) {
            lu.mprove(b, x);
            tol = relaxedTolerance(tol, step);
            if (A.checkResiduals(b, x, tol) && step < 100)
                return true;
        }
        SingularValueDecomposition<T> svd(A);
        svd.decompose();
        svd.reorder();
        svd.solve(b, x, T(-1));
        return A.checkResiduals(b, x, tol);
    }
    catch (std::exception&) {
        return false;
    }
}

} // namespace Tavo

#endif // T2_LinearSolverH
