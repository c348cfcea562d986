#include "devicemodel/gasnaming.h"

#include "devicemodel/texts.h"

#include <cmath>
#include <limits>

namespace {

// Cut towards zero, but let a value a rounding error short of a whole metre count as that
// metre: pure oxygen at 1.2 bar has a MOD of 2 m, which binary arithmetic gives as 1.99999...
int cutToMetres(double metres) {
    if (!std::isfinite(metres))
        return 0;
    const double nudged = metres + std::copysign(1e-9, metres);
    const double cut = std::trunc(nudged);
    if (cut >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (cut <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

} // namespace

QString GasName(int o2, int he) {
    if (he != 0)
        return rskelpgastx() + QString::number(o2) + QLatin1Char('/') + QString::number(he);
    if (o2 == 21)
        return rskelpgasair();
    if (o2 == 100)
        return rskelpgasoxygen();
    return rskelpgasean() + QString::number(o2);
}

int GasMOD(double ppO2, int o2) {
    if (o2 <= 0)
        return 0;
    return cutToMetres((ppO2 * 100.0 / o2 - 1.0) * 10.0);
}

int GasReferenceDepth(int changeDepth, int mod) {
    return changeDepth > 0 ? changeDepth : mod;
}

int GasEND(int depth, [[maybe_unused]] int o2, int he) {
    return cutToMetres(depth - he / 100.0 * (depth + 10.0));
}

int GasEAD(int depth, int o2, int he) {
    return cutToMetres(depth - (he + o2) / 100.0 * (depth + 10.0));
}
