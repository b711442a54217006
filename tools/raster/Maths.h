// Elementary functions from basic arithmetic alone (double precision inside), so the
// generated pictures and sounds come out byte for byte the same whatever maths library or
// processor builds and runs the tools.
#pragma once

namespace tw::raster {

double Sin(double x);
double Cos(double x);
double Exp(double x);
double Log(double x);  // x > 0
double Atan2(double y, double x);
inline double Pow(double base, double exponent) {
    return Exp(exponent * Log(base));
}

inline float Sin(float x) {
    return float(Sin(double(x)));
}
inline float Cos(float x) {
    return float(Cos(double(x)));
}
inline float Exp(float x) {
    return float(Exp(double(x)));
}
inline float Log(float x) {
    return float(Log(double(x)));
}
inline float Atan2(float y, float x) {
    return float(Atan2(double(y), double(x)));
}
inline float Pow(float base, float exponent) {
    return float(Pow(double(base), double(exponent)));
}

}  // namespace tw::raster
