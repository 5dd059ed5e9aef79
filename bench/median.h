// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// The middle value, or the mean of the two middle ones. Precondition: values is not empty.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A 95 % confidence interval for the median of the population the values were drawn from: the
// order statistics a sign test puts around the middle, assuming nothing about the distribution.
// Precondition: values is not empty.
inline std::pair<double, double> median_interval(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    const auto k
        = static_cast<std::size_t>(std::max(0.0, std::floor((n - 1.96 * std::sqrt(n)) / 2)));
    return { values[k], values[values.size() - 1 - k] };
}
