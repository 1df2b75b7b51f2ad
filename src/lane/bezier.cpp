// Bernstein-form Bézier evaluation.
#include "lane/bezier.h"

Vector3 Bezier::GetPosition(std::span<const Vector3> points, float mu) {
  return GetPosition(points, static_cast<int>(points.size()) - 1, mu);
}

Vector3 Bezier::GetPosition(std::span<const Vector3> points, int n, float mu) {
  if (n < 0 || points.empty()) return Vector3(0, 0, 0);
  if (n >= static_cast<int>(points.size())) n = static_cast<int>(points.size()) - 1;
  if (mu >= 1.0f) return points[static_cast<std::size_t>(n)];
  // Double inside: the binomial weights of long fly-over curves grow large.
  const double m = mu;
  const double rest = 1.0 - m;
  double x = 0, y = 0, z = 0;
  double binomial = 1.0;  // C(n, i), updated as i grows
  for (int i = 0; i <= n; ++i) {
    double weight = binomial;
    for (int k = 0; k < i; ++k) weight *= m;
    for (int k = 0; k < n - i; ++k) weight *= rest;
    const Vector3& p = points[static_cast<std::size_t>(i)];
    x += p.x * weight;
    y += p.y * weight;
    z += p.z * weight;
    binomial = binomial * (n - i) / (i + 1);
  }
  return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
