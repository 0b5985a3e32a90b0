// Draws the charts that a row names from its entries.
#pragma once

#include "topics/common/figure.h"
#include "topics/statistics/chart_row.h"
#include "topics/statistics/entries.h"

namespace vorby::topics::statistics {

/// One chart, or two side by side; empty when the first one's kind is unknown. It throws a `RowFault` when the row
/// lacks an entry or a label.
Figure ChartsOf(const ChartRow& row, const Entries& entries, RandomSource& random);

}  // namespace vorby::topics::statistics
