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

/*! The multiply-adds a solve has done, roughly; added to the caller's count when the solve
    ends, however it ends. */
class SolverWork {
public:
    explicit SolverWork(double* total) : m_total(total) {}
    SolverWork(const SolverWork&) = delete;
    SolverWork& operator=(const SolverWork&) = delete;
    ~SolverWork() {
        if (m_total != nullptr)
            *m_total += done;
    }

    double done = 0;

private:
    double* m_total;
};

/*! Solves A·x = b: LU decomposition, iterative improvement, and a singular value
    decomposition with a thresholded pseudo-inverse as the last resort.
    Returns false for every failure; never throws. When operations is given, the
    multiply-adds the solve took are added to it (roughly: n³/3 for the decomposition,
    n² for each pass over the matrix, 4 n³ and the rotations for the singular values),
    so that a caller can bound the work of many solves. */
template <typename T>
bool solve_LES(const simple_matrix<T>& A, const std::vector<T>& b, std::vector<T>& x, T tol,
               double* operations = nullptr) {
    const double n = double(A.rows());
    SolverWork work(operations);
    try {
        work.done += n * n * n / 3 + 3 * n * n;
        LUdecomp<T> lu(A);
        lu.solve(b, x);
        if (A.checkResiduals(b, x, tol))
            return true;
        for (const T& xi : x)
            if (std::isnan(xi))
                return false;
        for (unsigned int step = 1; step <= 100; ++step) {
            work.done += 3 * n * n;
            lu.mprove(b, x);
            tol = relaxedTolerance(tol, step);
            if (A.checkResiduals(b, x, tol) && step < 100)
                return true;
        }
        work.done += 4 * n * n * n + 4 * n * n;
        SingularValueDecomposition<T> svd(A);
        svd.rotationWork = &work.done;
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
