#include "Maths.h"

#include <cmath>

namespace tw::raster {
namespace {

// pi / 2 split in two so that k * kHalfPiHigh is exact for the k the tools meet.
constexpr double kHalfPiHigh = 1.57079632673412561417;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kPi = 3.14159265358979323846;

// Taylor series on |r| <= pi / 4.
double SinSeries(double r) {
    const double r2 = r * r;
    double term = r, sum = r;
    for (int n = 1; n <= 9; ++n) {
        term *= -r2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double CosSeries(double r) {
    const double r2 = r * r;
    double term = 1, sum = 1;
    for (int n = 1; n <= 9; ++n) {
        term *= -r2 / double((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// Quadrant and remainder of x against pi / 2.
double Reduce(double x, long& quadrant) {
    const double k = std::floor(x / kHalfPiHigh + 0.5);
    quadrant = long(k) & 3;
    return (x - k * kHalfPiHigh) - k * kHalfPiLow;
}

// atan on |x| <= 1, by halving the angle twice and a series.
double AtanUnit(double x) {
    for (int i = 0; i < 2; ++i)
        x = x / (1 + std::sqrt(1 + x * x));
    const double x2 = x * x;
    double term = x, sum = x;
    for (int n = 1; n <= 12; ++n) {
        term *= -x2;
        sum += term / double(2 * n + 1);
    }
    return 4 * sum;
}

}  // namespace

double Sin(double x) {
    long q;
    const double r = Reduce(x, q);
    switch (q) {
        case 0:
            return SinSeries(r);
        case 1:
            return CosSeries(r);
        case 2:
            return -SinSeries(r);
        default:
            return -CosSeries(r);
    }
}

double Cos(double x) {
    long q;
    const double r = Reduce(x, q);
    switch (q) {
        case 0:
            return CosSeries(r);
        case 1:
            return -SinSeries(r);
        case 2:
            return -CosSeries(r);
        default:
            return SinSeries(r);
    }
}

double Exp(double x) {
    if (x < -700)
        return 0;
    if (x > 700)
        return HUGE_VAL;
    const double k = std::floor(x / kLn2High + 0.5);
    const double r = (x - k * kLn2High) - k * kLn2Low;
    double term = 1, sum = 1;
    for (int n = 1; n <= 13; ++n) {
        term *= r / double(n);
        sum += term;
    }
    return std::ldexp(sum, int(k));
}

double Log(double x) {
    int e;
    double m = std::frexp(x, &e);  // x = m * 2^e, m in [0.5, 1)
    if (m < 0.70710678118654752440) {
        m *= 2;
        --e;
    }
    // log(m) = 2 atanh(s) with s = (m - 1) / (m + 1), |s| < 0.172.
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double term = s, sum = s;
    for (int n = 1; n <= 11; ++n) {
        term *= s2;
        sum += term / double(2 * n + 1);
    }
    return 2 * sum + double(e) * (kLn2High + kLn2Low);
}

double Atan2(double y, double x) {
    if (x == 0 && y == 0)
        return 0;
    const double ax = std::abs(x), ay = std::abs(y);
    double a = ay <= ax ? AtanUnit(ay / ax) : kPi / 2 - AtanUnit(ax / ay);
    if (x < 0)
        a = kPi - a;
    return y < 0 ? -a : a;
}

}  // namespace tw::raster
