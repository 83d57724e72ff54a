#include "tools/drills/draw_from_pool.h"

#include <cmath>

namespace drills {

namespace {

QStringList CodesOf(const QString &pool, int codeWidth)
{
    QStringList codes;
    for (qsizetype at = 0; at < pool.size(); at += codeWidth)
        codes << pool.mid(at, codeWidth);
    return codes;
}

// The index (from 0) of position Int(r × left) + 1, held to the codes left.
qsizetype DrawnIndex(double r, qsizetype left)
{
    const double position = std::floor(r * static_cast<double>(left)) + 1;
    if (!(position >= 1)) // also a number that is not one
        return 0;
    if (position > static_cast<double>(left))
        return left - 1;
    return static_cast<qsizetype>(position) - 1;
}

} // namespace

QStringList DrawFromPool(const QString &pool, int codeWidth, const std::function<double()> &random)
{
    if (codeWidth < 1)
        return {};
    QStringList left = CodesOf(pool, codeWidth);
    QStringList drawn;
    while (!left.isEmpty())
        drawn << left.takeAt(DrawnIndex(random(), left.size()));
    return drawn;
}

} // namespace drills
