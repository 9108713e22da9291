/*
 * Evaluates the formulas once for two kinds of caller. nodeOf(), shearOf() and faceOf() compute in
 * Real, which remembers leaving the range of doubles, and nodeOneOf(), concreteShearOf() and
 * strutFaceOf() unwrap the same results into plain numbers. The functions that take a record read
 * kept quantities, so the steps that keep them must have run.
 */
#include "formulas.h"

#include <cmath>

namespace corbel::en1992 {

Face faceOf(const InputValues& in, Real d, Real tanTheta)
{
    const double a1 = in[indexOf(Input::bearingLength)];
    // Sine and cosine follow from the tangent without forming the angle. For tan θ = 2.4 the root
    // is 2.6; with a1 = 130 and u = 104, w2 is 120 + 40 = 160 mm.
    const Real root = sqrt(Real(1) + tanTheta * tanTheta);
    const Real sinTheta = tanTheta / root, cosTheta = Real(1) / root;
    const Real u = Real(2) * (Real(in[indexOf(Input::hc)]) - d);
    return {u, Real(a1) * sinTheta + u * cosTheta};
}

Shear shearOf(const InputValues& in, Real AsReq)
{
    const double b = in[indexOf(Input::b)], hc = in[indexOf(Input::hc)], fck = in[indexOf(Input::fck)];
    const Real d = effectiveDepth(in);
    const Real H = newtons(in[indexOf(Input::HEd)]);
    const Real rhoL = lesser(AsReq / (Real(b) * d), rhoMost);
    const Real k = lesser(Real(1) + sqrt(Real(kDepth) / d), kMost);
    const Real cRdc = Real(cRdcShare) / gammaC;
    // std::pow and std::cbrt take plain doubles, so outOfRangeOr() carries the mark of a lost
    // range past them.
    const Real vMin = (Real(vMinShare) * outOfRangeOr(k, std::pow(k.value(), vMinExponent))) * std::sqrt(fck);
    const Real sigmaCp = (Real(0) - H) / (Real(b) * hc);
    const Real cube = (Real(perCent) * rhoL) * fck;
    const Real v = greater((cRdc * k) * outOfRangeOr(cube, std::cbrt(cube.value())) + Real(sigmaCpShare) * sigmaCp,
                           vMin + Real(sigmaCpShare) * sigmaCp);
    // An outward HEd makes sigmaCp negative and can pull v below zero; the resistance then stops
    // at 0 and does not turn negative.
    return {rhoL, k, vMin, sigmaCp, v, (greater(v, 0) * b) * d};
}

Node nodeOf(const InputValues& in, const Materials& m)
{
    const double b = in[indexOf(Input::b)];
    const Real F = newtons(in[indexOf(Input::FEd)]), H = newtons(in[indexOf(Input::HEd)]);
    const Real d = effectiveDepth(in);
    const Real x1 = F / (Real(b) * m.sigma1);
    const Real lever = Real(in[indexOf(Input::ac)]) + x1 / 2;
    const Real M = F * lever + H * heightOfHorizontalLoad(in);
    const Real quarter = (d * d) / 4;
    // Fc fits where z0 (d - z0) equals this need. The left side is at most d² / 4, reached at z0 =
    // d / 2, so a negative difference means that no lever arm works.
    const Real need = M / ((Real(2) * b) * m.sigma1);
    return {F, H, x1, lever, M, quarter, need, quarter - need};
}

Materials materialsOf(const InputValues& in)
{
    const double fck = in[indexOf(Input::fck)];
    Materials m{};
    m.fcd = (in[indexOf(Input::alphaCc)] * fck) / gammaC;
    m.fyd = in[indexOf(Input::fyk)] / gammaS;
    m.fywd = in[indexOf(Input::fykV)] / gammaS;
    m.nuPrime = 1 - fck / nuPrimeScale;
    m.fctm = fck <= fctmUpTo ? fctmShare * std::pow(fck, fctmExponent)
                             : fctmHighShare * std::log(1 + (fck + fcmAboveFck) / fctmHighScale);
    m.sigma1 = (k1Node * m.nuPrime) * m.fcd;
    m.sigma2 = (k2Node * m.nuPrime) * m.fcd;
    return m;
}

double effectiveDepth(const InputValues& in) { return in[indexOf(Input::hc)] - in[indexOf(Input::cover)]; }
double heightOfHorizontalLoad(const InputValues& in) { return in[indexOf(Input::y)] + in[indexOf(Input::cover)]; }

NodeOne nodeOneOf(const InputValues& in)
{
    const Node n = nodeOf(in, materialsOf(in));
    return {n.x1.value(), n.lever.value(), n.M.value(), n.quarter.value(), n.need.value(), n.disc.value()};
}

StrutFace strutFaceOf(const DesignRecord& r)
{
    const Face face = faceOf(r.inputs, effectiveDepth(r.inputs), keptOf(r, Kept::tanTheta));
    return {face.u.value(), face.w2.value()};
}

ConcreteShear concreteShearOf(const DesignRecord& r)
{
    const Shear s = shearOf(r.inputs, keptOf(r, Kept::AsReq));
    return {s.rhoL.value(),    s.k.value(), s.vMin.value(),
            s.sigmaCp.value(), s.v.value(), (s.VRdc / newtonsPerKilonewton).value()};
}

bool bearingGiven(const InputValues& in) { return in[indexOf(Input::bearingLength)] > 0; }

double bearingWidthOf(const InputValues& in)
{
    const double given = in[indexOf(Input::bearingWidth)];
    return given > 0 ? given : in[indexOf(Input::b)];
}

// Repeats the quotient that strutAngle() tests. A lever of 150 and z0,nat of 400 give 2.67, so z0
// was cut to 375; a quotient of exactly 2.5 is not a reduction.
bool z0Reduced(const DesignRecord& r) { return keptOf(r, Kept::z0Natural) / keptOf(r, Kept::lever) > mostTanTheta; }

// The record keeps the regime as a double, and links() must have written it before this cast means
// anything.
Links linksOf(const DesignRecord& r) { return static_cast<Links>(static_cast<int>(keptOf(r, Kept::links))); }

double barArea(double phi) { return (M_PI * phi * phi) / 4; }

} // namespace corbel::en1992
