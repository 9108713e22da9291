#pragma once
// The limits and coefficients of ECP 203-2007's corbel procedure, by name, in its units: t, cm
// and kg/cm2. The stages (sectiondesign.h, detailing.h), the checks (checks.h) and the steps they
// state all take their numbers from here.

namespace corbel::ecp203 {

// The factors that change units inside a formula: t x cm to t.m, t to kg, t.m to kg.cm.
inline constexpr double cmPerMetre = 100;
inline constexpr double kgPerTonne = 1000;
inline constexpr double kgCmPerTonneMetre = 100000;

// Shear friction: qu may not exceed 50 kg/cm2 nor 0.15 Fcu (either stops the design).
inline constexpr double maxShearStress = 50;
inline constexpr double maxShearStressPerFcu = 0.15;
// The steel's strength factor, on every steel term and on J; and the factor on Fy of the
// shear-friction steel.
inline constexpr double steelFactor = 1.15;
inline constexpr double frictionFactor = 1.2;

// Depth: C1 below 2.2 stops the design. The neutral-axis ratio xi of the depth coefficient,
// (2.5 - sqrt(6.25 - 28 / C1^2)) / 2, is taken as 0.125 at least; J = (1 - 0.4 xi) / 1.15.
inline constexpr double minDepthCoefficient = 2.2;
inline constexpr double xiTerm = 2.5, xiTermSquared = 6.25, xiDivisor = 28;
inline constexpr double minNeutralAxisRatio = 0.125;
inline constexpr double leverArmFactor = 0.4;

// The main steel: the larger of An + Af and An + 2 Asf / 3, and 0.03 Fcu d b / Fy at least; the
// horizontal stirrups take half of As - An.
inline constexpr double minSteelPerFcu = 0.03;
inline constexpr double horizontalStirrupShare = 0.5;

// At least two main bars and two horizontal stirrups.
inline constexpr int leastBars = 2;
// Vertical stirrups: the largest spacing of 20, 15, 10, 5 and 0 cm at which one stirrup gives
// 4 b sV / Fyv; at 0 nothing is required, so the search ends there at the latest.
inline constexpr int widestStirrupSpacing = 20;
inline constexpr int stirrupSpacingStep = 5;
inline constexpr double stirrupStress = 4; // kg/cm2 over b x sV

// The code checks told beside a completed design: a / d at most 1 (a short corbel), Nu / Qu from
// 0.2 to 1, te at least t / 2.
inline constexpr double maxSpanToDepth = 1;
inline constexpr double minLoadRatio = 0.2;
inline constexpr double maxLoadRatio = 1;
inline constexpr double outerDepthDivisor = 2;

// The detailing's checks: bars side by side at least their diameter and 25 mm apart, clear; the
// main bars across b − 2 cover in one layer, the horizontal stirrups over 2/3 d, the vertical
// stirrups' branches across b − 2 cover.
inline constexpr double leastClearSpacing = 2.5; // cm
inline constexpr double mmPerCm = 10;

// Strengths no grade has, told as a likely slip of units: concrete from 150 to 800 kg/cm2, steel
// from 2000 to 6000 kg/cm2.
inline constexpr double leastConcrete = 150, mostConcrete = 800;
inline constexpr double leastSteel = 2000, mostSteel = 6000;

} // namespace corbel::ecp203
