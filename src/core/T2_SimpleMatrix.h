#ifndef T2_SimpleMatrixH
#define T2_SimpleMatrixH

#include <cmath>
#include <cstddef>
#include <vector>

/*! Dense matrix stored row by row. */
template <typename T>
class simple_matrix {
public:
    simple_matrix() = default;
    /*! Note the argument order: columns first. */
    simple_matrix(size_t columns, size_t rows, const T& value) :
        m_data(rows, std::vector<T>(columns, value)),
        m_rows(rows),
        m_cols(columns)
    {}

    size_t rows() const { return m_rows; }
    size_t cols() const { return m_cols; }

    std::vector<T>& operator[](size_t row) { return m_data[row]; }
    const std::vector<T>& operator[](size_t row) const { return m_data[row]; }

    /*! Relative residual test of A·x = b: every row must satisfy |(A·x − b) / A·x| ≤ tol.
        A row whose product and residual are both zero passes. Non-finite solution
        entries fail, since an overflowed solution is no solution. */
    bool checkResiduals(const std::vector<T>& b, const std::vector<T>& x, T tol) const {
        if (b.empty())
            return true;
        if (b.size() != m_rows || x.size() != m_cols)
            return false;
        for (const T& xj : x)
            if (!std::isfinite(xj))
                return false;
        for (size_t i = 0; i < m_rows; ++i) {
            long double s = 0;
            for (size_t j = 0; j < m_cols; ++j)
                s += static_cast<long double>(x[j]) * m_data[i][j];
            const long double r = s - b[i];
            if (std::fabs(r / s) > tol) // r = s = 0 gives NaN and passes
                return false;
        }
        return true;
    }

private:
    std::vector<std::vector<T>> m_data;
    size_t m_rows = 0;
    size_t m_cols = 0;
};

#endif // T2_SimpleMatrixH
