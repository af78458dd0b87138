#pragma once
// IDEALPCT, "Alta de porcentajes": a recipe's minimum and maximum ideal cost percentages, with
// its actual cost percentage and the sale price each ideal percentage would give.

namespace costos {

struct Program;

constexpr int kIdealPctAccessRecord = 14;

// The ideal sale price of a cost at a cost percentage: 0 counts as 100, and a negative percentage
// gives the price of its absolute value.
double idealPrice(double cost, double costPct);

// A stored percentage as the prompts offer it: above 100 it is 100, below -99.99 it is 0.
double limitedIdealPct(double costPct);

void runIdealPct(Program& p);

}  // namespace costos
