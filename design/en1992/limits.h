#pragma once
// The coefficients and limits of EN 1992-1-1:2004's corbel by its strut-and-tie model (6.5, Annex
// J.3, Figure J.5), at the recommended values of the nationally determined parameters, by clause.
// Forces inside a formula are in N, lengths in mm, stresses in MPa, so that a stress times an
// area needs no factor.

namespace corbel::en1992 {

inline constexpr double newtonsPerKilonewton = 1000;
inline constexpr double newtonMillimetresPerKilonewtonMetre = 1e6;
inline constexpr double degreesPerHalfTurn = 180;

// 2.4.2.4, Table 2.1N: partial factors of the persistent and transient situations.
inline constexpr double gammaC = 1.5, gammaS = 1.15;

// Table 3.1: fctm = 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm/10) above, fcm = fck + 8 MPa.
inline constexpr double fctmShare = 0.30, fctmExponent = 2.0 / 3.0, fctmUpTo = 50;
inline constexpr double fctmHighShare = 2.12, fcmAboveFck = 8, fctmHighScale = 10;

// 6.5.2(2), (6.57N): nu' = 1 - fck/250.
inline constexpr double nuPrimeScale = 250;
// 6.5.4(4): the nodes' stress limits, k1 nu' fcd where only struts meet (node 1, (6.60)) and
// k2 nu' fcd where a tie is anchored (node 2, (6.61)).
inline constexpr double k1Node = 1.0, k2Node = 0.85;

// J.3(1): the strut's inclination held to 1 <= tan theta <= 2.5, and ac below z0.
inline constexpr double leastTanTheta = 1.0, mostTanTheta = 2.5;

// 9.2.1.1(1), (9.1N): As,min = max(0.26 fctm/fyk, 0.0013) b d, the beam rule (J.3 gives none);
// 9.2.1.1(3): As,max = 0.04 Ac.
inline constexpr double leastSteelFctmShare = 0.26, leastSteelShare = 0.0013;
inline constexpr double mostSteelShare = 0.04;
inline constexpr int leastBars = 2;

// 6.2.2(1), (6.2.a), (6.2.b), (6.3N): VRd,c of a member without shear reinforcement, CRd,c =
// 0.18/gamma_c, k = 1 + sqrt(200/d) at most 2.0, rho_l at most 0.02, k1 = 0.15 on sigma_cp,
// vmin = 0.035 k^1.5 fck^0.5; rho_l in per cent inside the cube root.
inline constexpr double cRdcShare = 0.18, kDepth = 200, kMost = 2.0, rhoMost = 0.02, sigmaCpShare = 0.15;
inline constexpr double vMinShare = 0.035, vMinExponent = 1.5, perCent = 100;

// J.3(2): ac at most 0.5 hc asks for closed horizontal links, As,lnk >= k1 As,main with k1 = 0.25;
// J.3(3): ac above 0.5 hc and FEd above VRd,c, closed vertical links, As,lnk >= k2 FEd/fyd with
// k2 = 0.5.
inline constexpr double linkRegimeShare = 0.5;
inline constexpr double horizontalLinkShare = 0.25, verticalLinkShare = 0.5;
inline constexpr int leastLinks = 1;

// HEd at least 0.2 FEd: the practice of ENV 1992-1-1 2.5.3.7.2(4), which EN 1992-1-1:2004 keeps
// no minimum of; told beside a design, and what the least-horizontal command designs with.
inline constexpr double leastHorizontalShare = 0.2;

// 8.2(2): bars side by side clear of each other by max(k1 phi, dg + k2, 20 mm), k1 = 1, k2 = 5 mm;
// the horizontal links over 2/3 d below the main tie by max(phi, 20 mm), as the other codes
// space theirs.
inline constexpr double clearBarShare = 1, clearAggregateMargin = 5, leastClearSpacing = 20; // mm

} // namespace corbel::en1992
