#pragma once
// The limits and coefficients of ACI 318-19's brackets and corbels (16.5), in its metric edition's
// values (ACI 318M-19), by clause. Forces inside a formula are in N, lengths in mm, stresses in
// MPa, so that a stress times an area needs no factor.

namespace corbel::aci318 {

inline constexpr double newtonsPerKilonewton = 1000;
inline constexpr double newtonMillimetresPerKilonewtonMetre = 1e6;

// Table 21.2.1(f): one strength reduction factor for every mode of a corbel.
inline constexpr double phi = 0.75;

// 16.5.2.4, normalweight concrete: Vn at most 0.2 fc' bw d, (3.3 + 0.08 fc') bw d and 11 bw d.
inline constexpr double vnFcShare = 0.2;
inline constexpr double vnBase = 3.3, vnFcSlope = 0.08;
inline constexpr double vnMostStress = 11;
// 16.5.2.5, lightweight concrete: (0.2 - 0.07 a/d) fc' bw d and (5.5 - 1.9 a/d) bw d.
inline constexpr double lightFcShare = 0.2, lightFcSlope = 0.07;
inline constexpr double lightBase = 5.5, lightSlope = 1.9;
// Table 22.9.4.4, a joint not cast monolithically nor roughened, or lightweight concrete:
// 0.2 fc' Ac and 5.5 Ac.
inline constexpr double frictionFcShare = 0.2, frictionMostStress = 5.5;

// Table 20.2.2.4(a): shear friction takes fy at most 420 MPa. Table 22.9.4.2: mu by the joint,
// times lambda.
inline constexpr double mostShearFrictionYield = 420;
inline constexpr double muMonolithic = 1.4, muRoughened = 1.0, muSmooth = 0.6, muSteel = 0.7;

// 22.2: the rectangular stress block, 0.85 fc' over beta1 c, and the strain at crushing.
inline constexpr double blockStress = 0.85;
inline constexpr double beta1Most = 0.85, beta1Least = 0.65, beta1Slope = 0.05, beta1From = 28, beta1Step = 7;
inline constexpr double crushingStrain = 0.003;

// 16.5.5.1: Asc at least 0.04 (fc'/fy) bw d; 16.5.5.2: Ah = 0.5 (Asc - An), closed ties over 2/3 d.
inline constexpr double leastSteelShare = 0.04;
inline constexpr double tieShare = 0.5;
inline constexpr int leastBars = 2;

// The checks told beside a completed design: a/d at most 1 and Nuc at most Vu (16.5.1.1), Nuc at
// least 0.2 Vu (16.5.3.5), h_edge at least 0.5 d (16.5.2.2), fc' at least 17 MPa (19.2.1.1), fy at
// most 690 MPa (20.2.2.4); bars side by side clear by their diameter and 25 mm (25.2.1).
inline constexpr double maxSpanToDepth = 1;
inline constexpr double leastHorizontalShare = 0.2;
inline constexpr double edgeDepthShare = 0.5;
inline constexpr double leastConcrete = 17;
inline constexpr double mostSteel = 690;
inline constexpr double leastClearSpacing = 25; // mm

} // namespace corbel::aci318
