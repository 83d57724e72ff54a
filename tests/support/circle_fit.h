#pragma once
// How far points stray from the circle that fits them best, with a free centre: a ring of
// numbers measured whole.

#include <QLineF>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace testsupport {

// The farthest any of the points lies from the circle fitted to them (least squares on
// x² + y² + Dx + Ey + F = 0), in their own units.
inline double StrayFromCircle(const std::vector<QPointF> &points)
{
    // The normal equations of the fit, solved by Cramer's rule.
    double m[3][3] = {}, v[3] = {};
    for (const QPointF &p : points) {
        const double row[3] = {p.x(), p.y(), 1};
        const double rhs = -(p.x() * p.x() + p.y() * p.y());
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            v[i] += row[i] * rhs;
        }
    }
    const auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    double solution[3];
    for (int k = 0; k < 3; ++k) {
        double replaced[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                replaced[i][j] = j == k ? v[i] : m[i][j];
        solution[k] = det(replaced) / det(m);
    }
    const QPointF centre(-solution[0] / 2, -solution[1] / 2);
    const double radius = std::sqrt(centre.x() * centre.x() + centre.y() * centre.y() - solution[2]);
    double farthest = 0;
    for (const QPointF &p : points)
        farthest = std::max(farthest, std::abs(QLineF(centre, p).length() - radius));
    return farthest;
}

} // namespace testsupport
