#pragma once

#include <array>
#include <cmath>

namespace quilora {

// Speeds up a fixed-point iteration x = g(x) on a few values: each step takes g(x) and
// subtracts the combination of the last few changes of g that best explains the remaining gap
// g(x) - x (Anderson's acceleration). On a map that is nearly linear it settles within about
// as many steps as there are values, where plain steps only shrink the gap by a constant share.
class AndersonMixing {
public:
    static constexpr int capacity = 14;

    // The next point from the current point `x` and its image `g`, both `size` values long.
    // False when the history gives no usable combination: the caller then takes `g` itself.
    bool next(const double *x, const double *g, int size, double *out)
    {
        std::array<double, capacity> gap;
        for (int i = 0; i < size; ++i)
            gap[i] = g[i] - x[i];
        if (started_) {
            if (columns_ == depth)
                dropOldest();
            for (int i = 0; i < size; ++i) {
                gapChanges_[columns_][i] = gap[i] - lastGap_[i];
                imageChanges_[columns_][i] = g[i] - lastImage_[i];
            }
            ++columns_;
        }
        started_ = true;
        for (int i = 0; i < size; ++i) {
            lastGap_[i] = gap[i];
            lastImage_[i] = g[i];
        }
        std::array<double, depth> weights{};
        if (columns_ == 0 || !solve(gap, size, weights))
            return false;
        for (int i = 0; i < size; ++i) {
            out[i] = g[i];
            for (int c = 0; c < columns_; ++c)
                out[i] -= weights[c] * imageChanges_[c][i];
            if (!std::isfinite(out[i]))
                return false;
        }
        return true;
    }

    // Forgets the history, after a step that had to be taken plainly.
    void restart() { columns_ = 0; }

private:
    static constexpr int depth = 3;

    void dropOldest()
    {
        for (int c = 1; c < columns_; ++c) {
            gapChanges_[c - 1] = gapChanges_[c];
            imageChanges_[c - 1] = imageChanges_[c];
        }
        --columns_;
    }

    // The least-squares weights of the gap changes for `gap`, by the normal equations with
    // pivoting; false where the changes do not span a usable direction.
    bool solve(const std::array<double, capacity> &gap, int size, std::array<double, depth> &w)
    {
        const int m = columns_;
        double a[depth][depth + 1] = {};
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c)
                for (int i = 0; i < size; ++i)
                    a[r][c] += gapChanges_[r][i] * gapChanges_[c][i];
            for (int i = 0; i < size; ++i)
                a[r][m] += gapChanges_[r][i] * gap[i];
        }
        double largest = 0;
        for (int r = 0; r < m; ++r)
            largest = std::fmax(largest, a[r][r]);
        if (!(largest > 0))
            return false;
        for (int col = 0; col < m; ++col) {
            int pivot = col;
            for (int r = col + 1; r < m; ++r)
                if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                    pivot = r;
            if (!(std::fabs(a[pivot][col]) > 1e-13 * largest))
                return false;
            for (int c = 0; c <= m; ++c)
                std::swap(a[col][c], a[pivot][c]);
            for (int r = col + 1; r < m; ++r) {
                const double factor = a[r][col] / a[col][col];
                for (int c = col; c <= m; ++c)
                    a[r][c] -= factor * a[col][c];
            }
        }
        for (int r = m - 1; r >= 0; --r) {
            double value = a[r][m];
            for (int c = r + 1; c < m; ++c)
                value -= a[r][c] * w[c];
            w[r] = value / a[r][r];
        }
        return true;
    }

    // The histories are read only as far as they were written, so they start unset: a solve
    // makes a fresh mixer, and clearing a kilobyte each time costs more than its passes.
    bool started_ = false;
    int columns_ = 0;
    std::array<double, capacity> lastGap_;
    std::array<double, capacity> lastImage_;
    std::array<std::array<double, capacity>, depth> gapChanges_;
    std::array<std::array<double, capacity>, depth> imageChanges_;
};

} // namespace quilora
