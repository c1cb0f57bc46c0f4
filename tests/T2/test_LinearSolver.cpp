/*
 * Tests the dense linear-equation solver. It covers solve_LES on solvable, singular and malformed
 * systems, the residual check on simple_matrix and the schedule by which the improvement tolerance
 * is relaxed. It also covers the errors LUdecomp and SingularValueDecomposition raise, refinement
 * by mprove, and the SVD's ordering, reconstruction and pseudo-inverse. Most cases build a matrix
 * from row lists with makeMatrix and derive the right-hand side from a chosen solution with
 * multiply, so the expected x is exact by construction. Every table-driven test runs its cases
 * under SCOPED_TRACE so that a failure names its case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <ZEB_Exception.h>

#include "T2_LinearSolver.h"

namespace {

using Matrix = simple_matrix<double>;
using Rows = std::vector<std::vector<double>>;

// Builds a simple_matrix from row vectors, passing the first row's length and then the row count
// to the constructor (0 for an empty list). Each row vector is assigned whole, so rows are
// expected to have equal lengths.
Matrix makeMatrix(const Rows& rows) {
    Matrix A(rows.empty() ? 0 : rows[0].size(), rows.size(), 0.0);
    for (size_t i = 0; i < rows.size(); ++i)
        A[i] = rows[i];
    return A;
}

// Computes b = A·x as a plain row-by-column sum; x needs at least A.cols() entries. For the first
// 2x2 case, [[4,1],[2,3]]·(1,-2) gives (4-2, 2-6) = (2, -4).
std::vector<double> multiply(const Matrix& A, const std::vector<double>& x) {
    std::vector<double> b(A.rows(), 0.0);
    for (size_t i = 0; i < A.rows(); ++i)
        for (size_t j = 0; j < A.cols(); ++j)
            b[i] += A[i][j] * x[j];
    return b;
}

} // namespace


// A[0][0] = 0 in the second case, so elimination without a row exchange would divide by zero; the
// third mixes rows near 1e-6 and 1e6 to test scaling.
TEST(LinearSolver, SolvesWellConditionedSystems) {
    struct Case { const char* name; Rows A; std::vector<double> x; };
    const std::vector<Case> cases = {
        {"2x2", {{4, 1}, {2, 3}}, {1, -2}},
        {"zero on the diagonal needs a row exchange", {{0, 2, 1}, {1, 1, 1}, {3, 0, 2}}, {2, -1, 0.5}},
        {"rows of very different scale", {{1e-6, 2e-6, 0}, {1e6, 1e6, 1e6}, {0, 1, 4}}, {3, -1, 2}},
        // the kind of system the moisture model builds: lower block with a dense first column
        {"plane system", {{2e10, 0.5, 0, 0}, {5e10, -0.2, 0.7, 0}, {8e10, -0.2, -0.1, 0.3}, {1.2e11, -0.2, -0.1, -0.6}},
         {1.5e-9, 2e-4, 7e-5, 1e-6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix A = makeMatrix(c.A);
        const std::vector<double> b = multiply(A, c.x);
        std::vector<double> x;
        // An ASSERT inside the loop ends the whole test, so a failure here skips the remaining
        // cases.
        ASSERT_TRUE(Tavo::solve_LES(A, b, x, 1e-10));
        ASSERT_EQ(x.size(), c.x.size());
        // The tolerance is relative to each true component, because the plane system's components
        // span 1.5e-9 to 2e-4; no case has a zero component that would demand an exact match.
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-7 * std::fabs(c.x[i]));
    }
}


// In the 3x3 cases row 3 is row 1 plus row 2, so b3 must equal 6 + 14 = 20 for consistency; 21
// makes the system unsolvable.
TEST(LinearSolver, SingularAndDegenerateSystemsReturnFalseOrAResidualSolution) {
    struct Case { const char* name; Rows A; std::vector<double> b; bool solvable; };
    const std::vector<Case> cases = {
        {"zero row", {{1, 2}, {0, 0}}, {1, 0}, false},
        {"1x1 system", {{2}}, {4}, false},
        {"inconsistent rank-1 system", {{1, 1}, {1, 1}}, {1, 2}, false},
        {"inconsistent rank-2 3x3", {{1, 1, 1}, {1, 2, 3}, {2, 3, 4}}, {6, 14, 21}, false},
        {"consistent rank-1 system", {{1, 2}, {2, 4}}, {3, 6}, true},
        {"consistent rank-2 3x3", {{1, 1, 1}, {1, 2, 3}, {2, 3, 4}}, {6, 14, 20}, true},
        {"wrong right-hand side size", {{1, 2}, {3, 4}}, {1, 2, 3}, false},
        {"non-square", {{1, 2, 3}, {3, 4, 5}}, {1, 2}, false},
        {"NaN entry", {{1, std::nan("")}, {3, 4}}, {1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix A = makeMatrix(c.A);
        std::vector<double> x;
        bool ok = false;
        // Bad sizes, non-square input and NaN must be reported through the return value, never by
        // an exception escaping solve_LES.
        EXPECT_NO_THROW(ok = Tavo::solve_LES(A, c.b, x, 1e-10));
        EXPECT_EQ(ok, c.solvable);
        // For the consistent singular systems any solution is accepted, so only the residual A·x
        // against b is checked, not x itself.
        if (c.solvable) {
            const std::vector<double> Ax = multiply(A, x);
            for (size_t i = 0; i < Ax.size(); ++i)
                EXPECT_NEAR(Ax[i], c.b[i], 1e-9 * std::fabs(c.b[i]));
        }
    }
}


TEST(LinearSolver, ResidualCheck) {
    // A = [[1,-1],[2,1]]; x = (1,1) gives A·x = (0, 3).
    const Matrix A = makeMatrix({{1, -1}, {2, 1}});
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { const char* name; std::vector<double> b; std::vector<double> x; bool pass; };
    // With x = (1+1e-12, -1e-12) the products are 1+2e-12 and 2+1e-12, within 1e-10 of (1, 2); x =
    // (1+1e-6, 0) is off by 1e-6 in row 0 and fails.
    const std::vector<Case> cases = {
        {"exact", {0, 3}, {1, 1}, true},                     // row 0: s = 0, b = 0 passes
        {"zero product, non-zero b", {1e-300, 3}, {1, 1}, false},
        {"within tolerance", {1, 2}, {1 + 1e-12, -1e-12}, true},
        {"outside tolerance", {1, 2}, {1 + 1e-6, 0}, false},
        {"empty b", {}, {1, 1}, true},
        {"NaN in x", {0, 3}, {std::nan(""), 1}, false},
        {"infinite x", {0, 3}, {inf, 1}, false},
        {"size mismatch", {0, 3}, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(A.checkResiduals(c.b, c.x, 1e-10), c.pass);
    }
}


TEST(LinearSolver, ToleranceRelaxationDuringImprovement) {
    double tol = 1e-10;
    std::vector<double> seen;
    // Each step feeds the previous result back in, so seen[k] holds the tolerance after step k+1.
    for (unsigned int step = 1; step <= 30; ++step) {
        tol = Tavo::relaxedTolerance(tol, step);
        seen.push_back(tol);
    }
    // Exact comparison is possible because the value is still untouched; after relaxation the
    // ten-fold products are compared with DOUBLE_EQ.
    EXPECT_EQ(seen[19], 1e-10); // step 20 leaves it
    EXPECT_DOUBLE_EQ(seen[20], 1e-9);
    EXPECT_DOUBLE_EQ(seen[21], 1e-8);
    EXPECT_DOUBLE_EQ(seen[22], 1e-7);
    EXPECT_DOUBLE_EQ(seen[23], 1e-6);
    EXPECT_DOUBLE_EQ(seen[29], 1e-6); // and stays
}


TEST(LinearSolver, DecompositionErrors) {
    struct Case { const char* name; Rows A; std::vector<double> b; const char* what; const char* where; };
    const std::vector<Case> cases = {
        {"zero row", {{0, 0}, {1, 2}}, {1, 2}, "Singular matrix in LUdecomp", "[LUdecomp::constructor]"},
        {"1x1", {{3}}, {1}, "LUdecomp::solve bad size", "[LUdecomp<T>::solve]"},
        {"b too short", {{3, 1}, {1, 2}}, {1}, "LUdecomp::solve bad size", "[LUdecomp<T>::solve]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix A = makeMatrix(c.A);
        try {
            // The zero-row case fails in the constructor, the others only when solve checks the
            // sizes, so both calls sit in one try block.
            Tavo::LUdecomp<double> lu(A);
            std::vector<double> x;
            lu.solve(c.b, x);
            // Reached only when neither the constructor nor solve threw.
            ADD_FAILURE() << "no exception";
        }
        catch (ZEB::Exception& e) {
            EXPECT_STREQ(e.what(), c.what);
            EXPECT_EQ(e.location(), c.where);
        }
    }
    // A 1x1 matrix decomposes without error; the size error comes from solve.
    Tavo::SingularValueDecomposition<double> svd(makeMatrix({{3}}));
    svd.decompose();
    std::vector<double> x;
    try {
        svd.solve({1}, x, -1);
        ADD_FAILURE() << "no exception";
    }
    catch (ZEB::Exception& e) {
        EXPECT_STREQ(e.what(), "SingularValueDecomposition::solve bad size");
        EXPECT_EQ(e.location(), "[SingularValueDecomposition<T>::solve]");
    }
}


// Entry (i, j) is 1/(i+j+1), so A[0][0] = 1 and A[5][5] = 1/11; with x = all ones each b[i] is its
// row's sum.
TEST(LinearSolver, LUImprovementReducesTheError) {
    // Hilbert matrix of order 6: badly conditioned, the plain solution carries visible error
    const size_t n = 6;
    Matrix A(n, n, 0.0);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            A[i][j] = 1.0 / double(i + j + 1);
    const std::vector<double> xTrue(n, 1.0);
    const std::vector<double> b = multiply(A, xTrue);
    Tavo::LUdecomp<double> lu(A);
    std::vector<double> x;
    lu.solve(b, x);
    double err0 = 0;
    // err0 is the max-norm error of the unrefined LU solution.
    for (size_t i = 0; i < n; ++i)
        err0 = std::max(err0, std::fabs(x[i] - 1));
    // Each mprove call refines x in place against the same b using the stored decomposition.
    for (int k = 0; k < 3; ++k)
        lu.mprove(b, x);
    double err1 = 0;
    for (size_t i = 0; i < n; ++i)
        err1 = std::max(err1, std::fabs(x[i] - 1));
    EXPECT_LT(err0, 1e-6);
    EXPECT_LE(err1, err0);
    EXPECT_LT(err1, 1e-8);
}


TEST(LinearSolver, SingularValueDecomposition) {
    struct Case { const char* name; Rows A; std::vector<double> singular; };
    const std::vector<Case> cases = {
        // diagonal: singular values are the absolute diagonal, sorted
        {"diagonal", {{1, 0, 0}, {0, -5, 0}, {0, 0, 3}}, {5, 3, 1}},
        // [[1,1],[1,1]] has singular values 2 and 0
        {"rank 1", {{1, 1}, {1, 1}}, {2, 0}},
        // rank 2: row 3 = row 1 + row 2; the smallest singular value vanishes
        {"rank 2", {{1, 1, 1}, {1, 2, 3}, {2, 3, 4}}, {}},
        {"general", {{4, -2, 1, 0}, {3, 6, -4, 2}, {2, 1, 8, -1}, {0, 3, 1, 5}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix A = makeMatrix(c.A);
        Tavo::SingularValueDecomposition<double> svd(A);
        svd.decompose();
        // reorder is called before the checks because the test expects w in descending order
        // afterwards.
        svd.reorder();
        const size_t n = A.cols();
        for (size_t k = 1; k < n; ++k)
            EXPECT_GE(svd.w[k - 1], svd.w[k]);
        for (size_t k = 0; k < c.singular.size(); ++k)
            EXPECT_NEAR(svd.w[k], c.singular[k], 1e-12);
        // u · diag(w) · vᵀ reproduces A; vᵀv = 1
        for (size_t i = 0; i < A.rows(); ++i)
            for (size_t j = 0; j < n; ++j) {
                // a rebuilds A[i][j] from u·diag(w)·vᵀ; vv is entry (i, j) of vᵀv. Every case is
                // square, so i also indexes v.
                double a = 0, vv = 0;
                for (size_t k = 0; k < n; ++k) {
                    a += svd.u[i][k] * svd.w[k] * svd.v[j][k];
                    vv += svd.v[k][i] * svd.v[k][j];
                }
                EXPECT_NEAR(a, A[i][j], 1e-12);
                EXPECT_NEAR(vv, i == j ? 1.0 : 0.0, 1e-12);
            }
        // sign convention: no column of u and v together is mostly negative
        for (size_t k = 0; k < n; ++k) {
            // For a 3x3 case column k has 6 entries in u and v together, and at most 3 may be
            // negative.
            size_t negatives = 0;
            for (size_t i = 0; i < A.rows(); ++i)
                negatives += svd.u[i][k] < 0;
            for (size_t j = 0; j < n; ++j)
                negatives += svd.v[j][k] < 0;
            EXPECT_LE(negatives, (A.rows() + n) / 2);
        }
    }
}


TEST(LinearSolver, PseudoInverseGivesTheMinimumNormSolution) {
    // (1,1,1) solves the rank-2 system and is orthogonal to its null space (1,-2,1)
    const Matrix A = makeMatrix({{1, 1, 1}, {1, 2, 3}, {2, 3, 4}});
    // b = (3,6,9) is A·(1,1,1), a vector orthogonal to the null space, so it is the minimum-norm
    // solution.
    Tavo::SingularValueDecomposition<double> svd(A);
    svd.decompose();
    svd.reorder();
    std::vector<double> x;
    // A negative threshold makes solve choose its own, which it leaves in tsh; the test expects it
    // positive and below 1e-13.
    svd.solve({3, 6, 9}, x, -1);
    ASSERT_EQ(x.size(), 3u);
    for (double xi : x)
        EXPECT_NEAR(xi, 1.0, 1e-12);
    EXPECT_GT(svd.tsh, 0.0);
    EXPECT_LT(svd.tsh, 1e-13);
    // an explicit threshold above every singular value drops them all
    svd.solve({3, 6, 9}, x, 1e3);
    for (double xi : x)
        EXPECT_EQ(xi, 0.0);
}


TEST(LinearSolver, RankDeficientSystemFallsBackToThePseudoInverse) {
    // x + 2y = 3 twice (second row times 3.3/1.1): rounding leaves LU a tiny pivot and a
    // useless solution; the pseudo-inverse gives the minimum-norm solution (3/5, 6/5)
    const Matrix A = makeMatrix({{1.1, 2.2}, {3.3, 6.6}});
    const std::vector<double> b = {3.3, 9.9};
    std::vector<double> x;
    // A temporary LUdecomp solves once; it is expected not to throw, only to give an x whose
    // residuals fail.
    Tavo::LUdecomp<double>(A).solve(b, x);
    EXPECT_FALSE(A.checkResiduals(b, x, 1e-10));
    // solve_LES is expected to succeed where plain LU failed, returning the pseudo-inverse result.
    ASSERT_TRUE(Tavo::solve_LES(A, b, x, 1e-10));
    EXPECT_NEAR(x[0], 0.6, 1e-12);
    EXPECT_NEAR(x[1], 1.2, 1e-12);
}
